#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UIWidget.h"
#include "game/interaction/InteractionScene.h"
#include "support/SoundingClips.h"

// The interaction level with a subtitle label on the hub, and helpers for trigger objects and sounds.
class PointScene : public InteractionScene {
  public:
    engine::UILabel* subtitle = nullptr;

    PointScene() {
        BuildWithStores();
        subtitle = &world().Create("subtitle").AddComponent<engine::UILabel>();
        hub->subtitleLabel = subtitle;
    }

    // An object with a trigger box of the given size and an audio source.
    engine::SceneObject& TriggerObject(const std::string& name, const engine::Vec3& at, float size = 2.f) {
        engine::SceneObject& o = world().Create(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {size, size, size};
        box.isTrigger = true;
        o.AddComponent<engine::AudioSource>();
        return o;
    }

    // Moves the player (facing +Z) and lets two physics steps pass.
    void MovePlayer(const engine::Vec3& to) {
        PlacePlayer(to);
        Step(3);
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
        return engine::AudioClip::OfLength(name, seconds);
    }
};
