/*
 * Resolves the world positions of a link's two ends and registers its fields. Each end falls back
 * by itself to this object's position, so a link with just an end transform runs from the object
 * to that point.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace engine {

Vec3 OffMeshLink::startPosition() const {
    return startTransform ? startTransform->position() : transform().position();
}

Vec3 OffMeshLink::endPosition() const {
    return endTransform ? endTransform->position() : transform().position();
}

REGISTER_COMPONENT(OffMeshLink, .Field("startTransform", &OffMeshLink::startTransform)
                                    .Field("endTransform", &OffMeshLink::endTransform)
                                    .Field("bidirectional", &OffMeshLink::bidirectional)
                                    .Field("costOverride", &OffMeshLink::costOverride)
                                    .Field("activated", &OffMeshLink::activated));

}  // namespace engine
