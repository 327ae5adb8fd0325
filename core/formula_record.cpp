#include "core/formula_record.h"
