// The translations: which language the program chooses, and each language's
// .qm file against the program (every text it translates found in the
// context the window asks for it, the menu's mnemonics, the guide) and its
// .ts source against the English (placeholders, mnemonics, line breaks).
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/commands.h"
#include "calculator/engine/tape_format.h"
#include "calculator/engine/translatable.h"
#include "calculator/keeping/keeper.h"
#include "calculator/keeping/settings_items.h"
#include "calculator/layout/dialog_template.h"
#include "calculator/platform/command_line.h"
#include "calculator/tests/standalone_tape.h"
#include "calculator/tests/window_test_support.h"
#include "calculator/window/command_help.h"
#include "calculator/window/help_window.h"
#include "calculator/window/key_bindings.h"
#include "calculator/window/tape_window.h"
#include "calculator/window/user_language.h"

namespace {

// The shipped languages of translations/, whose .qm files the build makes
// for the program, and those in progress, whose .qm files it makes beside.
const QStringList kLanguages =
    QStringLiteral(PENNARU_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
const QStringList kLanguagesInProgress =
    QStringLiteral(PENNARU_LANGUAGES_IN_PROGRESS).split(QLatin1Char(','), Qt::SkipEmptyParts);

QString qmDirectory() {
  return QStringLiteral(PENNARU_QM_DIR);
}

QString tsFile(const QString& language) {
  return QStringLiteral(PENNARU_TS_DIR "/pennaru_%1.ts").arg(language);
}

QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QString guideFile(const QString& language) {
  return QStringLiteral(PENNARU_DOCS_DIR "/user-guide.%1.md").arg(language);
}

// The program's translation into `language`, installed while it lives, and
// with `withQt` Qt's own, as the program installs both.
class Installed {
 public:
  explicit Installed(const QString& language, bool withQt = false) {
    loaded = translator_.load(QStringLiteral("pennaru_") + language, qmDirectory());
    if (loaded) QCoreApplication::installTranslator(&translator_);
    if (withQt) {
      loaded = loaded && qt_.load(QStringLiteral("qtbase_") + language,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
      if (loaded) QCoreApplication::installTranslator(&qt_);
    }
  }
  ~Installed() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&translator_);
  }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;
  bool loaded = false;

 private:
  QTranslator translator_;
  QTranslator qt_;
};

// The program's translation into `language` while it lives; none for
// English (an empty language), which is the program's own text.
std::unique_ptr<Installed> installedFor(const QString& language) {
  return language.isEmpty() ? nullptr : std::make_unique<Installed>(language);
}

struct Message {
  QString context, source, translation;
};

// The messages of a .ts file.
QList<Message> readTs(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QList<Message> messages;
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      message = {context, xml.readElementText(), {}};
    } else if (xml.name() == QLatin1String("translation")) {
      message.translation = xml.readElementText();
      messages << message;
    }
  }
  return messages;
}

// The %1, %2 ... of a text, each once, in order of number.
QStringList placeholders(const QString& text) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%[0-9]+"));
  QStringList found;
  for (const auto& match : kPlaceholder.globalMatch(text)) {
    if (!found.contains(match.captured())) found << match.captured();
  }
  found.sort();
  return found;
}

// The mnemonics of a menu's items, each lower-cased; an item without one
// gives an empty string.
QStringList mnemonics(const QMenu& menu) {
  QStringList letters;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QString text = action->text();
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    letters << (at >= 0 && at + 1 < text.size() ? text.mid(at + 1, 1).toLower() : QString());
  }
  return letters;
}

// One language's table of the glossary in docs/translating.md: the words it
// writes and the words it does not, each as the table has it in backticks.
struct Glossary {
  QStringList write, never;
};

// The words in backticks of one cell of a table row.
QStringList wordsInBackticks(const QString& cell) {
  static const QRegularExpression kWord(QStringLiteral("`([^`]+)`"));
  QStringList words;
  for (const auto& match : kWord.globalMatch(cell)) words << match.captured(1);
  return words;
}

// The table under the heading "### <name> (<language>)" of the section
// "## Glossary".
Glossary glossaryOf(const QString& guide, const QString& language) {
  const qsizetype section = guide.indexOf(QStringLiteral("\n## Glossary\n"));
  if (section < 0) return {};
  const qsizetype end = guide.indexOf(QStringLiteral("\n## "), section + 1);
  const QStringList lines = guide.mid(section, end - section).split(QLatin1Char('\n'));
  Glossary glossary;
  bool inLanguage = false;
  for (const QString& line : lines) {
    if (line.startsWith(QStringLiteral("### "))) {
      inLanguage = line.endsWith(QStringLiteral(" (") + language + QLatin1Char(')'));
    } else if (inLanguage && line.startsWith(QLatin1Char('|'))) {
      const QStringList cells = line.split(QLatin1Char('|'));
      if (cells.size() < 5) continue;
      glossary.write << wordsInBackticks(cells[2]);
      glossary.never << wordsInBackticks(cells[3]);
    }
  }
  return glossary;
}

// A glossary word as a whole word, as written; "Streifen*" also matches any
// word that begins so.
QRegularExpression wholeWord(const QString& word) {
  const bool prefix = word.endsWith(QLatin1Char('*'));
  const QString escaped = QRegularExpression::escape(prefix ? word.chopped(1) : word);
  return QRegularExpression(
      QStringLiteral("(?<!\\w)") + escaped + (prefix ? QString() : QStringLiteral("(?!\\w)")),
      QRegularExpression::UseUnicodePropertiesOption);
}

// A guide without its code: fenced blocks and `spans`.
QString proseOf(const QString& guide) {
  static const QRegularExpression kFenced(QStringLiteral("```.*?```"),
                                          QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kSpan(QStringLiteral("`[^`\n]*`"));
  QString prose = guide;
  prose.remove(kFenced);
  prose.remove(kSpan);
  return prose;
}

// The lines of `text` around `at`, to say where a word stands.
QString lineAround(const QString& text, qsizetype at) {
  const qsizetype begin = text.lastIndexOf(QLatin1Char('\n'), at) + 1;
  const qsizetype end = text.indexOf(QLatin1Char('\n'), at);
  return text.mid(begin, end < 0 ? -1 : end - begin);
}

}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void choosesTheFirstOfTheUsersLanguagesThatItHas_data();
  void choosesTheFirstOfTheUsersLanguagesThatItHas();
  void findsTheBuiltTranslations();
  void everyTextOfTheTablesIsTranslated_data();
  void everyTextOfTheTablesIsTranslated();
  void shortcutsAreNamedAsTheMenusNameThem_data();
  void shortcutsAreNamedAsTheMenusNameThem();
  void commandLineAndKeepingSpeakTheLanguage_data();
  void commandLineAndKeepingSpeakTheLanguage();
  void sourcesKeepPlaceholdersMnemonicsAndLineBreaks_data();
  void sourcesKeepPlaceholdersMnemonicsAndLineBreaks();
  void theMenuHasOneMnemonicPerItem_data();
  void theMenuHasOneMnemonicPerItem();
  void eachLanguageHasItsGuide_data();
  void eachLanguageHasItsGuide();
  void textsWriteTheGlossarysWords_data();
  void textsWriteTheGlossarysWords();
  void textsQuoteWithTheLanguagesMarks_data();
  void textsQuoteWithTheLanguagesMarks();
  void aTapeLineCopiedInTheLanguagePastesBack_data();
  void aTapeLineCopiedInTheLanguagePastesBack();
  void thePrintoutsHeaderIsInTheLanguage_data();
  void thePrintoutsHeaderIsInTheLanguage();
};

void TranslationsTest::choosesTheFirstOfTheUsersLanguagesThatItHas_data() {
  QTest::addColumn<QStringList>("ui");
  QTest::addColumn<QStringList>("available");
  QTest::addColumn<QString>("chosen");
  const QStringList have = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt_BR")};
  const auto list = [](const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
  };
  QTest::newRow("German, as Qt lists it") << list("de-DE,de-Latn-DE,de") << have << "de";
  QTest::newRow("Austrian German takes German") << list("de-AT,de-Latn-AT") << have << "de";
  QTest::newRow("English first stays English") << list("en-GB,en-Latn-GB,de,de-DE") << have << "";
  QTest::newRow("American English") << list("en-US,en-Latn-US,en") << have << "";
  QTest::newRow("a language it lacks, then French") << list("it-IT,it,fr-FR,fr") << have << "fr";
  QTest::newRow("only languages it lacks") << list("it-IT,it,ja") << have << "";
  QTest::newRow("the region's translation first") << list("pt-BR,pt") << have << "pt_BR";
  QTest::newRow("a region without its own") << list("pt-PT,pt") << have << "";
  QTest::newRow("no translations") << list("de-DE,de") << QStringList() << "";
  QTest::newRow("C") << list("C") << have << "";
  QTest::newRow("nothing") << QStringList() << have << "";
}

void TranslationsTest::choosesTheFirstOfTheUsersLanguagesThatItHas() {
  QFETCH(QStringList, ui);
  QFETCH(QStringList, available);
  QFETCH(QString, chosen);
  QCOMPARE(pennaru::chooseLanguage(ui, available), chosen);
}

void TranslationsTest::findsTheBuiltTranslations() {
  QStringList languages = pennaru::translationLanguages(qmDirectory());
  languages.sort();
  QCOMPARE(languages, kLanguages);
  // A language in progress is built, but not where the program looks.
  QStringList inProgress =
      pennaru::translationLanguages(QStringLiteral(PENNARU_QM_IN_PROGRESS_DIR));
  inProgress.sort();
  QStringList expected = kLanguagesInProgress;
  expected.sort();
  QCOMPARE(inProgress, expected);
  QVERIFY(pennaru::translationLanguages(QDir::tempPath() + QStringLiteral("/no-such")).isEmpty());
}

void TranslationsTest::everyTextOfTheTablesIsTranslated_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : kLanguages) QTest::newRow(qPrintable(language)) << language;
}

// The Qt-free tables are marked in contexts the window names again when it
// translates; a text found in no context would stay English.
void TranslationsTest::everyTextOfTheTablesIsTranslated() {
  QFETCH(QString, language);
  const Installed installed(language);
  QVERIFY(installed.loaded);
  const auto translated = [](const char* context, const char* text) {
    return QCoreApplication::translate(context, text) != QString::fromUtf8(text);
  };
  for (const pennaru::Command& command : pennaru::kCommands) {
    QVERIFY2(translated(pennaru::kCommandsContext, command.help), command.help);
  }
  QVERIFY(translated(pennaru::kCommandsContext, pennaru::findCommand(DID_EXIT)->label));
  QVERIFY(translated(pennaru::kCommandsContext, pennaru::findCommand(DID_SHOW_TAPE)->label));
  for (const pennaru::FieldHelp& field : pennaru::kFieldHelp) {
    QVERIFY2(translated(pennaru::kRegistersContext, field.help), field.help);
  }
  for (const char* message : pennaru::CalculatorEngine::executeMessages()) {
    QVERIFY2(translated(pennaru::kMessagesContext, message), message);
  }
  QVERIFY(translated(pennaru::kMessagesContext, pennaru::CalculatorEngine::kPasteRefused));
  QVERIFY(translated(pennaru::kTemplateContext, pennaru::calculatorTemplate.title));
  QVERIFY(translated(pennaru::kSettingsItemsContext, pennaru::kKeepItem.label));
  QVERIFY(translated("pennaru::HelpWindow", pennaru::HelpWindow::kTitle));
}

void TranslationsTest::shortcutsAreNamedAsTheMenusNameThem_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("showTape");
  QTest::addColumn<QString>("exitKeys");
  QTest::addColumn<QString>("accumulateKeys");
  QTest::newRow("de") << "de"
                      << "Strg+T"
                      << "Tasten: Alt+F4, Strg+Q oder Strg+W"
                      << "Tasten: Enter, Eingabe oder =";
  // Spanish and French keyboards label Enter and Return alike: one name.
  QTest::newRow("es") << "es"
                      << "Control+T"
                      << "Teclas: Alt+F4, Control+Q o Control+W"
                      << "Teclas: Intro o =";
  QTest::newRow("fr") << "fr"
                      << "Ctrl+T"
                      << "Touches\u00A0: Alt+F4, Ctrl+Q ou Ctrl+W"
                      << "Touches\u00A0: Entrée ou =";
}

// A key with a modifier has one name in a language: the one Qt gives the
// menu's shortcut ("Show tape", Ctrl+T), which the buttons' tooltips and the
// guide's key table use too.
void TranslationsTest::shortcutsAreNamedAsTheMenusNameThem() {
  QFETCH(QString, language);
  QFETCH(QString, showTape);
  QFETCH(QString, exitKeys);
  QFETCH(QString, accumulateKeys);
  const Installed installed(language, true);
  QVERIFY2(installed.loaded, "pennaru's and Qt's translations (qt6-translations-l10n)");
  QCOMPARE(QKeySequence(pennaru::firstKeyFor(DID_SHOW_TAPE)).toString(QKeySequence::NativeText),
           showTape);
  QCOMPARE(pennaru::keyNamesFor(DID_SHOW_TAPE), showTape);
  QCOMPARE(pennaru::keysLineFor(DID_EXIT), exitKeys);
  QCOMPARE(pennaru::keysLineFor(DID_ACCUMULATE), accumulateKeys);
}

void TranslationsTest::commandLineAndKeepingSpeakTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("help");
  QTest::addColumn<QString>("refusal");
  QTest::addColumn<QString>("note");
  QTest::newRow("German")
      << "de"
      << "Aufruf: pennaru [OPTION]\n"
         "Öffnet den Rechner Pennaru für exakte ganze Zahlen mit bis zu 32 "
         "Stellen. Dort öffnet F1 die Hilfe.\n\nOptionen:\n"
         "  -h, --help     Gibt aus, wie das Programm gestartet wird und welche "
         "Optionen es hat, und beendet sich.\n"
         "  -v, --version  Gibt den Namen und die Version des Programms aus "
         "und beendet sich.\n"
      << "pennaru: unerwartetes Argument „12“ (pennaru --help zeigt die Optionen)"
      << "Memory und Papierstreifen werden in dieser Sitzung nicht aufbewahrt: ein "
         "anderes Pennaru bewahrt sie auf";
  QTest::newRow("Spanish") << "es"
                           << "Uso: pennaru [OPCIÓN]\n"
                              "Abre la calculadora Pennaru, para números enteros exactos de hasta "
                              "32 dígitos. Allí, F1 abre la ayuda.\n\nOpciones:\n"
                              "  -h, --help     Muestra cómo iniciar el programa y sus opciones, y "
                              "termina.\n"
                              "  -v, --version  Muestra el nombre y la versión del programa, y "
                              "termina.\n"
                           << "pennaru: argumento inesperado «12» (pennaru --help muestra las "
                              "opciones)"
                           << "Memory y la cinta no se conservan en esta ejecución: otro Pennaru "
                              "los conserva";
  // No translation: the texts as written, character for character.
  QTest::newRow("English")
      << ""
      << "Usage: pennaru [OPTION]\n"
         "Opens the Pennaru calculator, for exact whole numbers of up to 32 "
         "decimal digits. Press F1 there for help.\n\nOptions:\n"
         "  -h, --help     Prints how to start the program and its options, "
         "and exits.\n"
         "  -v, --version  Prints the program's name and version, and "
         "exits.\n"
      << "pennaru: unexpected argument '12' (pennaru --help lists the options)"
      << "Memory and tape are not kept in this run: another Pennaru keeps them";
}

// The command line's answers and the keeper's notes are whole sentences of
// the translation, not English pieces around translated words.
void TranslationsTest::commandLineAndKeepingSpeakTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, help);
  QFETCH(QString, refusal);
  QFETCH(QString, note);
  const std::unique_ptr<Installed> installed = installedFor(language);
  QVERIFY(installed == nullptr || installed->loaded);
  QCOMPARE(pennaru::commandLineHelp(), help);
  const pennaru::CommandLineResult helped =
      pennaru::readCommandLine({QStringLiteral("pennaru"), QStringLiteral("--help")});
  QCOMPARE(helped.out, help);
  const pennaru::CommandLineResult refused =
      pennaru::readCommandLine({QStringLiteral("pennaru"), QStringLiteral("12")});
  QCOMPARE(refused.exitCode, 2);
  QCOMPARE(refused.err, refusal);
  QCOMPARE(pennaru::Keeper::notKeptNote(pennaru::Keeper::tr(pennaru::Keeper::kAnotherKeeps)), note);
}

// Shipped languages and those in progress alike: what a language in
// progress has translated already is held to the same rules.
void TranslationsTest::sourcesKeepPlaceholdersMnemonicsAndLineBreaks_data() {
  everyTextOfTheTablesIsTranslated_data();
  for (const QString& language : kLanguagesInProgress) {
    QTest::newRow(qPrintable(language + QStringLiteral(" (in progress)"))) << language;
  }
}

// What a translator can get wrong without lrelease noticing: a %1 lost or
// added, a menu item without its one mnemonic, a paragraph break of the
// About box lost, the closing semicolon of the desktop entry's keywords.
void TranslationsTest::sourcesKeepPlaceholdersMnemonicsAndLineBreaks() {
  QFETCH(QString, language);
  const QList<Message> messages = readTs(tsFile(language));
  QVERIFY(!messages.isEmpty());
  for (const Message& message : messages) {
    const QByteArray where = (message.context + QStringLiteral(": ") + message.source).toUtf8();
    if (message.translation.isEmpty() && kLanguagesInProgress.contains(language)) continue;
    QVERIFY2(!message.translation.isEmpty(), where.constData());
    QVERIFY2(placeholders(message.translation) == placeholders(message.source), where.constData());
    // A menu item marks its mnemonic once; a settings item may mark one
    // where its first letter would clash, no other text may.
    const qsizetype ampersands = message.translation.count(QLatin1Char('&'));
    if (message.source.contains(QLatin1Char('&'))) {
      QVERIFY2(ampersands == 1, where.constData());
    } else {
      QVERIFY2(ampersands <= (message.context == QLatin1String(pennaru::kSettingsItemsContext)),
               where.constData());
    }
    QVERIFY2(
        message.translation.count(QLatin1Char('\n')) == message.source.count(QLatin1Char('\n')),
        where.constData());
    QVERIFY2(
        message.translation.endsWith(QLatin1Char(';')) == message.source.endsWith(QLatin1Char(';')),
        where.constData());
  }
}

void TranslationsTest::theMenuHasOneMnemonicPerItem_data() {
  everyTextOfTheTablesIsTranslated_data();
  QTest::newRow("English") << QString();
}

void TranslationsTest::theMenuHasOneMnemonicPerItem() {
  QFETCH(QString, language);
  const std::unique_ptr<Installed> installed = installedFor(language);
  QVERIFY(installed == nullptr || installed->loaded);
  window_test::Calculator calculator;
  const auto* menu = calculator.dialog.findChild<QMenu*>(QStringLiteral("WindowMenu"));
  QVERIFY(menu != nullptr);
  const QStringList letters = mnemonics(*menu);
  QVERIFY(!letters.contains(QString()));
  QCOMPARE(QSet<QString>(letters.begin(), letters.end()).size(), letters.size());
}

void TranslationsTest::eachLanguageHasItsGuide_data() {
  everyTextOfTheTablesIsTranslated_data();
}

void TranslationsTest::eachLanguageHasItsGuide() {
  QFETCH(QString, language);
  const QString guide = pennaru::HelpWindow::guide(language);
  QVERIFY(!guide.isEmpty());
  QVERIFY(guide != pennaru::HelpWindow::guide());
  QCOMPARE(pennaru::guideResource(language),
           QStringLiteral(":/help/user-guide.%1.md").arg(language));
  QCOMPARE(pennaru::guideResource(QStringLiteral("xx")), QStringLiteral(":/help/user-guide.md"));
}

void TranslationsTest::textsWriteTheGlossarysWords_data() {
  everyTextOfTheTablesIsTranslated_data();
}

// Each language's translations, guide and manual page call each thing by
// the word its glossary gives, and never by a word the glossary rules out.
void TranslationsTest::textsWriteTheGlossarysWords() {
  QFETCH(QString, language);
  const Glossary glossary =
      glossaryOf(readText(QStringLiteral(PENNARU_DOCS_DIR "/translating.md")), language);
  QVERIFY(!glossary.write.isEmpty());
  QVERIFY(!glossary.never.isEmpty());
  QStringList translations;
  for (const Message& message : readTs(tsFile(language))) translations << message.translation;
  const QString guide = readText(guideFile(language));
  QVERIFY(!guide.isEmpty());
  // The manual page's own words stand in its template; the rest comes from
  // the guide and the translation.
  const QString manPage =
      readText(QStringLiteral(PENNARU_DATA_DIR "/pennaru.1.%1.in").arg(language));
  QVERIFY(!manPage.isEmpty());
  const QString all = translations.join(QLatin1Char('\n')) + QLatin1Char('\n') + guide +
                      QLatin1Char('\n') + manPage;
  QString withoutWritten = all;
  for (const QString& word : glossary.write) {
    QVERIFY2(all.contains(wholeWord(word)), qPrintable(QStringLiteral("never written: ") + word));
    withoutWritten.replace(wholeWord(word), QString(word.size(), QLatin1Char(' ')));
  }
  for (const QString& word : glossary.never) {
    const QRegularExpressionMatch found = wholeWord(word).match(withoutWritten);
    QVERIFY2(!found.hasMatch(),
             qPrintable(word + QStringLiteral(" in: ") + lineAround(all, found.capturedStart())));
  }
}

void TranslationsTest::textsQuoteWithTheLanguagesMarks_data() {
  everyTextOfTheTablesIsTranslated_data();
}

// A translation quotes with „“, « » or «», never with the typewriter's
// marks; a guide neither, outside its code.
void TranslationsTest::textsQuoteWithTheLanguagesMarks() {
  QFETCH(QString, language);
  for (const Message& message : readTs(tsFile(language))) {
    const QByteArray where =
        (message.context + QStringLiteral(": ") + message.translation).toUtf8();
    QVERIFY2(!message.translation.contains(QLatin1Char('"')), where.constData());
    QVERIFY2(!message.translation.contains(QLatin1Char('\'')), where.constData());
  }
  const QString prose = proseOf(readText(guideFile(language)));
  QVERIFY(!prose.isEmpty());
  for (const QChar mark : {QLatin1Char('"'), QLatin1Char('\'')}) {
    const qsizetype at = prose.indexOf(mark);
    QVERIFY2(at < 0, qPrintable(lineAround(prose, at)));
  }
}

void TranslationsTest::aTapeLineCopiedInTheLanguagePastesBack_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("line");
  QTest::newRow("German") << "de" << QString::fromUtf8("      +13 023 Einfügen  ");
  QTest::newRow("French") << "fr"
                          << "+13023 Coller";
  QTest::newRow("Spanish") << "es"
                           << "+13023 Pegar";
  QTest::newRow("English") << ""
                           << "+13023 Paste";
}

// The tape writes a paste's label in the user's language; the line, copied
// from the tape, pastes back as its number.
void TranslationsTest::aTapeLineCopiedInTheLanguagePastesBack() {
  QFETCH(QString, language);
  QFETCH(QString, line);
  const std::unique_ptr<Installed> installed = installedFor(language);
  QVERIFY(installed == nullptr || installed->loaded);
  QCOMPARE(QCoreApplication::translate(pennaru::kTapeContext, pennaru::kTapePaste),
           line.trimmed().section(QLatin1Char(' '), -1));
  window_test::Calculator calculator;
  QApplication::clipboard()->setText(line);
  QTest::keyClick(&calculator.dialog, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(calculator.shown(pennaru::RegisterId::Entry), QStringLiteral("+13023"));
}

void TranslationsTest::thePrintoutsHeaderIsInTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("header");
  QTest::addColumn<QString>("pdf");
  QTest::newRow("German") << "de"
                          << "Pennaru-Papierstreifen 17.12.2026 09:05 Seite 1 von 1"
                          << "papierstreifen.pdf";
  QTest::newRow("French") << "fr"
                          << "Bande Pennaru 17/12/2026 09:05 page 1 sur 1"
                          << "bande.pdf";
  QTest::newRow("Spanish") << "es"
                           << "Cinta de Pennaru 17/12/2026 09:05 página 1 de 1"
                           << "cinta.pdf";
  QTest::newRow("English") << ""
                           << "Pennaru tape 2026-12-17 09:05 page 1 of 1"
                           << "tape.pdf";
}

// A printed page's header names the tape, the date and the page in the
// user's language, in its usual form of a date; the PDF file it suggests
// has a name in that language too.
void TranslationsTest::thePrintoutsHeaderIsInTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, header);
  QFETCH(QString, pdf);
  const std::unique_ptr<Installed> installed = installedFor(language);
  QVERIFY(installed == nullptr || installed->loaded);
  QCOMPARE(pennaru::TapeWindow::tr(pennaru::TapeWindow::kPdfFileName), pdf);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  QFont font(QStringLiteral("Liberation Mono"), 10);
  font.setFixedPitch(true);
  window_test::StandaloneTape taped(font);
  taped.window.append({"                             +42 +"});
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(pdf));
  QCOMPARE(taped.window.printTo(printer, QDateTime(QDate(2026, 12, 17), QTime(9, 5))), QString());
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dir.filePath(pdf), "-"});
  QVERIFY2(text.waitForFinished(30000) && text.exitCode() == 0, "pdftotext (poppler-utils)");
  const QString printed = QString::fromUtf8(text.readAllStandardOutput()).trimmed();
  QCOMPARE(printed.section(QLatin1Char('\n'), 0, 0).simplified(), header);
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
