// Division and remainder.
#include "decimal/bcd.h"
