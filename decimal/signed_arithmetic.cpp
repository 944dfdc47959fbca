// Signed addition, subtraction, negation and comparison.
#include "decimal/bcd.h"
