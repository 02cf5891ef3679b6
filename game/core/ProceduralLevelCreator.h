#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/io/TextAsset.h"

namespace game {

// Walks a sectioned level description ("[FLOORS]", "[WALLS]", "[SPAWNERS]", "[TRAPS]", each closed by
// "[END]") once the event hub is ready. It builds nothing.
class ProceduralLevelCreator : public engine::Component {
  public:
    std::shared_ptr<engine::TextAsset> levelDescription;
    int generatedLevels = 0;  // how many times GenerateLevel ran

    void GenerateLevel(int level);

    void Start() override;

  private:
    void OnDataReady();
};

// Placed beside the creator in the level; it does nothing.
class ProceduralLevelCreatorLoader : public engine::Component {};

}  // namespace game
