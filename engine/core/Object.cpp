#include "engine/core/Object.h"

namespace engine {

namespace {
int64_t nextInstanceId = 0;
}

Object::Object() : lifetime_(std::make_shared<Lifetime>()), instanceId_(++nextInstanceId) {}

Object::~Object() {
    lifetime_->alive = false;
}

}  // namespace engine
