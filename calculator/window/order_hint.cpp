// The pocket-calculator habit, caught when it happens.
#include "calculator/window/order_hint.h"

#include <QCoreApplication>

#include "calculator/engine/commands.h"
#include "calculator/engine/control_ids.h"

namespace pennaru {

namespace {

bool isZero(const std::string& shown) {
  return shown == "+0" || shown == "-0";
}

// A number as the user typed it: without the '+' the display shows.
QString typed(const std::string& shown) {
  return QString::fromStdString(!shown.empty() && shown.front() == '+' ? shown.substr(1) : shown);
}

// The keys that only build the number in Entry, between the operation and
// "=".
bool editsEntry(unsigned short id) {
  return (id >= DID_DIGIT_1 && id <= DID_DIGIT_0) || id == DID_DELETE || id == DID_CLEAR_ENTRY ||
         id == DID_CHANGE_SIGN;
}

}  // namespace

QString OrderHint::afterKey(unsigned short id, const std::string& entryBefore,
                            const std::string& accumBefore, const std::string& accumAfter,
                            bool succeeded) {
  if (id == DID_ACCUMULATE && operation_ != 0) {
    const unsigned short operation = operation_;
    operation_ = 0;
    if (!enabled_ || !succeeded || shown_ >= kMostPerRun) return {};
    ++shown_;
    return QCoreApplication::translate("pennaru::OrderHint", kOrderHintNote)
        .arg(typed(first_), QString::fromUtf8(commandLabel(operation)), typed(entryBefore),
             QString::fromStdString(accumAfter));
  }
  if (editsEntry(id) && operation_ != 0) return {};
  operation_ = 0;
  const bool habit = id == DID_SUBTRACT || id == DID_MULTIPLY || id == DID_DIVIDE;
  if (habit && succeeded && isZero(accumBefore) && !isZero(entryBefore)) {
    operation_ = id;
    first_ = entryBefore;
  }
  return {};
}

}  // namespace pennaru
