#pragma once
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/ui/AchievementDefinitions.h"

namespace game {

template <class T>
class AchievementStat;

// What the tracker keeps of one achievement.
struct AchievementState {
    bool unlocked = false;
    bool hidden = false;
    int progressStep = 0;  // the last progress step told
};

// A catalogue of achievements read from the resource "achievements", apart from the game's own achievements:
// the stats report their values here, and the tracker tells progress each time a value passes another
// multiple of the definition's progressChangeSize, and unlocks when the value meets the condition. It lives
// on a persistent object of the running world, made on first use.
class AchievementTracker : public engine::Component {
  public:
    using StatValue = std::variant<bool, int, float>;

    static inline const char* kResourceName = "achievements";

    engine::Event<const AchievementDefinition&> OnAchievementUnlocked;
    // The definition, the value, and the multiple of progressChangeSize it passed.
    engine::Event<const AchievementDefinition&, int, int> OnIntProgress;
    engine::Event<const AchievementDefinition&, float, float> OnFloatProgress;

    // The tracker of the running world (made when there is none).
    static AchievementTracker& Ins();

    // Reads the catalogue and starts every achievement locked, hidden as its definition says. A missing
    // resource gives an empty catalogue, logged once.
    void OnDataReady();
    const std::vector<AchievementDefinition>& GetDefinitions();
    // Unlocks without telling anyone. Throws std::invalid_argument for a name not in the catalogue.
    void Unlock(const std::string& name);
    // Judges a stat's new value. Throws std::invalid_argument for a name not in the catalogue.
    template <class T>
    void ReportProgress(const AchievementStat<T>& stat) {
        Report(stat.name(), StatValue(stat.Value()));
    }
    void Report(const std::string& name, StatValue value);

    // Null for a name not in the catalogue.
    const AchievementState* State(const std::string& name);

  private:
    void LoadIfNeeded();
    std::pair<const AchievementDefinition*, AchievementState*> Find(const std::string& name);

    static inline engine::Ref<AchievementTracker> ins_;
    bool loaded_ = false;
    AchievementDefinitions catalogue_;
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_map<std::string, AchievementState> states_;
};

}  // namespace game
