#pragma once
#include "engine/core/Component.h"

namespace game {

// A marker on the objects whose shaders use box-projected reflections; it does nothing itself.
class BPCEM_Helper : public engine::Component {};

}  // namespace game
