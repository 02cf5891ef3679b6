#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/io/ObjectTemplate.h"
#include "game/core/LocalizedTextObject.h"

namespace engine {
class SceneObject;
}

namespace game {

class VideoCut;
struct EntityStateData;

// One inventory item an interactive entity needs. Its own entity-store record ("<entity>_<index>") remembers
// that it was used.
class InteractiveEntityItem {
  public:
    std::string itemDatabaseName = "Item Database Name";
    std::vector<LocalizedTextObject> itemMessagesSuccessLocalized{
        LocalizedTextObject("Using the [339966]item[-]..."), LocalizedTextObject("It works!")};
    std::shared_ptr<engine::AudioClip> itemSuccessSound;
    std::shared_ptr<engine::ObjectTemplate> itemPrefabToPlugIn;  // created when used, and at load once used
    engine::Ref<engine::SceneObject> itemParentToAttach;         // the entity when none
    engine::Ref<VideoCut> interactiveCutToLaunch;

    // Takes its record (made when missing); a used item shows its plug-in again.
    void Init(const std::string& name, engine::SceneObject* parent);
    bool IsSolved() const;
    void Solve();

    const std::string& entityName() const { return entityName_; }

    static void Reflect(engine::FieldList<InteractiveEntityItem>& f);

  private:
    void PlugIn();

    std::string entityName_ = "area_section_room_itemID";
    std::shared_ptr<EntityStateData> entityState_;
    engine::Ref<engine::SceneObject> parentTransform_;
    bool isSolved_ = false;
};

}  // namespace game
