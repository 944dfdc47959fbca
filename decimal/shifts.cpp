// Digit shifts.
#include "decimal/bcd.h"
