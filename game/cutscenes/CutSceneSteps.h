#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace game {

// The object lists a cut scene switches: before it plays (at set-up of an unplayed cut), when it plays, and
// after it (also at set-up of a played one). Missing entries are skipped. A cut derives from this and adds
// the fields with .With(CutObjectLists::Fields<T>).
struct CutObjectLists {
    std::vector<engine::Ref<engine::SceneObject>> disableBeforeCut;
    std::vector<engine::Ref<engine::SceneObject>> enableBeforeCut;
    std::vector<engine::Ref<engine::SceneObject>> enableOnCut;
    std::vector<engine::Ref<engine::SceneObject>> disableOnCut;
    std::vector<engine::Ref<engine::SceneObject>> enableAfterCut;
    std::vector<engine::Ref<engine::SceneObject>> disableAfterCut;

    void SwitchBeforeCut() const;
    void SwitchOnCut() const;
    void SwitchAfterCut() const;

    template <class T>
    static void Fields(engine::Registry::Builder<T>& b) {
        using Objects = std::vector<engine::Ref<engine::SceneObject>>;
        b.template Field<Objects>("disableBeforeCut", &T::disableBeforeCut)
            .template Field<Objects>("enableBeforeCut", &T::enableBeforeCut)
            .template Field<Objects>("enableOnCut", &T::enableOnCut)
            .template Field<Objects>("disableOnCut", &T::disableOnCut)
            .template Field<Objects>("enableAfterCut", &T::enableAfterCut)
            .template Field<Objects>("disableAfterCut", &T::disableAfterCut);
    }
};

// Steps the video and real-time cut scenes share.
class CutSceneSteps {
  public:
    // Leaves the level for the named scene: the saved camera place and arrival door are cleared, so the
    // next scene starts at its own start, and the loading text shows until it is up.
    static void LoadNextScene(engine::World& world, const std::string& sceneName);
};

}  // namespace game
