// Multiplication.
#include "decimal/bcd.h"
