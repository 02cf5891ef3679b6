/*
 * Feeds the planar-shadow materials of one model. InitBaseCasters swaps the renderers' materials
 * for copies owned here, so that writing values does not touch the shared originals. Each Update
 * then writes the ground height, chooses a light and an opacity from the zone state, and last
 * builds the projection matrix from what the materials hold. When the light changes, the shadow of
 * the old one is faded out before the new light's values are written, which hides the jump.
 */
#include "game/rendering/PlanarShadowsCaster.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/rendering/PlanarShadowsManager.h"

namespace game {

REGISTER_COMPONENT(PlanarShadowsCaster,
                   .Field("shadowRenderers", &PlanarShadowsCaster::shadowRenderers)
                       .Field("shadowMaterials", &PlanarShadowsCaster::shadowMaterials)
                       .Field("initOnStart", &PlanarShadowsCaster::initOnStart)
                       .Field("insideLightVolume", &PlanarShadowsCaster::insideLightVolume)
                       .Field("occluded", &PlanarShadowsCaster::occluded)
                       .Field("shadowColor", &PlanarShadowsCaster::shadowColor)
                       .Field("fadeSpeed", &PlanarShadowsCaster::fadeSpeed)
                       .Field("currentLightRange", &PlanarShadowsCaster::currentLightRange)
                       .Field("shadowAlpha", &PlanarShadowsCaster::shadowAlpha)
                       .Field("groundHeight", &PlanarShadowsCaster::groundHeight)
                       .Field("currentLightPosition", &PlanarShadowsCaster::currentLightPosition)
                       .Field("currentLightDirection", &PlanarShadowsCaster::currentLightDirection)
                       .Field("isDirectionalLight", &PlanarShadowsCaster::isDirectionalLight)
                       .Field("fadeOut", &PlanarShadowsCaster::fadeOut)
                       .Field("directionalFadeOutPending", &PlanarShadowsCaster::directionalFadeOutPending)
                       .Field("fadeMethod", &PlanarShadowsCaster::fadeMethod)
                       .Field("isReady", &PlanarShadowsCaster::isReady));

namespace {

// Opacity under which a fade-out counts as done.
constexpr float kCasterFadedOut = 0.05f;
// Height above the caster the ground ray starts from, and the smoothing rate of the ground height.
constexpr float kCasterRayLift = 0.05f;
// Per second: a frame of 0.02 s closes 0.24 of the gap to the ground hit.
constexpr float kCasterGroundSmoothing = 12.f;
// The least height of a light above the ground (and of a direction's upward part) the projection uses.
constexpr float kCasterLeastLightHeight = 0.05f;

// The values a material starts with when it has no light to cast from yet.
void CasterUnlitValues(engine::Material& m) {
    // Alpha 0 hides the shadow, while the fallback direction still gives the matrix something to
    // project along.
    m.SetFloat(PlanarShadowsCaster::kIsDirectional, 1.f);
    m.SetVector(PlanarShadowsCaster::kDirection, engine::Vec4(PlanarShadowsManager::kFallbackDirection, 0.f));
    m.SetFloat(PlanarShadowsCaster::kAlpha, 0.f);
    m.SetFloat(PlanarShadowsCaster::kLightRange, 0.f);
    m.SetVector(PlanarShadowsCaster::kLightPosition, engine::Vec4(0, 0, 0, 1));
}

// Every slot of the renderer takes the last copy with its material's name.
void CasterFillSlots(engine::Renderer& renderer, const std::vector<std::shared_ptr<engine::Material>>& copies,
                     void (*prepare)(engine::Material&)) {
    // Slots are changed in a list of their own and handed back together through
    // SetSharedMaterials.
    std::vector<std::shared_ptr<engine::Material>> slots = renderer.sharedMaterials;
    for (auto& slot : slots) {
        if (!slot) continue;
        // A copy of the name, not a reference, because replacing the slot below may free the
        // material that held it.
        const std::string name = slot->name;
        for (const auto& copy : copies) {
            if (!copy || copy->name != name) continue;
            // Runs on each copy of that name, not only on the one the slot ends up with.
            if (prepare) prepare(*copy);
            slot = copy;
        }
    }
    renderer.SetSharedMaterials(std::move(slots));
}

}  // namespace

// Builds dot(plane, l) * I - l * planeᵀ, which moves a point along its line to the light until it
// meets the plane. For a light at (0, 5, 0) and ground 0, the point (1, 1, 0) becomes (5, 0, 0)
// with w 4, so (1.25, 0, 0) after the division by w.
engine::Mat4 PlanarShadowsCaster::ProjectionMatrix(float height, const engine::Vec4& light) {
    engine::Vec4 l = light;
    if (l.w == 0.f) {
        // Toward the light, at least a little upwards.
        engine::Vec3 toward = -engine::Vec3(l);
        const float length = glm::length(toward);
        // A zero direction cannot be normalized and counts as a light straight overhead.
        toward = length > 0.f ? toward / length : engine::Vec3(0, 1, 0);
        // Keeps dot(plane, l) at 0.05 or more, as it would otherwise reach 0 for a level light and
        // collapse the matrix. The vector need not be normalized again: its length scales the
        // whole matrix, and the division by w cancels that.
        toward.y = std::max(toward.y, kCasterLeastLightHeight);
        l = engine::Vec4(toward, 0.f);
    } else {
        l /= l.w;
        l.y = std::max(l.y, height + kCasterLeastLightHeight);
    }
    const engine::Vec4 plane(0.f, 1.f, 0.f, -height);
    return glm::dot(plane, l) * engine::Mat4(1.f) - glm::outerProduct(l, plane);
}

// A caster with an empty renderer list has nothing to feed and turns itself off.
void PlanarShadowsCaster::Awake() {
    if (!shadowRenderers.empty()) return;
    engine::Log::Warning("Warning, you need to provide the renderers containing planarshadows materials.");
    SetEnabled(false);
}

void PlanarShadowsCaster::Start() {
    PlanarShadowsManager* manager = PlanarShadowsManager::Find();
    if (!manager) {
        engine::Log::Warning(
            "Warning, planarShadowsManager is disabled or null disabling planar shadows component!");
        SetEnabled(false);
        return;
    }
    // Stored before InitBaseCasters, which reads the manager to choose the starting light.
    manager_ = manager;
    shadowColor = manager->shadowColor;
    shadowAlpha = shadowColor.a;
    currentLightRange = 0.f;
    // With initOnStart off, Update stays idle until InitBaseCasters is called from elsewhere.
    if (initOnStart) InitBaseCasters();
}

// Compares by identity, so a material already in the list, such as a copy sitting in a slot, is
// not copied again. An original met in two slots is copied twice, and CasterFillSlots then settles
// on the later copy.
void PlanarShadowsCaster::CopyMaterials(engine::Renderer& renderer) {
    for (const auto& m : renderer.sharedMaterials) {
        if (!m || std::find(shadowMaterials.begin(), shadowMaterials.end(), m) != shadowMaterials.end())
            continue;
        shadowMaterials.push_back(std::make_shared<engine::Material>(*m));
    }
}

void PlanarShadowsCaster::InitBaseCasters() {
    // Every copy first, so that each slot takes the last copy of its name among all the renderers.
    for (const auto& r : shadowRenderers)
        if (r) CopyMaterials(*r);
    for (const auto& r : shadowRenderers)
        if (r) CasterFillSlots(*r, shadowMaterials, nullptr);
    PlanarShadowsManager* manager = manager_.get();
    for (const auto& m : shadowMaterials) {
        if (!m) continue;
        if (manager && manager->useDirectionalLight) {
            m->SetFloat(kIsDirectional, 1.f);
            m->SetVector(kDirection, engine::Vec4(manager->LightDirection(), 0.f));
            m->SetFloat(kAlpha, manager->shadowColor.a);
        } else {
            CasterUnlitValues(*m);
        }
    }
    // Lets Update run and ends the wait of PlanarShadowsCasterChild.
    isReady = true;
}

// The copies start unlit and take the current light from the following Updates.
void PlanarShadowsCaster::RegisterChildRenderer(engine::Renderer& renderer) {
    CopyMaterials(renderer);
    CasterFillSlots(renderer, shadowMaterials, &CasterUnlitValues);
}

template <class F>
void PlanarShadowsCaster::ForEachMaterial(F&& f) {
    for (const auto& m : shadowMaterials)
        if (m) f(*m);
}

// Closes a share of the remaining gap each frame: at fadeSpeed 5 and 0.02 s that is 0.1, so 1 goes
// to 0.9, then 0.81. The target is approached without being quite reached, which is why Update
// tests against kCasterFadedOut. The clamp stops a long frame from overshooting.
void PlanarShadowsCaster::FadeToward(float target) {
    const float t = std::clamp(fadeSpeed * engine::Time::deltaTime, 0.f, 1.f);
    shadowAlpha += (target - shadowAlpha) * t;
    ForEachMaterial([&](engine::Material& m) { m.SetFloat(kAlpha, shadowAlpha); });
}

void PlanarShadowsCaster::SetGroundOffset(const PlanarShadowsManager& manager) {
    float offset = 0.f;
    switch (manager.groundMode) {
        case PlanarGroundMode::None:
            break;
        case PlanarGroundMode::CasterHeight:
            offset = transform().position().y;
            break;
        case PlanarGroundMode::GroundRaycast:
        case PlanarGroundMode::SmoothedGroundRaycast: {
            engine::RaycastHit hit;
            // Lifted a little, so that a caster whose origin lies exactly on the ground still has
            // the ground below the ray's start.
            const engine::Vec3 from = transform().position() + engine::Vec3(0, kCasterRayLift, 0);
            // On a miss the materials keep their last ground height, so the shadow does not jump
            // over a gap.
            if (!engine::Physics::Raycast(from, engine::Vec3(0, -1, 0), hit, engine::Physics::kInfinity,
                                          manager.groundLayers))
                return;
            if (manager.groundMode == PlanarGroundMode::GroundRaycast) {
                offset = hit.point.y;
            } else {
                const float t = std::clamp(engine::Time::deltaTime * kCasterGroundSmoothing, 0.f, 1.f);
                groundHeight += (hit.point.y - groundHeight) * t;
                offset = groundHeight;
            }
            break;
        }
    }
    ForEachMaterial([&](engine::Material& m) { m.SetFloat(kGroundOffset, offset); });
}

// The order matters: ground height and light go into the materials first, because the matrix at
// the end is read back from them. Occlusion outranks a light zone, and a zone outranks the
// manager's directional light.
void PlanarShadowsCaster::Update() {
    if (!isReady || !manager_) return;
    const PlanarShadowsManager& manager = *manager_;
    SetGroundOffset(manager);
    if (occluded) {
        FadeToward(0.f);
    } else if (insideLightVolume) {
        if (fadeOut) {
            // The light values are left alone during the fade, so the shadow still falls from the
            // previous light.
            FadeToward(0.f);
            if (shadowAlpha < kCasterFadedOut) {
                fadeOut = false;
                // Makes the zone's shadow fade out in turn, after the caster leaves, before the
                // directional light takes over.
                directionalFadeOutPending = true;
            }
        } else {
            // With the FadeOut method the opacity stays where the fade-out left it, under 0.05,
            // for as long as the caster is in the zone.
            if (fadeMethod == ShadowsFadeMethod::FadeOutThenIn) FadeToward(shadowColor.a);
            ForEachMaterial([&](engine::Material& m) {
                if (isDirectionalLight) {
                    m.SetFloat(kIsDirectional, 1.f);
                    m.SetVector(kDirection, engine::Vec4(currentLightDirection, 0.f));
                } else {
                    m.SetFloat(kIsDirectional, 0.f);
                    m.SetVector(kLightPosition, engine::Vec4(currentLightPosition, 1.f));
                    m.SetFloat(kLightRange, currentLightRange);
                    m.SetFloat(kIsLightRange, 1.f);
                }
            });
        }
    } else if (manager.useDirectionalLight) {
        // Until this fade is done the materials keep the zone's light; only then do they take the
        // manager's direction.
        if (directionalFadeOutPending) {
            FadeToward(0.f);
            if (shadowAlpha < kCasterFadedOut) directionalFadeOutPending = false;
        } else {
            FadeToward(shadowColor.a);
            ForEachMaterial([&](engine::Material& m) {
                m.SetFloat(kIsDirectional, 1.f);
                m.SetVector(kDirection, engine::Vec4(manager.LightDirection(), 0.f));
            });
        }
    } else {
        FadeToward(0.f);
        ForEachMaterial([&](engine::Material& m) {
            m.SetFloat(kIsDirectional, 0.f);
            m.SetFloat(kIsLightRange, 0.f);
        });
    }
    ForEachMaterial([&](engine::Material& m) {
        // Read from the material, not from the component's fields, which may already describe a
        // light that waits for the fade-out to end.
        const bool directional = m.GetFloat(kIsDirectional) > 0.5f;
        const engine::Vec4 light = directional ? engine::Vec4(engine::Vec3(m.GetVector(kDirection)), 0.f)
                                               : m.GetVector(kLightPosition);
        m.SetMatrix(kMatrix, ProjectionMatrix(m.GetFloat(kGroundOffset), light));
    });
}

}  // namespace game
