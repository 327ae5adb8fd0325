#include "core/memory_list_box.h"
