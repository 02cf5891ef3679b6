/*
 * Shortens the credits by one page when the finished key exists.
 */
#include "game/cutscenes/EndCreditsUnlockMessageCheck.h"

#include "engine/core/Registry.h"
#include "game/cutscenes/AnimatedCredits.h"
#include "game/util/GlobalDataPreferences.h"
#include "game/util/PreferenceKeys.h"

namespace game {

REGISTER_COMPONENT(EndCreditsUnlockMessageCheck, .Field("credits", &EndCreditsUnlockMessageCheck::credits));

void EndCreditsUnlockMessageCheck::Awake() {
    // At least three pages are needed, so two or more remain.
    if (!credits || credits->texts.size() <= 2 || !GlobalDataPreferences::HasKey(keys::kFinished)) return;
    credits->texts.pop_back();
    // The page that is now last must carry the ending mark.
    credits->texts.back().isEndingText = true;
}

}  // namespace game
