#pragma once
#include "engine/core/Component.h"

namespace game::data {

// At start, writes a small JSON document, logs it, reads it back and logs what it read.
class JSONExamples : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game::data
