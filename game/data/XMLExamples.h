#pragma once
#include "engine/core/Component.h"

namespace game::data {

// At start, writes a small XML book of two entries, logs it, reads it back and logs the entries it read.
class XMLExamples : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game::data
