#include "core/number_format.h"
