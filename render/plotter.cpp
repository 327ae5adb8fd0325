#include "render/plotter.h"
