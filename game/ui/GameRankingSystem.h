#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/GUIText.h"

namespace game {

// The end-of-game ranking: the run's difficulty, counters and play time with zero to two stars each and a row
// of ten stars; any key, button or touch then fades out and returns to the main menu.
class GameRankingSystem : public engine::Component {
  public:
    static constexpr const char* kMenuScene = "MainMenu";
    static constexpr int kMaxStars = 10;

    engine::Ref<engine::GUIText> rankingText;  // the values column
    engine::Ref<engine::SceneObject> continuePrompt;
    float promptDelay = 3.f;  // seconds before a press is taken

    bool isReady() const { return isReady_; }
    int stars() const { return stars_; }

    // The ratings, 0 to 2 stars each.
    static int DifficultyStars(int difficulty);
    static int HealItemStars(int used);
    static int AdrenalineStars(int used);
    static int SavesStars(int saves);
    static int PlayTimeStars(int minutesPart);
    static std::string Marker(int stars);
    // "Hh Mm Ss" of whole seconds (hours modulo a day); negative or non-finite times count as 0.
    static std::string PlayTimeText(float seconds, int* minutesPart = nullptr);

    // Writes the values column from the data manager's counters and the stored play time; returns the stars.
    int ComputeRanking();

    void Start() override;
    void Update() override;

  private:
    engine::Routine WaitForDataRoutine();
    engine::Routine ReturnToMenuRoutine();

    bool isReady_ = false;
    int stars_ = 0;
};

}  // namespace game
