// The process's one set of calculator registers, with static storage
// duration: constructed before main in the order Entry, Accum, Memory, each
// +0 with condition code 0, and destroyed after it in the reverse order.
#ifndef PENNARU_CALCULATOR_ENGINE_REGISTERS_H_
#define PENNARU_CALCULATOR_ENGINE_REGISTERS_H_

#include "decimal/bcd.h"

namespace pennaru {

extern BCD Entry;
extern BCD Accum;
extern BCD Memory;

}  // namespace pennaru

#endif  // PENNARU_CALCULATOR_ENGINE_REGISTERS_H_
