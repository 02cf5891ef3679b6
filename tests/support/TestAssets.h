#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/ObjectTemplate.h"

// A silent clip of one second.
inline std::shared_ptr<engine::AudioClip> TestClip(const std::string& name) {
    return engine::AudioClip::Create(name, 44100, 1, 44100);
}

// A template of one object named `name` that carries a particle system.
inline std::shared_ptr<engine::ObjectTemplate> ParticleEffect(const std::string& name) {
    return engine::ObjectTemplate::FromText(
        R"({"objects": [{"name": ")" + name + R"(", "components": [{"type": "ParticleSystem"}]}]})", name,
        "test");
}
