/*
 * Shared parts for the physics tests: builders for box objects and a floor, and components that
 * write down the callbacks they receive. A test places objects with Box or Floor, adds a Recorder
 * or StepCounter, steps its world and then reads the public fields.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace physics_test {

using namespace engine;

// Writes every physics callback it receives as "hook other".
struct Recorder : Component {
    std::vector<std::string> log;
    int collisions = 0;
    Collision last;
    void OnTriggerEnter(Collider& o) override { log.push_back("enter " + o.gameObject().name); }
    void OnTriggerStay(Collider& o) override { log.push_back("stay " + o.gameObject().name); }
    void OnTriggerExit(Collider& o) override { log.push_back("exit " + o.gameObject().name); }
    void OnCollisionEnter(Collision& c) override {
        ++collisions;
        last = c;
        log.push_back("collide " + c.gameObject->name);
    }
    // Compares whole entries, so the hook and the name both have to match, as in "enter Player".
    int Count(const std::string& entry) const {
        int n = 0;
        for (auto& l : log)
            n += l == entry;
        return n;
    }
};

// Counts fixed steps.
struct StepCounter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// No Rigidbody is added, so the box stays fixed; a test that wants it to move adds one to the
// returned object.
inline SceneObject& Box(World& w, const std::string& name, const Vec3& pos, const Vec3& size,
                        bool trigger = false) {
    SceneObject& o = w.Create(name);
    o.transform().SetPosition(pos);
    auto& b = o.AddComponent<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;
    return o;
}

// A 40 x 40 floor whose top is at y = 0.
inline SceneObject& Floor(World& w) {
    return Box(w, "Floor", {0, -0.5f, 0}, {40, 1, 40});
}

}  // namespace physics_test
