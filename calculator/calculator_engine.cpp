// The meaning of every key of the calculator.
#include "calculator/calculator_engine.h"

#include "calculator/pennaru.h"

namespace pennaru {

CalculatorEngine::CalculatorEngine(BCD& entry, BCD& accum, BCD& memory) noexcept
    : entry_(entry), accum_(accum), memory_(memory) {}

}  // namespace pennaru
