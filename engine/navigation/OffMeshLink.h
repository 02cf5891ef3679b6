#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

// A link between two points of the mesh that the ground does not join (a gap, a drop, a ladder), built into
// the mesh with it. A missing end transform means this object's own position.
class OffMeshLink : public Component {
  public:
    Ref<Transform> startTransform;
    Ref<Transform> endTransform;
    bool bidirectional = true;
    float costOverride = -1.f;  // > 0: cost per metre along the link; otherwise the ground's
    bool activated = true;      // a deactivated link is left out of paths

    Vec3 startPosition() const;
    Vec3 endPosition() const;
};

// The link an agent stands on: its ends on the mesh in the direction of travel.
struct OffMeshLinkData {
    Vec3 startPos{0, 0, 0};
    Vec3 endPos{0, 0, 0};
    bool activated = false;
    bool valid = false;  // false when the agent is on no link
};

}  // namespace engine
