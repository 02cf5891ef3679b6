#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Liveness token shared with every handle to an object; it reads dead once the object is destroyed.
struct Lifetime {
    bool alive = true;
};

enum class HideFlags : uint32_t { None = 0, HideInHierarchy = 1, DontSave = 2, HideAndDontSave = 3 };

// Base of scene objects and components: identity and liveness.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t GetInstanceID() const { return instanceId_; }
    bool IsAlive() const { return lifetime_->alive; }
    std::weak_ptr<Lifetime> lifetime() const { return lifetime_; }
    // Strong token for holders that check often and must not pay for locking a weak pointer.
    const std::shared_ptr<Lifetime>& lifetimeToken() const { return lifetime_; }

  protected:
    void MarkDestroyed() { lifetime_->alive = false; }

  private:
    std::shared_ptr<Lifetime> lifetime_;
    int64_t instanceId_;
};

}  // namespace engine
