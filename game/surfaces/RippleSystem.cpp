/*
 * Drives a ripple simulation that alternates between two textures and shows the newest on the
 * water material. SetUp finds the player, creates the textures and waits for the game data before
 * Update may run. Each Update then writes at most one effective drop into the ripple material,
 * steps the field with a blit and passes the result on. The trigger callbacks merely record
 * whether the player is inside. Drops share one set of material values, so the last one written in
 * a frame wins.
 */
#include "game/surfaces/RippleSystem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/core/GameDataManager.h"
#include "game/player/PlayerInteractionTransform.h"
#include "game/surfaces/RippleKernel.h"
#include "game/surfaces/SurfaceOption.h"

namespace game {

REGISTER_COMPONENT(RippleSystem, .Field("lightSource", &RippleSystem::lightSource)
                                     .Field("waterSize", &RippleSystem::waterSize)
                                     .Field("uvOffset", &RippleSystem::uvOffset)
                                     .Field("randomDropInterval", &RippleSystem::randomDropInterval)
                                     .Field("randomDropSize", &RippleSystem::randomDropSize)
                                     .Field("footDropSize", &RippleSystem::footDropSize)
                                     .Field("bodyDropSize", &RippleSystem::bodyDropSize)
                                     .Field("damping", &RippleSystem::damping)
                                     .Field("rippleAtFeet", &RippleSystem::rippleAtFeet)
                                     .Field("rippleAtBody", &RippleSystem::rippleAtBody)
                                     .Field("textureResolution", &RippleSystem::textureResolution)
                                     .Field("rippleShader", &RippleSystem::rippleShader)
                                     .Field("waterRenderer", &RippleSystem::waterRenderer));

using engine::Vec3;
using engine::Vec4;

void RippleSystem::Awake() {
    Ins = this;
}

void RippleSystem::Start() {
    AddSurfaceOptionCommand(kOptionKey, "Toggle On/Off the high quality water.", "High quality water", this,
                            [] {
                                // Goes through Ins at call time, so the command does nothing after
                                // Ins is cleared.
                                if (Ins) Ins->StartRoutine(Ins->UpdateWaterQuality());
                            });
    StartRoutine(SetUp());
}

engine::Routine RippleSystem::SetUp() {
    // Without a player playerTrans_ stays empty and only random drops appear.
    if (engine::SceneObject* player = world().FindWithTag("Player")) {
        playerRig_ = player->GetComponent<PlayerInteractionTransform>();
        playerTrans_ = &player->transform();
        lastPosition_ = player->transform().position();
        lastRotation_ = player->transform().rotation();
    }
    nextRandomDrop_ = randomDropInterval;
    // Held for the component's life and freed with it.
    int size = int(textureResolution);
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 & 999 is
    // 992 and is refused.
    if (size < 128 || size > 4096 || (size & (size - 1)) != 0) {
        engine::Log::Warning("RippleSystem '" + name() + "': textureResolution " + std::to_string(size) +
                             " is not 128, 256, 512, 1024, 2048 or 4096; using 1024");
        size = 1024;
    }
    bufferA_ = engine::RenderTexture::New(size, size, 0, engine::RenderTextureFormat::ARGB32);
    bufferB_ = engine::RenderTexture::New(size, size, 0, engine::RenderTextureFormat::ARGB32);
    bufferA_->name = "RippleBufferA";
    bufferB_->name = "RippleBufferB";
    // Zero in all channels is still water. Both need it, because the first step reads B before
    // anything has been written there.
    bufferA_->Clear(engine::Color(0, 0, 0, 0));
    bufferB_->Clear(engine::Color(0, 0, 0, 0));
    co_await engine::Until{[] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }};
    StartRoutine(UpdateWaterQuality());
    isReady_ = true;
    engine::Log::Info("RippleSystem is ready.");
}

engine::Routine RippleSystem::UpdateWaterQuality() {
    // The console command can start this routine before SetUp's wait is over, hence a wait of its
    // own.
    co_await engine::Until{[] { return GameDataManager::Ins && GameDataManager::Ins->IsReady(); }};
    highQualityWater_ = TakeSurfaceOption(kOptionKey);
}

// Made on first use and then kept. The kernel must be registered before Find can look its shader
// up by name.
engine::Material& RippleSystem::GetRippleMaterial() {
    if (!rippleMaterial_) {
        RippleKernel::Register();
        auto shader = rippleShader ? rippleShader : engine::Shader::Find(RippleKernel::kShader);
        rippleMaterial_ = engine::Material::New(shader);
        rippleMaterial_->name = "RippleMaterial";
    }
    return *rippleMaterial_;
}

engine::Material* RippleSystem::WaterMaterial() const {
    return waterRenderer ? waterRenderer->material() : nullptr;
}

// u follows world z and v runs against world x, both measured from this object; a zero size counts
// as 1 to avoid dividing by zero. With the object at the origin, size (4, 1, 2) and offset 0.5,
// the point (1, 0, 0.5) gives u = 0.25 + 0.5 = 0.75 and v = -0.25 + 0.5 = 0.25.
engine::Vec2 RippleSystem::TextureCoordinates(const Vec3& p) const {
    const Vec3 own = transform().position();
    const float sx = waterSize.x != 0.f ? waterSize.x : 1.f;
    const float sz = waterSize.z != 0.f ? waterSize.z : 1.f;
    return engine::Vec2((p.z - own.z) / sz, -(p.x - own.x) / sx) + uvOffset;
}

// Only stores the drop's values; the water is pressed down when Update blits, so a second call
// before that replaces the first.
void RippleSystem::AddDrop(const Vec3& position, float size) {
    engine::Material& m = GetRippleMaterial();
    const engine::Vec2 uv = TextureCoordinates(position);
    m.SetVector("_Center", Vec4(uv.x, uv.y, 0.f, 0.f));
    m.SetFloat("_IsMoving", 1.f);
    m.SetFloat("_DropSize", size);
}

// Anywhere on the water, so that every drop shows.
void RippleSystem::AddRandomDrop() {
    engine::Material& m = GetRippleMaterial();
    const float u = engine::Random::value();
    const float v = engine::Random::value();
    m.SetVector("_Center", Vec4(u, v, 0.f, 0.f));
    m.SetFloat("_IsMoving", 1.f);
    m.SetFloat("_DropSize", randomDropSize);
}

void RippleSystem::Update() {
    if (!isReady_) return;
    engine::Material& ripple = GetRippleMaterial();
    if (lightSource) ripple.SetVector("_WorldLightPosition", Vec4(lightSource->position(), 0.f));
    engine::Material* water = WaterMaterial();
    if (!highQualityWater_) {
        if (water) water->DisableKeyword(kKeyword);
        return;
    }
    // Returns before the drop timer and the player's last pose are touched, so both carry on from
    // where they were.
    if (engine::Time::timeScale() < 0.5f) return;  // the water freezes
    ripple.SetFloat("_Damping", damping);
    if (water) water->EnableKeyword(kKeyword);

    bool moving = false;
    if (isPlayerInside_ && playerTrans_) {
        const Vec3 position = playerTrans_->position();
        const engine::Quat rotation = playerTrans_->rotation();
        // The last pose is updated only while the player is inside, so someone who walked
        // elsewhere and comes in counts as moving on the first frame.
        moving = position != lastPosition_ || rotation != lastRotation_;
        if (moving) {
            if (rippleAtFeet && playerRig_ && (playerRig_->leftFoot || playerRig_->rightFoot)) {
                // The leading foot is the one nearer to a point two units ahead. Feet 0.3 ahead
                // and 0.2 behind along that line are 1.7 and 2.2 away, so the first is taken; a
                // tie goes to the right foot, and a missing foot leaves the other.
                const Vec3 ahead = position + 2.f * playerTrans_->forward();
                engine::Transform* foot = playerRig_->rightFoot.get();
                if (!foot || (playerRig_->leftFoot && glm::length(playerRig_->leftFoot->position() - ahead) <
                                                          glm::length(foot->position() - ahead)))
                    foot = playerRig_->leftFoot.get();
                AddDrop(foot->position(), footDropSize);
            }
            // Replaces the foot's drop when both options are on.
            if (rippleAtBody) AddDrop(position, bodyDropSize);
        }
        lastPosition_ = position;
        lastRotation_ = rotation;
    }
    // Clears the flag left by the previous frame, or the old drop would be pressed in again. It
    // has to come before the random drop, which sets the flag itself.
    ripple.SetFloat("_IsMoving", moving ? 1.f : 0.f);

    nextRandomDrop_ -= engine::Time::deltaTime;
    // The timer restarts from the full interval and drops the overshoot: with 0.1 and frames of
    // 0.03 s a drop falls on the fourth frame, after 0.12 s. A random drop takes the place of the
    // player's in that frame.
    if (nextRandomDrop_ < 0.f) {
        nextRandomDrop_ = randomDropInterval;
        AddRandomDrop();
    }

    // The two textures take turns by steps taken, so a freeze of any length loses no step.
    ++steps_;
    // Step 1 reads B and writes A, step 2 reads A and writes B. Source and target must differ,
    // since each pixel needs its neighbours' old heights.
    const bool intoA = steps_ % 2 == 1;
    const auto& from = intoA ? bufferB_ : bufferA_;
    const auto& into = intoA ? bufferA_ : bufferB_;
    engine::Graphics::Blit(from.get(), into.get(), &ripple);
    // The newest texture changes with every step, so it is handed over each time.
    if (water) water->SetTexture("_RenderTex", into);
}

void RippleSystem::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player")) isPlayerInside_ = true;
}

void RippleSystem::OnTriggerExit(engine::Collider& other) {
    // Ends the player's drops; waves already in the field go on and fade by damping.
    if (other.CompareTag("Player")) isPlayerInside_ = false;
}

void RippleSystem::OnDestroy() {
    // Closes the gate first, so that an Update after this would not use the released textures.
    isReady_ = false;
    rippleMaterial_.reset();
    for (auto* buffer : {&bufferA_, &bufferB_})
        if (*buffer) {
            (*buffer)->Release();
            buffer->reset();
        }
}

void RippleSystem::OnApplicationQuit() {
    Ins = nullptr;
}

}  // namespace game
