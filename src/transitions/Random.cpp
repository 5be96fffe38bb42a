#include "transitions/Random.h"
