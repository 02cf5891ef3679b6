#pragma once
#include "engine/math/Bounds.h"
