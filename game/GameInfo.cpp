#include "game/GameInfo.h"
