/*
 * Hands out the capability settings held by the current RenderState.
 */
#include "engine/render/SystemInfo.h"

#include "engine/render/RenderState.h"

namespace engine {

SystemInfoState& SystemInfo::Get() {
    return RenderState::Current().system;
}

}  // namespace engine
