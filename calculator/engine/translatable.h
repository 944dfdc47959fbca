// Texts of the Qt-free tables that a person reads (the command table, the
// template's title, the engine's messages) are marked with
// PENNARU_TR_NOOP(context, text). It expands to the text alone, so the
// engine stays free of Qt; lupdate collects the marked texts into the .ts
// files of translations/ (it reads the marker as QT_TRANSLATE_NOOP,
// scripts/update-translations.sh), and the window translates them where it
// shows them, with QCoreApplication::translate(context, text). Texts that
// read the same in every language (the symbols on the keys: "M+", "CE",
// ">>n") are not marked, and translate to themselves.
#ifndef PENNARU_CALCULATOR_ENGINE_TRANSLATABLE_H_
#define PENNARU_CALCULATOR_ENGINE_TRANSLATABLE_H_

#define PENNARU_TR_NOOP(context, text) text

namespace pennaru {

// The contexts of the marked texts, as the window names them when it
// translates. lupdate reads the literal at each mark, so the marks spell
// them out; the translations test finds each context in every language.
inline constexpr const char* kCommandsContext = "pennaru::Commands";
inline constexpr const char* kRegistersContext = "pennaru::Registers";
inline constexpr const char* kMessagesContext = "pennaru::Messages";
inline constexpr const char* kTemplateContext = "pennaru::Template";
inline constexpr const char* kTapeContext = "pennaru::Tape";

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_TRANSLATABLE_H_
