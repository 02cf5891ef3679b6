/*
 * Sets the screen size from a stored width, height and scale, at start and again after each scene
 * load. The build index of the loaded scene picks the full or the scaled size before it is
 * applied. With no stored height, the current size is recorded, and later calls compute from that
 * record. Awake subscribes to the scene event and OnDestroy removes the same pair of object and
 * method.
 */
#include "game/core/GameQuality.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "game/core/GameplayScenes.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/NumberText.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(GameQuality, );

namespace {

constexpr float kDefaultScale = 0.5f;
constexpr double kMaxScreenSide = 16384;  // pixels

}  // namespace

void GameQuality::Awake() {
    world().scenes().sceneLoaded.Add(this, &GameQuality::OnSceneLoaded);
}

void GameQuality::OnDestroy() {
    world().scenes().sceneLoaded.Remove(this, &GameQuality::OnSceneLoaded);
}

void GameQuality::Start() {
    engine::Log::Info("Runtime platform: " + engine::Platform::name());
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    engine::Screen::SetFullScreen(true);
    ApplyScreenResolution();
}

void GameQuality::OnSceneLoaded(const engine::Scene& scene) {
    isFullResolution = scene.buildIndex < kFirstGameplayScene;
    ApplyScreenResolution();
}

void GameQuality::ApplyScreenResolution() {
    int width = engine::Screen::width();
    int height = engine::Screen::height();
    bool stored = false;
    if (GlobalDataPreferences::HasKey(keys::kScreenHeight)) {
        const float usable = StoredScreenScale();
        // A missing, out-of-range or NaN scale is replaced in the preferences by the usable one,
        // so the next call finds a valid value and does not warn again. NaN equals nothing, hence
        // the negated == here.
        if (!GlobalDataPreferences::HasKey(keys::kScreenScale) ||
            !(GlobalDataPreferences::GetFloat(keys::kScreenScale) == usable)) {
            GlobalDataPreferences::SetFloat(keys::kScreenScale, usable);
            stored = true;
        }
        const double scale = isFullResolution ? 1.0 : usable;
        // Scaling starts from the stored size, not the current screen, so repeated scene loads do
        // not shrink it further: 1920 x 1080 at 0.5 gives 960 x 540 each time.
        const double w = GlobalDataPreferences::GetFloat(keys::kScreenWidth) * scale;
        const double h = GlobalDataPreferences::GetFloat(keys::kScreenHeight) * scale;
        // The range is checked before the casts, since converting an out-of-range double to int is
        // undefined. NaN fails the comparisons and so keeps the current size.
        if (w >= 1 && w <= kMaxScreenSide && h >= 1 && h <= kMaxScreenSide) {
            width = static_cast<int>(w);
            height = static_cast<int>(h);
        } else {
            engine::Log::Warning("The stored screen size and scale give " + text::FormatFloat(float(w)) +
                                 " x " + text::FormatFloat(float(h)) + ", no usable screen; keeping " +
                                 std::to_string(width) + " x " + std::to_string(height));
        }
    } else {
        GlobalDataPreferences::SetFloat(keys::kScreenWidth, static_cast<float>(width));
        GlobalDataPreferences::SetFloat(keys::kScreenHeight, static_cast<float>(height));
        stored = true;
    }
    if (stored) GlobalDataPreferences::Flush();
    engine::Screen::SetResolution(width, height, true);
    engine::Log::Info("Screen Resolution is: " + std::to_string(engine::Screen::width()) + "/" +
                      std::to_string(engine::Screen::height()));
}

float GameQuality::StoredScreenScale() {
    constexpr float kLargest = 10.f;
    if (!GlobalDataPreferences::HasKey(keys::kScreenScale)) return kDefaultScale;
    const float scale = GlobalDataPreferences::GetFloat(keys::kScreenScale);
    if (scale > 0.f && scale <= kLargest) return scale;
    engine::Log::Warning("The stored \"ScreenScale\" " + text::FormatFloat(scale) +
                         " is not above 0 and at most " + text::FormatFloat(kLargest) + "; using " +
                         text::FormatFloat(kDefaultScale));
    return kDefaultScale;
}

}  // namespace game
