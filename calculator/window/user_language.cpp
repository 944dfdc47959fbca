// The language of the program's texts, and loading its translations.
#include "calculator/window/user_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace pennaru {

namespace {

const QString kPrefix = QStringLiteral("pennaru_");
const QString kSuffix = QStringLiteral(".qm");

// "C", "POSIX", "C.UTF-8": the program's texts as written.
bool isCLocale(const QString& name) {
  const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return base == QLatin1String("C") || base == QLatin1String("POSIX");
}

// The locale of messages as gettext finds it: LC_ALL, else LC_MESSAGES,
// else LANG.
QString messagesLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) return value;
  }
  return {};
}

}  // namespace

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& available) {
  for (const QString& name : uiLanguages) {
    if (isCLocale(name)) return {};
    const QLocale ui(name);
    if (ui.language() == QLocale::English) return {};
    // A name Qt does not know ("zz") names no language: the next one counts.
    if (ui.language() == QLocale::C || ui.language() == QLocale::AnyLanguage) continue;
    // "de_DE" names a regional translation, "de" the language's. The name as
    // the user gave it: QLocale would read "pt" as Brazil's.
    QString regional = name;
    regional.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString& candidate : {regional, QLocale::languageToCode(ui.language())}) {
      if (available.contains(candidate)) return candidate;
    }
  }
  return {};
}

// The running program's folder from /proc/self/exe, as Qt finds it on Linux,
// but also before the application object exists.
QString translationsDirectory() {
  return QDir(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath())
      .absoluteFilePath(QStringLiteral("../share/pennaru/translations"));
}

QStringList translationLanguages(const QString& directory) {
  QStringList languages;
  for (const QString& file :
       QDir(directory).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files)) {
    languages << file.mid(kPrefix.size(), file.size() - kPrefix.size() - kSuffix.size());
  }
  return languages;
}

QString programLanguage() {
  const QString messages = messagesLocale();
  if (messages.isEmpty() || isCLocale(messages)) return {};
  QStringList languages =
      qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  languages << messages.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return chooseLanguage(languages, translationLanguages(translationsDirectory()));
}

bool installTranslations(QCoreApplication& application, const QString& language,
                         const QString& directory) {
  if (language.isEmpty()) return true;
  auto* program = new QTranslator(&application);
  if (!program->load(kPrefix + language, directory)) {
    delete program;
    return false;
  }
  QCoreApplication::installTranslator(program);
  // Qt's own texts, as far as Qt is translated into the language (the
  // package qt6-translations-l10n); without them its dialogs stay English.
  auto* qt = new QTranslator(&application);
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  return true;
}

QString guideResource(const QString& language) {
  const QString translated = QStringLiteral(":/help/user-guide.%1.md").arg(language);
  if (!language.isEmpty() && QFile::exists(translated)) return translated;
  return QStringLiteral(":/help/user-guide.md");
}

}  // namespace pennaru
