#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace game {

// The level music: an ambient and a combat theme (and a danger theme that enemies supply) on non-positional
// sources, cross-faded in real time. The first level's manager survives scene loads; a later level's manager
// hands its themes over to it and removes itself, so the old themes fade out before the new ones start.
class SoundManager : public engine::Component, public engine::Singleton<SoundManager> {
  public:
    std::shared_ptr<engine::AudioClip> ambientTheme;
    std::shared_ptr<engine::AudioClip> combatTheme;
    std::shared_ptr<engine::AudioClip> ambientThemeFinished;  // used once the game was finished, when set
    std::shared_ptr<engine::AudioClip> combatThemeFinished;
    bool keepThemeOnNextScene = false;  // on the surviving manager: the next level keeps these themes

    engine::Ref<engine::AudioSource> ambientSource;  // created on hidden children when not wired
    engine::Ref<engine::AudioSource> combatSource;
    engine::Ref<engine::AudioSource> dangerThemeSource;  // its clip is set by the enemy that chases

    float ambientVolume = 0.f;
    float combatVolume = 0.f;
    float dangerVolume = 0.f;
    float ambientMaxVolume = 0.5f;
    float combatMaxVolume = 0.5f;
    float dangerMaxVolume = 0.5f;
    float ambientFadeInSpeed = 0.3f;  // volume per second of real time
    float ambientFadeOutSpeed = 1.f;
    float combatFadeInSpeed = 1.f;
    float combatFadeOutSpeed = 0.3f;
    float dangerFadeInSpeed = 1.f;
    float dangerFadeOutSpeed = 0.3f;
    float listenerVolume = 0.f;  // the master volume while it fades in
    float listenerFadeInSpeed = 0.3f;

    bool isFadingIn = false;
    bool isInCombat = false;  // set by enemies while they fight the player
    bool playDangerTheme =
        false;  // set by enemies while they chase; the danger theme replaces the ambient one
    bool isChangingScene = false;  // the previous level's themes are fading out
    bool isMuted = false;          // fades all music out while set

    // One fade step each over dt seconds of real time; the per-frame step calls them.
    void FadeInListener(float dt);
    void FadeOutAllThemes(float dt);
    void FadeOutLastSceneTheme(float dt);
    void FadeToCombatTheme(float dt);
    void FadeToDangerTheme(float dt);
    void FadeToAmbientTheme(float dt);

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

  private:
    engine::AudioSource& CreateSource(const char* name);
    void HandOverTo(SoundManager& survivor) const;
    void Apply();
};

}  // namespace game
