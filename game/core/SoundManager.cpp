/*
 * Plays the level music through three looping sources and crossfades between ambient, combat and
 * danger themes. One instance survives scene loads; the manager of a newly loaded scene passes its
 * themes to it in Awake and then destroys itself. Each Update picks one fade from the flags, moves
 * the volume fields and copies them to the sources through Apply. Themes handed over take effect
 * only after the old ambient and combat music has faded out. The overall listener volume fades in
 * separately.
 */
#include "game/core/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

namespace game {

// Clips, sources, ceilings and speeds are registered as fields; run state such as isInCombat,
// isMuted and the current volumes is not.
REGISTER_COMPONENT(SoundManager, .Field("ambientTheme", &SoundManager::ambientTheme)
                                     .Field("combatTheme", &SoundManager::combatTheme)
                                     .Field("ambientThemeFinished", &SoundManager::ambientThemeFinished)
                                     .Field("combatThemeFinished", &SoundManager::combatThemeFinished)
                                     .Field("keepThemeOnNextScene", &SoundManager::keepThemeOnNextScene)
                                     .Field("ambientSource", &SoundManager::ambientSource)
                                     .Field("combatSource", &SoundManager::combatSource)
                                     .Field("dangerThemeSource", &SoundManager::dangerThemeSource)
                                     .Field("ambientMaxVolume", &SoundManager::ambientMaxVolume)
                                     .Field("combatMaxVolume", &SoundManager::combatMaxVolume)
                                     .Field("dangerMaxVolume", &SoundManager::dangerMaxVolume)
                                     .Field("ambientFadeInSpeed", &SoundManager::ambientFadeInSpeed)
                                     .Field("ambientFadeOutSpeed", &SoundManager::ambientFadeOutSpeed)
                                     .Field("combatFadeInSpeed", &SoundManager::combatFadeInSpeed)
                                     .Field("combatFadeOutSpeed", &SoundManager::combatFadeOutSpeed)
                                     .Field("dangerFadeInSpeed", &SoundManager::dangerFadeInSpeed)
                                     .Field("dangerFadeOutSpeed", &SoundManager::dangerFadeOutSpeed)
                                     .Field("listenerFadeInSpeed", &SoundManager::listenerFadeInSpeed));

namespace {

// The finished-game variant when the game was finished once and the level has one.
std::shared_ptr<engine::AudioClip> Theme(const std::shared_ptr<engine::AudioClip>& normal,
                                         const std::shared_ptr<engine::AudioClip>& finished) {
    // Only the existence of the key counts, not its stored value.
    return finished && GlobalDataPreferences::HasKey(keys::kFinished) ? finished : normal;
}

void SetVolume(engine::Ref<engine::AudioSource>& source, float volume) {
    // FadeOutLastSceneTheme lets its volumes drop below 0, so the floor here keeps negative values
    // away from the source.
    if (source) source->volume = std::max(volume, 0.f);
}

// A source without a clip (a level without that theme) stays silent.
void PlayIfSilent(engine::Ref<engine::AudioSource>& source) {
    if (source && source->clip && !source->isPlaying()) source->Play();
}

// One theme's step: a playing source whose volume falls below 0 stops; the volume is kept in 0..max.
void Fade(float& volume, float change, float max, engine::Ref<engine::AudioSource>& source) {
    // With a volume of 0.01 and a change of -0.02 the sum is -0.01: a playing source stops and the
    // volume is stored as 0. The test must come before the clamp, which would hide the negative
    // value.
    volume += change;
    if (source && source->isPlaying() && volume < 0.f) source->Stop();
    volume = std::max(0.f, std::min(volume, max));  // a ceiling below 0 from the scene gives 0
}

}  // namespace

engine::AudioSource& SoundManager::CreateSource(const char* name) {
    engine::SceneObject& child = world().Create(name);
    child.hideFlags = engine::HideFlags::HideInHierarchy;
    // As a child of the manager, the source shares its fate: it is kept across scene loads with
    // the survivor and destroyed with a duplicate.
    child.transform().SetParent(&transform(), false);
    auto& source = child.AddComponent<engine::AudioSource>();
    source.loop = true;
    source.playOnAwake = false;
    source.spatialBlend = 0.f;
    return source;
}

void SoundManager::Awake() {
    if (!ambientSource) ambientSource = &CreateSource("ambientGO");
    if (!combatSource) combatSource = &CreateSource("combatGO");
    if (!dangerThemeSource) dangerThemeSource = &CreateSource("dangerGO");
    if (Ins && Ins.get() != this) {
        // Must precede the destruction, because it reads this object's themes. The return keeps
        // the code below from touching a destroyed object or replacing Ins.
        HandOverTo(*Ins);
        world().DestroyImmediate(gameObject());
        return;
    }
    GlobalDataPreferences::Load();
    ambientSource->clip = Theme(ambientTheme, ambientThemeFinished);
    combatSource->clip = Theme(combatTheme, combatThemeFinished);
    combatSource->volume = 0.f;
    dangerThemeSource->volume = 0.f;
    listenerVolume = 0.f;
    // The listener starts silent and isFadingIn lets Update raise it.
    engine::AudioListener::SetVolume(0.f);
    isInCombat = false;
    isFadingIn = true;
    isChangingScene = false;
    Ins = this;
    world().DontDestroyOnLoad(gameObject());
    engine::Log::Info("Don't destroy on load added to: " + gameObject().name);
}

void SoundManager::HandOverTo(SoundManager& survivor) const {
    // The survivor's own flag, set before this load, decides whether its music plays on. Its
    // themes are replaced but its sources keep their clips, which FadeOutLastSceneTheme swaps
    // later.
    if (!survivor.keepThemeOnNextScene) {
        survivor.ambientTheme = Theme(ambientTheme, ambientThemeFinished);
        survivor.combatTheme = Theme(combatTheme, combatThemeFinished);
        survivor.isChangingScene = true;
        survivor.isInCombat = false;
        survivor.playDangerTheme = false;
    }
    // Overwritten only after the test above; the new scene's value governs the load after this
    // one.
    survivor.keepThemeOnNextScene = keepThemeOnNextScene;
    if (survivor.ambientSource) survivor.ambientSource->mute = false;
    if (survivor.combatSource) survivor.combatSource->mute = false;
    engine::Log::Info("Unmutting SoundManager.");
}

void SoundManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void SoundManager::Update() {
    // Real time: the unscaled frame time, so the music fades on while the game is paused.
    const float dt = engine::Time::unscaledDeltaTime;
    if (isFadingIn) FadeInListener(dt);
    // The order is the priority: mute beats a scene change, which beats combat, then danger, with
    // ambient as the default. A scene change interrupted by muting stays pending and resumes once
    // unmuted.
    if (isMuted)
        FadeOutAllThemes(dt);
    else if (isChangingScene)
        FadeOutLastSceneTheme(dt);
    else if (isInCombat)
        FadeToCombatTheme(dt);
    else if (playDangerTheme)
        FadeToDangerTheme(dt);
    else
        FadeToAmbientTheme(dt);
}

void SoundManager::Apply() {
    SetVolume(ambientSource, ambientVolume);
    SetVolume(combatSource, combatVolume);
    SetVolume(dangerThemeSource, dangerVolume);
}

void SoundManager::FadeInListener(float dt) {
    // At a speed of 0.5 the listener goes from 0 to full volume in two seconds, after which the
    // flag ends the fade.
    listenerVolume = std::clamp(listenerVolume + listenerFadeInSpeed * dt, 0.f, 1.f);
    if (listenerVolume >= 1.f) isFadingIn = false;
    if (listenerVolume > 0.f) engine::AudioListener::SetVolume(listenerVolume);
}

void SoundManager::FadeOutAllThemes(float dt) {
    // Half a unit per second takes a full volume to 0 in two seconds. The sources are not stopped,
    // so they play on silently.
    ambientVolume = std::clamp(ambientVolume - 0.5f * dt, 0.f, 1.f);
    combatVolume = std::clamp(combatVolume - 0.5f * dt, 0.f, 1.f);
    dangerVolume = std::clamp(dangerVolume - 0.5f * dt, 0.f, 1.f);
    Apply();
}

void SoundManager::FadeOutLastSceneTheme(float dt) {
    // Ambient and combat are left unclamped, because falling below 0 is the sign that they are
    // done. From 0.6 and 0, combat passes 0 at once, but the swap waits about 1.2 seconds for
    // ambient. Danger has no part in that test.
    ambientVolume -= 0.5f * dt;
    combatVolume -= 0.5f * dt;
    dangerVolume = std::max(dangerVolume - 0.5f * dt, 0.f);
    Apply();
    if (ambientVolume >= 0.f || combatVolume >= 0.f) return;
    isChangingScene = false;
    // Clears the negative leftovers, so the next fade-in starts from exactly 0.
    ambientVolume = combatVolume = dangerVolume = 0.f;
    Apply();
    // A playing source keeps its clip: stopped, the fades below start the new theme.
    if (ambientSource) {
        ambientSource->Stop();
        ambientSource->clip = ambientTheme;
    }
    if (combatSource) {
        combatSource->Stop();
        combatSource->clip = combatTheme;
    }
    if (dangerThemeSource) dangerThemeSource->Stop();
}

void SoundManager::FadeToCombatTheme(float dt) {
    Fade(ambientVolume, -ambientFadeOutSpeed * dt, ambientMaxVolume, ambientSource);
    Fade(combatVolume, combatFadeInSpeed * dt, combatMaxVolume, combatSource);
    Fade(dangerVolume, -dangerFadeOutSpeed * dt, dangerMaxVolume, dangerThemeSource);
    Apply();
    // Started after Apply, so the source begins at its faded volume and not at an older one. The
    // same order holds in the two fades below.
    PlayIfSilent(combatSource);
}

void SoundManager::FadeToDangerTheme(float dt) {
    Fade(ambientVolume, -ambientFadeOutSpeed * dt, ambientMaxVolume, ambientSource);
    Fade(combatVolume, -combatFadeOutSpeed * dt, combatMaxVolume, combatSource);
    // With a speed of 0.5 and a ceiling of 0.8, danger needs 1.6 seconds from silence.
    Fade(dangerVolume, dangerFadeInSpeed * dt, dangerMaxVolume, dangerThemeSource);
    Apply();
    PlayIfSilent(dangerThemeSource);
}

void SoundManager::FadeToAmbientTheme(float dt) {
    Fade(ambientVolume, ambientFadeInSpeed * dt, ambientMaxVolume, ambientSource);
    Fade(combatVolume, -combatFadeOutSpeed * dt, combatMaxVolume, combatSource);
    Fade(dangerVolume, -dangerFadeOutSpeed * dt, dangerMaxVolume, dangerThemeSource);
    Apply();
    // Also starts the new level's ambient clip, since FadeOutLastSceneTheme leaves the source
    // stopped.
    PlayIfSilent(ambientSource);
}

}  // namespace game
