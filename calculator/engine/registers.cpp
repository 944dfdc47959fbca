// The registers, defined together so that they are constructed in this order.
#include "calculator/engine/registers.h"

namespace pennaru {

BCD Entry;
BCD Accum;
BCD Memory;

}  // namespace pennaru
