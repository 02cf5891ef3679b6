/*
 * Chooses the time scale anew on each update from the pause and slow-motion state, so a scale set
 * elsewhere lasts only until the next update. Start waits for the data manager, and OnDataReady
 * then applies the normal scale, starts the title and announces readiness. The timed effects run
 * as routines that share counters with ApplyTimeScale.
 */
#include "game/core/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/InteractionTexts.h"
#include "game/util/NumberText.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(LevelManager, .Field("levelTitle", &LevelManager::levelTitle)
                                     .Field("normalTimeScale", &LevelManager::normalTimeScale)
                                     .Field("slowTimeScale", &LevelManager::slowTimeScale)
                                     .Field("pauseTimeScale", &LevelManager::pauseTimeScale)
                                     .Field("useAltPlayerMaterials", &LevelManager::useAltPlayerMaterials)
                                     .Message("SlowMotionStart", &LevelManager::SlowMotionStart)
                                     .Message("PauseTheGameTimed", &LevelManager::PauseTheGameTimed));

void LevelManager::Awake() {
    Ins = this;
}

void LevelManager::OnApplicationQuit() {
    if (Ins == this) Ins.reset();
}

void LevelManager::Start() {
    if (!GameDataManager::Ins) {
        engine::Log::Warning(
            "LevelManager found no GameDataManager in the scene; it keeps the time scale but will "
            "not become ready.");
        return;
    }
    // Covers both start-up orders: data that is already loaded is handled at once, otherwise the
    // event brings the call later.
    if (GameDataManager::Ins->IsReady())
        OnDataReady();
    else
        GameDataManager::OnReady.Add(this, &LevelManager::OnDataReady);
}

void LevelManager::OnDataReady() {
    // Unsubscribing first keeps a later raise from showing the title again.
    GameDataManager::OnReady.Remove(this, &LevelManager::OnDataReady);
    engine::Time::SetTimeScale(normalTimeScale);
    engine::Log::Info("LevelManager changed TimeScale to: " + text::FormatFloat(normalTimeScale));
    StartRoutine(ShowLevelTitle(levelTitle.LocalizedText(), 5.f));
    if (GameDataManager::Ins && GameDataManager::Ins->HasKey(keys::kNewGamePlus))
        engine::Log::Info("Game Mode: New Game Plus");
    // Set before the event, so a listener that asks isReady() gets true.
    isReady_ = true;
    OnReady.Raise();
}

void LevelManager::Update() {
    ApplyTimeScale();
}

void LevelManager::ApplyTimeScale() {
    if (isPaused || timedPauses_ > 0)
        engine::Time::SetTimeScale(pauseTimeScale);
    else if (isSlowed)
        engine::Time::SetTimeScale(slowTimeScale);
    else
        engine::Time::SetTimeScale(normalTimeScale);
}

// The text is held by value because the routine outlives the call that started it. The hub and
// label are checked again after the wait, as either may have gone meanwhile.
engine::Routine LevelManager::ShowLevelTitle(std::string text, float seconds) {
    if (GameEventManager::Ins && GameEventManager::Ins->levelTitleLabel)
        GameEventManager::Ins->levelTitleLabel->text = ExpandLineBreaks(text);
    co_await engine::Seconds{seconds};
    if (GameEventManager::Ins && GameEventManager::Ins->levelTitleLabel)
        GameEventManager::Ins->levelTitleLabel->text.clear();
}

void LevelManager::SlowMotionStart(float seconds) {
    StartRoutine(SlowMotionRoutine(seconds));
}

void LevelManager::PauseTheGameTimed(float seconds) {
    StartRoutine(PauseRoutine(seconds));
}

namespace {
// Counts a running timed effect while it lives; the last one to end, or to be stopped, runs `onLast`.
template <class F>
class TimedEffect {
  public:
    // With two overlapping effects the count goes 1, 2, then 1 when the first ends, and onLast
    // runs only when the second brings it to 0.
    TimedEffect(int& running, F onLast) : running_(running), onLast_(onLast) { ++running_; }
    ~TimedEffect() {
        if (--running_ == 0) onLast_();
    }
    // A copy would lower the count a second time without having raised it.
    TimedEffect(const TimedEffect&) = delete;
    TimedEffect& operator=(const TimedEffect&) = delete;

  private:
    int& running_;
    F onLast_;
};
}  // namespace

engine::Routine LevelManager::SlowMotionRoutine(float seconds) {
    TimedEffect effect(slowMotions_, [this] { normalTimeScale = 1.f; });
    normalTimeScale = 0.3f;
    co_await engine::Seconds{seconds};
}

engine::Routine LevelManager::PauseRoutine(float seconds) {
    // A message or menu pause that is still on keeps the pause scale at the end.
    TimedEffect effect(timedPauses_, [this] { ApplyTimeScale(); });
    engine::Time::SetTimeScale(pauseTimeScale);
    // The wait runs on scaled time, so it is shortened by the same factor: 3 seconds at a scale of
    // 0.00001 become 0.00003 scaled seconds, which take about 3 real ones.
    co_await engine::Seconds{seconds * pauseTimeScale};
}

}  // namespace game
