#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UILabel;
}

namespace game {

// One entry of the notes page: shows its note's title and opens the note over the list.
class DynamicHudNotesMenuNote : public engine::Component {
  public:
    engine::Ref<engine::UILabel> entryLabel;
    engine::Ref<engine::UILabel> noteTitleLabel;
    engine::Ref<engine::UILabel> noteTextLabel;
    std::vector<engine::Ref<engine::SceneObject>> showOnOpen;
    std::vector<engine::Ref<engine::SceneObject>> hideOnOpen;
    std::string noteTitle;
    std::string noteText;

    // Shows the note's view with its title and text (line breaks written as backslash n expanded).
    void OpenNote();

    void OnEnable() override;
};

}  // namespace game
