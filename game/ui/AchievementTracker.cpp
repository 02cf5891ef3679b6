/*
 * Judges the values reported for achievements against a catalogue loaded on first use. Report
 * looks up the definition and its state by name, tells progress when a new step is reached, and
 * unlocks once the condition holds. Definitions sit in a vector, with an index by name and a map
 * of states beside it; OnDataReady rebuilds all three together. Once an achievement is unlocked,
 * further reports for it do nothing.
 */
#include "game/ui/AchievementTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <typeindex>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"

namespace game {

REGISTER_COMPONENT(AchievementTracker, );

namespace {

std::invalid_argument NoSuchAchievement(const std::string& name) {
    return std::invalid_argument("The identifier " + name + " has no matching achievement");
}

// How many whole steps of `size` the value holds; none for a step size that is not positive and finite.
std::optional<int> ProgressStep(double value, double size) {
    // Written as a negated comparison so that a NaN size is refused as well.
    if (!(size > 0.0) || !std::isfinite(size) || !std::isfinite(value)) return std::nullopt;
    // Rounds towards minus infinity: with a size of 2.5, a value of 7 is in step 2 and a value of
    // -1 in step -1.
    const double steps = std::floor(value / size);
    // The limits are applied before the cast, since converting a double outside the range of int
    // is undefined.
    if (steps >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (steps <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(steps);
}

double AsNumber(const AchievementTracker::StatValue& v) {
    return std::visit([](auto x) { return double(x); }, v);
}

}  // namespace

AchievementTracker& AchievementTracker::Ins() {
    if (!ins_) {
        engine::World* world = engine::World::Current();
        if (!world) throw std::logic_error("The achievement tracker needs a running world");
        engine::SceneObject& obj = world->Create("AchievementTracker");
        // Keeps the unlocks and progress when another scene is loaded.
        world->DontDestroyOnLoad(obj);
        ins_ = &obj.AddComponent<AchievementTracker>();
    }
    return *ins_;
}

void AchievementTracker::OnDataReady() {
    // Set before loading, so a missing resource is not looked for again on each access.
    loaded_ = true;
    catalogue_ = {};
    byName_.clear();
    // Loading again forgets the unlocks and progress made so far.
    states_.clear();
    auto asset = std::dynamic_pointer_cast<engine::TextAsset>(
        engine::Resources::TryLoad(kResourceName, std::type_index(typeid(engine::TextAsset))));
    if (!asset) {
        engine::Log::Warning("The achievement tracker found no resource \"" + std::string(kResourceName) +
                             "\": it knows no achievements");
        return;
    }
    catalogue_ = AchievementDefinitions::Parse(asset->text, "the resource " + std::string(kResourceName));
    for (size_t i = 0; i < catalogue_.definitions.size(); ++i) {
        const AchievementDefinition& d = catalogue_.definitions[i];
        byName_[d.name] = i;
        states_[d.name] = AchievementState{false, d.hidden, 0};
    }
}

void AchievementTracker::LoadIfNeeded() {
    if (!loaded_) OnDataReady();
}

const std::vector<AchievementDefinition>& AchievementTracker::GetDefinitions() {
    LoadIfNeeded();
    return catalogue_.definitions;
}

// The pointers lead into catalogue_ and states_, so they hold only until the next OnDataReady.
std::pair<const AchievementDefinition*, AchievementState*> AchievementTracker::Find(const std::string& name) {
    LoadIfNeeded();
    auto it = byName_.find(name);
    if (it == byName_.end()) return {nullptr, nullptr};
    // Each name in byName_ also has a state, so this lookup adds no entry.
    return {&catalogue_.definitions[it->second], &states_[name]};
}

const AchievementState* AchievementTracker::State(const std::string& name) {
    return Find(name).second;
}

void AchievementTracker::Unlock(const std::string& name) {
    auto [definition, state] = Find(name);
    if (!state) throw NoSuchAchievement(name);
    state->unlocked = true;
    state->hidden = false;
}

void AchievementTracker::Report(const std::string& name, StatValue value) {
    auto [found, state] = Find(name);
    if (!state) throw NoSuchAchievement(name);
    if (state->unlocked) return;
    // A copy: the handlers may reload the catalogue.
    const AchievementDefinition definition = *found;
    const double number = AsNumber(value);
    switch (definition.type) {
        case AchievementDefinition::Integer: {
            // Clamped because a float stat can lie outside the range of int: 3e9 becomes the
            // largest int.
            const int current = int(std::clamp(number, double(std::numeric_limits<int>::min()),
                                               double(std::numeric_limits<int>::max())));
            if (auto step = ProgressStep(current, definition.progressChangeSize)) {
                // One report raises at most one progress event, for the highest multiple reached:
                // with a size of 10, going from 5 to 47 tells 40 and skips 10, 20 and 30.
                if (state->progressStep < *step)
                    OnIntProgress.Raise(definition, current,
                                        int(definition.progressChangeSize * float(*step)));
                // Follows the value down too: after a fall from 31 to 12 the step is 1, so a later
                // 25 tells 20 again.
                state->progressStep = *step;
            }
            if (current < definition.conditionIntValue) return;
            break;
        }
        case AchievementDefinition::FloatingPoint: {
            const float current = float(number);
            if (auto step = ProgressStep(current, definition.progressChangeSize)) {
                if (state->progressStep < *step)
                    OnFloatProgress.Raise(definition, current, definition.progressChangeSize * float(*step));
                state->progressStep = *step;
            }
            // Progress has been told by now, so a value that also unlocks raises the progress
            // event first.
            if (current < definition.conditionFloatValue) return;
            break;
        }
        case AchievementDefinition::Boolean:
            // Any number other than 0 counts as true; with a conditionBoolValue of false, a report
            // of 0 unlocks.
            if ((number != 0.0) != definition.conditionBoolValue) return;
            break;
        default:
            return;
    }
    // The handlers run before the state changes, so State still shows the achievement as locked to
    // them.
    if (OnAchievementUnlocked.HasHandlers()) OnAchievementUnlocked.Raise(definition);
    // Found again: a handler may have reloaded the catalogue.
    if (AchievementState* now = Find(name).second) {
        now->unlocked = true;
        now->hidden = false;
    }
}

}  // namespace game
