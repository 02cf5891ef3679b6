#pragma once
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Keeps its bone's local rotation within maxAngle degrees of a default local rotation (the one the bone had
// when the limit was created, until SetDefaultLocalRotation takes another).
class AngleLimit : public Component {
  public:
    float maxAngle = 45.f;

    // The bone's current local rotation becomes the default.
    void SetDefaultLocalRotation();
    const Quat& defaultLocalRotation() const { return defaultLocalRotation_; }
    // The rotation nearest to localRotation within the limit.
    Quat Limit(const Quat& localRotation) const;
    // Limits the bone's local rotation; solvers call it after each turn of the bone.
    void Apply();

    void Awake() override;

  private:
    Quat defaultLocalRotation_{1, 0, 0, 0};
};

}  // namespace engine
