// Prints the calculator's dialog template as text, one control a line, so
// that scripts driving the window from outside (the process test, the
// screenshot) find the keys where the template puts them:
//
//   frame <cx> <cy> <title>
//   <name> <id> <x> <y> <cx> <cy> <text>
//
// Places and sizes are dialog units, origin at the lower left.
#include <cstdio>

#include "calculator/layout/dialog_template.h"

int main() {
  const pennaru::DialogTemplate& dialog = pennaru::calculatorTemplate;
  std::printf("frame %d %d %s\n", dialog.cx, dialog.cy, dialog.title);
  for (const auto items : {dialog.items, dialog.windowItems}) {
    for (const pennaru::DialogItem& item : items) {
      std::printf("%s %u %d %d %d %d %s\n", item.name, static_cast<unsigned>(item.id), item.x,
                  item.y, item.cx, item.cy, item.text);
    }
  }
  return 0;
}
