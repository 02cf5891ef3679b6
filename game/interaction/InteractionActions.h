#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "game/core/AchievementData.h"
#include "game/core/AlertInfo.h"

namespace engine {
class AudioClip;
class AudioSource;
class Component;
class Renderer;
class SceneObject;
class Texture;
class Transform;
class UITexture;
class World;
}  // namespace engine

namespace game {

struct InteractionNoteData;

// The small actions every interactive object shares once it has been used.
class InteractionActions {
  public:
    // The golden highlight of an unused object off: "_GoldenShineMode" 0 on every material of every renderer.
    static void HighlightOff(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    // The same highlight on ("_GoldenShineMode" 1), as a New Game Plus run shows it.
    static void HighlightOn(const std::vector<engine::Ref<engine::Renderer>>& renderers);
    // Activates or deactivates every listed object; missing entries are skipped.
    static void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool active);
    // Adds the note under the object's name when its title in the current language is not empty.
    static void AddNote(const engine::SceneObject& object, const InteractionNoteData& note);
    // Advances every achievement of the first list in order, then fails those of the second.
    static void UpdateAchievements(const std::vector<AchievementData>& toUpdate,
                                   const std::vector<AchievementData>& toFail);
    // "AlertMe" to every existing object, with the sender's position and a radius of 100000.
    static void AlertObjects(const std::vector<engine::Ref<engine::Transform>>& objects,
                             const engine::Vec3& senderPosition);
    // A source for the component's own clips: not playing on awake, priority drawn from 8 to 15.
    static void PrepareAudioSource(engine::AudioSource& source);
    // While the source plays, its pitch is the time scale; call every frame.
    static void PitchFollowsTimeScale(engine::AudioSource& source);

    // Plays the clip once on the object's audio source, when both exist.
    static void PlayOnce(const engine::SceneObject& object, const std::shared_ptr<engine::AudioClip>& clip);
    // The per-save ranking counter under `key`: 1 the first time, then one more each time.
    static void CountForRanking(const std::string& key);
    // A picture on the HUD: a new object on layer "GUI" with a white texture widget of size x size, shown.
    static engine::SceneObject& CreatePicture(engine::World& world, const std::string& name,
                                              std::shared_ptr<engine::Texture> texture, int size);
    // A new, empty object on layer "GUI" for pictures.
    static engine::SceneObject& CreateGuiObject(engine::World& world, const std::string& name);
    // A texture widget on the object, tinted, at a depth, of a size in widget units.
    static engine::UITexture& AddPictureWidget(engine::SceneObject& object,
                                               std::shared_ptr<engine::Texture> texture,
                                               const engine::Color& color, int depth, int width, int height);
    // A tinted backdrop widget twice the screen's size in pixels.
    static engine::UITexture& AddBackdropWidget(engine::SceneObject& object,
                                                std::shared_ptr<engine::Texture> texture,
                                                const engine::Color& color, int depth);
    // A new 2 x 2 opaque white texture, for backdrops.
    static std::shared_ptr<engine::Texture> WhiteTexture();

    // Whether an interaction must be refused for the dark: the object needs the flashlight and it is off.
    // A level without a flashlight never refuses.
    static bool FlashlightNeeded(bool needsFlashlight);
    // The darkness message until the player's press, the owner's busy flag set meanwhile.
    static engine::Routine FlashlightNeededRoutine(engine::Component& owner, bool& isBusy);

    // An item used where it does nothing: the hub's item-use error sound and text (the title in the item
    // colour) until the player's press; an item the database does not hold is only warned about, and the
    // press still awaited.
    static engine::Routine ItemUseErrorUntilPress(std::string itemName, std::string itemTitle);

    static constexpr float kAlertRadius = AlertInfo::kLevelWide;
};

}  // namespace game
