// The language of the program's texts: the user's, where the program has it,
// else English as written in the sources.
//
// The translations are Qt's .qm files, pennaru_<language>.qm, made from the
// .ts files of translations/ and installed in share/pennaru/translations
// beside the program's bin/ (/usr/share/pennaru/translations); the build
// puts them in the same place relative to the built program, so the build
// tree runs translated too. Qt's own translations (qtbase_<language>.qm, from
// QLibraryInfo's translations path) translate its standard dialogs: print,
// save, the buttons of the message boxes. The help window shows the user
// guide of the same language (docs/user-guide.<language>.md) where there is
// one.
#ifndef PENNARU_CALCULATOR_WINDOW_USER_LANGUAGE_H_
#define PENNARU_CALCULATOR_WINDOW_USER_LANGUAGE_H_

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace pennaru {

// The language of the program's texts for a user whose languages are
// `uiLanguages` ("de_DE", "de", in the user's order): the first that is
// English, the C locale, or one of `available` ("de", or "pt_BR" before
// "pt"), as it is named in `available`. A name that is no language ("zz")
// is passed over. Empty for English: when English or C comes first, and
// when none is available.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available);

// The folder of the program's .qm files: share/pennaru/translations beside
// the folder of the running program.
QString translationsDirectory();

// The languages that have a pennaru_<language>.qm in `directory`.
QStringList translationLanguages(const QString& directory);

// The language of the running program's texts: chooseLanguage() of the
// user's languages, as gettext reads them (the list in LANGUAGE, then the
// locale of LC_ALL, LC_MESSAGES or LANG), among the translations in
// translationsDirectory(); empty (English) in the C locale whatever LANGUAGE
// says, as gettext ignores it there, so that LANG=C, LC_ALL=C and LANGUAGE=C
// give the program's texts as written. The program loads its translation in this language and the
// help window shows its guide.
QString programLanguage();

// Loads the program's translation into `language` from `directory`, and Qt's
// own where Qt has it, and installs them in the application. Nothing for an
// empty language. False when the program's translation could not be loaded;
// the texts then stay English.
bool installTranslations(QCoreApplication& application, const QString& language,
                         const QString& directory);

// The user guide's resource in `language` (":/help/user-guide.de.md"), or the
// English one (":/help/user-guide.md") when the guide has no such language.
QString guideResource(const QString& language);

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_WINDOW_USER_LANGUAGE_H_
