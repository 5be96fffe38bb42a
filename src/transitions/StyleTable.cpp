#include "transitions/StyleTable.h"
