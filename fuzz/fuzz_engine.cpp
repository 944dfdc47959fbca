// Any sequence of command ids through the calculator engine. It must never
// crash; every register keeps decimal digits and a '+' or '-' sign; every
// outcome has at most one of message and tone and at most two distinct
// refreshes; every display text is what format writes; and a refused paste
// leaves Entry alone.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calculator/engine/calculator_engine.h"
#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"

namespace {

using pennaru::BCD;
using pennaru::CalculatorEngine;
using pennaru::RegisterId;

[[noreturn]] void fail(const char* what, unsigned id) {
  std::fprintf(stderr, "%s (after id %u)\n", what, id);
  std::abort();
}

// The ids worth pressing most: every control id of the window (its buttons,
// displays and labels), the window's own commands, the dialog's own cancel
// id, the message box and 0.
constexpr auto kIds = [] {
  constexpr unsigned short kOthers[] = {2, DID_MESSAGE_BOX, 0};
  std::array<unsigned short, pennaru::kControlIds.size() + pennaru::kCommands.size() -
                                 pennaru::kButtonCount + std::size(kOthers)>
      ids{};
  std::size_t i = 0;
  for (unsigned short id : pennaru::kControlIds) ids[i++] = id;
  for (const pennaru::Command& command : pennaru::kCommands) {
    if (command.kind != pennaru::CommandKind::Button) ids[i++] = command.id;
  }
  for (unsigned short id : kOthers) ids[i++] = id;
  return ids;
}();

void checkRegister(const CalculatorEngine& engine, const BCD& r, RegisterId id, unsigned last) {
  if (r.sign != '+' && r.sign != '-') fail("register sign", last);
  for (unsigned char b : r.digits) {
    if ((b >> 4) > 9 || (b & 15) > 9) fail("register holds a nibble above 9", last);
  }
  char out[BCD::kFormatSize];
  r.format(out, 0);
  const std::string text = engine.displayText(id);
  if (text != out || text.size() > 33) fail("display text", last);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  BCD entry, accum, memory;
  CalculatorEngine engine(entry, accum, memory);
  constexpr size_t kKnown = kIds.size();
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 249 && i + 1 < size) {
      // A paste: the next bytes, up to a length given by the first of them.
      const size_t length = std::min<size_t>(data[i + 1] % 48, size - i - 2);
      const std::string text(reinterpret_cast<const char*>(data + i + 2), length);
      const BCD before = entry;
      const auto outcome = engine.pasteEntry(text);
      if (outcome.beep || outcome.dismiss) fail("paste outcome", 0);
      if (!outcome.message.empty() &&
          (std::memcmp(before.digits, entry.digits, 16) != 0 || before.sign != entry.sign))
        fail("a refused paste changed Entry", 0);
      checkRegister(engine, entry, RegisterId::Entry, 0);
      i += 1 + length;
      continue;
    }
    unsigned short id;
    if (data[i] < 250 || i + 2 >= size) {
      id = kIds[data[i] % kKnown];
    } else {
      id = static_cast<unsigned short>(data[i + 1] << 8 | data[i + 2]);
      i += 2;
    }
    const auto outcome = engine.execute(id);
    if (!outcome.message.empty() && outcome.beep) fail("message and tone together", id);
    if (outcome.refresh.size() > 2) fail("more than two refreshes", id);
    if (outcome.refresh.size() == 2 && outcome.refresh[0] == outcome.refresh[1])
      fail("repeated refresh", id);
    if (outcome.dismiss != (id == DID_EXIT)) fail("dismissal", id);
    checkRegister(engine, entry, RegisterId::Entry, id);
    checkRegister(engine, accum, RegisterId::Accum, id);
    checkRegister(engine, memory, RegisterId::Memory, id);
  }
  return 0;
}
