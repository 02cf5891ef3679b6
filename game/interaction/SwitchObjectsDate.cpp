/*
 * Waits for the data manager, then compares the device's local date with the listed dates once and
 * switches two object lists if it matches. Start and OnEnable both lead to ApplyDateSwitch, whose
 * two flags let only the first call after OnDataReady through.
 */
#include "game/interaction/SwitchObjectsDate.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "game/interaction/InteractionActions.h"

namespace game {

REGISTER_COMPONENT(SwitchObjectsDate, .Field("dates", &SwitchObjectsDate::dates)
                                          .Field("enableOnDate", &SwitchObjectsDate::enableOnDate)
                                          .Field("disableOnDate", &SwitchObjectsDate::disableOnDate));

namespace {

// "Name is enabling: A B " for the objects of a list that exist; nothing for an empty list.
void LogSwitched(const std::string& owner, const char* what,
                 const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    // An empty list logs nothing, but a non-empty list whose references are all unset still logs
    // the bare prefix.
    if (objects.empty()) return;
    std::string line = owner + what;
    for (const auto& o : objects)
        if (o) line += o->name + " ";
    engine::Log::Info(line);
}

}  // namespace

void SwitchObjectsDate::Start() {
    ready_.OnDataManager(*this, &SwitchObjectsDate::OnDataReady);
}

void SwitchObjectsDate::OnDataReady() {
    ready_.Finish(*this, &SwitchObjectsDate::OnDataReady);
    ready = true;
    ApplyDateSwitch();
}

void SwitchObjectsDate::OnEnable() {
    ApplyDateSwitch();
}

// Month and day are tested separately: with the entries 12:{31} and 1:{1}, 1 December matches too,
// as 12 comes from the first and 1 from the second.
bool SwitchObjectsDate::IsToday() const {
    const engine::CalendarDate today = engine::Platform::LocalDate();
    const bool month = std::any_of(dates.begin(), dates.end(),
                                   [&](const SwitchObjectsDateData& d) { return d.Month == today.month; });
    const bool day = std::any_of(dates.begin(), dates.end(), [&](const SwitchObjectsDateData& d) {
        return std::find(d.Days.begin(), d.Days.end(), today.day) != d.Days.end();
    });
    return month && day;
}

void SwitchObjectsDate::ApplyDateSwitch() {
    if (!ready || applied) return;
    // Set before the date test, so a day that does not match also uses up the single attempt, and
    // a level running past midnight is not switched later.
    applied = true;
    if (!IsToday()) return;
    InteractionActions::SetActive(enableOnDate, true);
    // Runs after the enabling, so an object in both lists ends up disabled.
    InteractionActions::SetActive(disableOnDate, false);
    LogSwitched(gameObject().name, " is enabling: ", enableOnDate);
    LogSwitched(gameObject().name, " is disabling: ", disableOnDate);
}

}  // namespace game
