#include "core/formula_list.h"
