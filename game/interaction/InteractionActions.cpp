/*
 * Carries out the effects of a used object as static calls that keep no state of their own and
 * reach the event hub, achievements, save data and item database through their singletons. A
 * missing singleton skips the step that needs it. The picture helpers build on one another:
 * CreatePicture makes its object with CreateGuiObject and fills it with AddPictureWidget, which
 * AddBackdropWidget also uses. The two routines at the end hold an interaction open until the
 * player has dismissed a message.
 */
#include "game/interaction/InteractionActions.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/UIWidget.h"
#include "game/core/AchievementsManager.h"
#include "game/core/AlertInfo.h"
#include "game/core/GameDataManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/IM.h"
#include "game/interaction/InteractInput.h"
#include "game/interaction/InteractionNoteData.h"
#include "game/player/FlashlightBehavior.h"
#include "game/util/ObjectList.h"

namespace game {

namespace {

// Shared by both highlight calls. Empty renderer references and empty material slots are skipped,
// so a partly filled list still switches the rest.
void SetShine(const std::vector<engine::Ref<engine::Renderer>>& renderers, int mode) {
    for (const auto& r : renderers) {
        if (!r) continue;
        for (const auto& m : r->materials())
            if (m) m->SetInt("_GoldenShineMode", mode);
    }
}

}  // namespace

void InteractionActions::HighlightOff(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    SetShine(renderers, 0);
}

void InteractionActions::HighlightOn(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    SetShine(renderers, 1);
}

void InteractionActions::SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects,
                                   bool active) {
    SetObjectsActive(objects, active);
}

void InteractionActions::AddNote(const engine::SceneObject& object, const InteractionNoteData& note) {
    const std::string& title = note.noteTitleLocalized.LocalizedText();
    // An empty title marks an object that has no note, so most callers can pass their note data
    // unchecked.
    if (title.empty() || !GameEventManager::Ins) return;
    GameEventManager::Ins->AddNotesToInventory(object.name, title,
                                               note.noteDescriptionLocalized.LocalizedText());
}

void InteractionActions::UpdateAchievements(const std::vector<AchievementData>& toUpdate,
                                            const std::vector<AchievementData>& toFail) {
    auto* manager = AchievementsManager::Ins.get();
    if (!manager) return;
    // Updates run before failures, so an achievement named in both lists is advanced first and
    // then failed. The random index matters to updates alone.
    for (const auto& a : toUpdate)
        manager->UpdateAchievement(a.achievementId, a.randomIndex);
    for (const auto& a : toFail)
        manager->FailAchievement(a.achievementId);
}

void InteractionActions::AlertObjects(const std::vector<engine::Ref<engine::Transform>>& objects,
                                      const engine::Vec3& senderPosition) {
    for (const auto& o : objects)
        if (o) o->SendMessage("AlertMe", AlertInfo{senderPosition, kAlertRadius});
}

void InteractionActions::PrepareAudioSource(engine::AudioSource& source) {
    source.playOnAwake = false;
    // The integer range leaves out its upper bound, so 16 is never drawn.
    source.priority = engine::Random::Range(8, 16);
}

void InteractionActions::PitchFollowsTimeScale(engine::AudioSource& source) {
    // At a time scale of 0.5 the clip plays at half pitch. A source that is not playing keeps the
    // pitch it last had.
    if (source.isPlaying()) source.pitch = engine::Time::timeScale();
}

void InteractionActions::PlayOnce(const engine::SceneObject& object,
                                  const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = object.GetComponent<engine::AudioSource>();
    if (source && clip) source->PlayOneShot(clip);
}

void InteractionActions::CountForRanking(const std::string& key) {
    // A key not yet stored becomes 1, and a stored 4 becomes 5.
    if (auto* data = GameDataManager::Ins.get())
        data->SetInt(key, data->HasKey(key) ? data->GetInt(key) + 1 : 1);
}

engine::SceneObject& InteractionActions::CreatePicture(engine::World& world, const std::string& name,
                                                       std::shared_ptr<engine::Texture> texture, int size) {
    auto& picture = CreateGuiObject(world, name);
    // The white tint leaves the texture's own colours unchanged, and the picture sits at depth 0.
    AddPictureWidget(picture, std::move(texture), {1.f, 1.f, 1.f, 1.f}, 0, size, size);
    return picture;
}

engine::SceneObject& InteractionActions::CreateGuiObject(engine::World& world, const std::string& name) {
    auto& object = world.Create(name);
    // NameToLayer gives a negative number for an unknown layer. The object then keeps the layer it
    // was created with.
    if (int layer = engine::LayerMask::NameToLayer("GUI"); layer >= 0) object.SetLayer(layer);
    return object;
}

engine::UITexture& InteractionActions::AddPictureWidget(engine::SceneObject& object,
                                                        std::shared_ptr<engine::Texture> texture,
                                                        const engine::Color& color, int depth, int width,
                                                        int height) {
    auto& widget = object.AddComponent<engine::UITexture>();
    widget.mainTexture = std::move(texture);
    widget.color = color;
    widget.depth = depth;
    widget.width = width;
    widget.height = height;
    return widget;
}

engine::UITexture& InteractionActions::AddBackdropWidget(engine::SceneObject& object,
                                                         std::shared_ptr<engine::Texture> texture,
                                                         const engine::Color& color, int depth) {
    // On a 1920 x 1080 screen the widget measures 3840 x 2160. The size is read once, so a later
    // change of resolution does not resize it.
    return AddPictureWidget(object, std::move(texture), color, depth, engine::Screen::width() * 2,
                            engine::Screen::height() * 2);
}

std::shared_ptr<engine::Texture> InteractionActions::WhiteTexture() {
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Four colours, one for each pixel of the 2 x 2 texture. Apply must follow, because SetPixels
    // alone does not bring the change to the rendered texture.
    texture->SetPixels(std::vector<engine::Color>(4, engine::Color(1, 1, 1, 1)));
    texture->Apply();
    return texture;
}

bool InteractionActions::FlashlightNeeded(bool needsFlashlight) {
    // The checks run in this order so that the flashlight is asked for its state only when it
    // exists.
    return needsFlashlight && FlashlightBehavior::Ins && !FlashlightBehavior::Ins->IsOn();
}

engine::Routine InteractionActions::FlashlightNeededRoutine(engine::Component& owner, bool& isBusy) {
    // The flag is a reference held across the wait, so it must live as long as the routine; a
    // member of the owner does. Without a hub it is set and cleared with no wait between.
    isBusy = true;
    if (auto* hub = GameEventManager::Ins.get()) co_await hub->DisplayInteractiveItemFlashlightError();
    // The owner is alive here: the routine ends with it.
    (void)owner;
    isBusy = false;
}

// Both strings are taken by value because the routine outlives the call that starts it, and a
// reference could dangle during the wait.
engine::Routine InteractionActions::ItemUseErrorUntilPress(std::string itemName, std::string itemTitle) {
    if (auto* hub = GameEventManager::Ins.get()) hub->PlayItemUseError();
    // The error sound has already played by now, so an unknown item is heard too. A missing
    // database takes the warning branch like an unknown item.
    if (IM::Ins && IM::Ins->GetItemInDataBaseByName(itemName)) {
        if (auto* hub = GameEventManager::Ins.get())
            hub->DisplayInteractMessage(hub->GetInteractiveItemUseError(itemTitle), false);
    } else {
        engine::Log::Warning(
            "Warning: The item you are trying to use doesn't exist in the database, please check the "
            "itemDataBase name in the DynamicHudItem. No action tanken!");
    }
    co_await InteractInput::WaitForInteractPress();
}

}  // namespace game
