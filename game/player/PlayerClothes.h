#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class ConsoleCommandArgs;

enum class ZavuClothes { Inspector = 0, Alternate = 1, Hospital = 2 };

// Shows one of the character's three outfits by switching parts of its model, keeps the current and the
// previous outfit in the save, and swaps in alternative hair and body materials where the level asks.
class PlayerClothes : public engine::Component {
  public:
    PlayerClothes();
    ~PlayerClothes() override;  // out of line: the handles below are to declared-only types

    static constexpr int kPartCount = 13;

    ZavuClothes currentClothes = ZavuClothes::Inspector;
    std::vector<engine::Ref<engine::Renderer>> clothesRenderers;
    std::shared_ptr<engine::Material> altHairTipMaterial;
    std::shared_ptr<engine::Material> altHairMaterial;
    std::shared_ptr<engine::Material> altBodyMaterial;
    std::vector<engine::Ref<engine::SceneObject>> clothesParts;  // parts 1 to 13; 2 and 3 stay as they are

    void ChangeZavuClothes(ZavuClothes outfit);
    // Sets the parts of the outfit; a value outside the three outfits changes nothing.
    void ApplyClothes(ZavuClothes outfit);
    void LoadClothes();
    std::string ClothesCommand(const ConsoleCommandArgs& args);
    engine::Routine AltMaterialsRoutine();

    void Start() override;

  private:
    void SwapMaterials();
};

}  // namespace game
