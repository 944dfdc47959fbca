// The language of the program's texts from the user's list of languages.
#include "calculator/window/user_language.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

TEST(UserLanguage, TheFirstLanguageThereIsWins) {
  const QStringList available{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                              QStringLiteral("pt_BR")};
  const struct {
    QStringList languages;
    const char* chosen;
  } cases[] = {
      {{"de_DE"}, "de"},
      {{"fr_CA", "de"}, "fr"},
      // Names that are no language are passed over (LANGUAGE=zz:de).
      {{"zz", "de"}, "de"},
      {{"xx_YY", "qq", "es_ES"}, "es"},
      // A language the program has no translation for: the next one.
      {{"it", "sv", "fr"}, "fr"},
      {{"pt_BR"}, "pt_BR"},
      {{"pt_PT"}, ""},
      // English or the C locale first: the texts as written.
      {{"en", "de"}, ""},
      {{"en_GB", "de"}, ""},
      {{"C", "de"}, ""},
      {{"C.UTF-8", "de"}, ""},
      {{"POSIX"}, ""},
      {{"it"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pennaru::chooseLanguage(c.languages, available), QString::fromUtf8(c.chosen))
        << c.languages.join(':').toStdString();
  }
}

}  // namespace
