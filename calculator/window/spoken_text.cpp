// What the register displays say to a screen reader.
#include "calculator/window/spoken_text.h"

#include "calculator/engine/commands.h"

namespace pennaru {

std::string spokenDisplay(unsigned short fieldId, std::string_view shown) {
  std::string spoken;
  if (const FieldHelp* field = findFieldHelp(fieldId)) {
    spoken += field->name;
    spoken += ", ";
  }
  if (shown.starts_with('+')) {
    spoken += "plus ";
    shown.remove_prefix(1);
  } else if (shown.starts_with('-')) {
    spoken += "minus ";
    shown.remove_prefix(1);
  }
  spoken += shown;
  return spoken;
}

}  // namespace pennaru
