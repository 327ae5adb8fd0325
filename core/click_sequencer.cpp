#include "core/click_sequencer.h"
