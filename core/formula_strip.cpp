#include "core/formula_strip.h"
