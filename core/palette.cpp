#include "core/palette.h"
