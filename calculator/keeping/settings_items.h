// The background menu's two checkable settings, "Group digits" and "Keep
// Memory and tape": their texts. They are no commands of the calculator (no
// key sends them); the window adds them to its menu right after "Show tape".
#ifndef PENNARU_CALCULATOR_KEEPING_SETTINGS_ITEMS_H_
#define PENNARU_CALCULATOR_KEEPING_SETTINGS_ITEMS_H_

#include "calculator/engine/translatable.h"

namespace pennaru {

// The context in which the window translates the items' texts.
inline constexpr const char* kSettingsItemsContext = "pennaru::SettingsItems";

struct SettingsItem {
  const char* label;  // the menu item's text; its first letter is the mnemonic
  const char* help;   // the item's tooltip
};

inline constexpr SettingsItem kGroupDigitsItem{
    PENNARU_TR_NOOP("pennaru::SettingsItems", "Group digits"),
    PENNARU_TR_NOOP("pennaru::SettingsItems",
                    "Shows the numbers of the displays and the tape in groups of three digits")};
inline constexpr SettingsItem kKeepItem{
    PENNARU_TR_NOOP("pennaru::SettingsItems", "Keep Memory and tape"),
    PENNARU_TR_NOOP("pennaru::SettingsItems",
                    "Keeps Memory and the tape for the next start; turned off, forgets what was "
                    "kept")};

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_KEEPING_SETTINGS_ITEMS_H_
