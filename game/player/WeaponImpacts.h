#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/io/ObjectTemplate.h"

namespace game {

struct HitInfo;

// How a weapon answers a hit on a surface, by the tag of what it hit.
struct SurfaceKind {
    const char* tag;
    int impact;           // index into WeaponImpacts::kSlots
    bool normalRotation;  // the effect looks along the surface normal; else identity
    bool gunPush;         // a gun pushes the hit body one frame later
};

// The impact effects and sounds shared by guns and melee weapons, and what they do with them.
class WeaponImpacts : public engine::Component {
  public:
    using Template = std::shared_ptr<engine::ObjectTemplate>;
    using Clip = std::shared_ptr<engine::AudioClip>;

    Template meatImpact, concreteImpact, woodImpact, waterImpact, liquidImpact, metalImpact, glassImpact,
        clothImpact, dirtImpact, snowImpact, plasticImpact;
    Clip meatImpactSound, concreteImpactSound, woodImpactSound, waterImpactSound, liquidImpactSound,
        metalImpactSound, glassImpactSound, clothImpactSound, dirtImpactSound, snowImpactSound,
        plasticImpactSound;

    struct Slot {
        const char* effectName;
        Template WeaponImpacts::*effect;
        const char* soundName;
        Clip WeaponImpacts::*sound;
    };
    static const std::array<Slot, 11> kSlots;
    static const std::array<SurfaceKind, 12> kSurfaces;

    // The surface row of a tag, or null for tags outside the table.
    static const SurfaceKind* FindSurface(const std::string& tag);
    // The six "Enemy" and "Boss" tags.
    static bool IsEnemyTag(const std::string& tag);

    // Plays the tag's impact sound once at the position, only for index 0.
    void PlayImpactSound(int index, const std::string& tag, const engine::Vec3& position) const;
    // Creates the tag's impact effect; a missing template (reported at creation) is skipped.
    void SpawnImpact(const SurfaceKind& surface, const engine::Vec3& position,
                     const engine::Quat& normalRotation);
    // An explosion push and a push along the hit direction on the record's body, when it is there and active.
    static void ApplyHitForces(const HitInfo& hitInfo);

    // Adds the 22 impact fields to a weapon type's registration.
    template <class T>
    static void RegisterFields(engine::Registry::Builder<T>& b) {
        for (const auto& s : kSlots) {
            b.Field(s.effectName, static_cast<Template T::*>(s.effect));
            b.Field(s.soundName, static_cast<Clip T::*>(s.sound));
        }
    }

    engine::Ref<engine::SceneObject> lastImpact;  // the last effect instance created

  protected:
    // Plays a clip once on the weapon's own audio source, its pitch set to the time scale first.
    void PlayOnOwnSource(const Clip& clip);
    // Logs each missing impact template once; called when the weapon is created.
    void ReportMissingImpacts(const std::string& owner) const;
};

}  // namespace game
