#include "core/formula_text.h"
