/*
 * Switches the pause panel and its dark backdrop on and off, and tells the event manager and the
 * post effects about it. Awake builds the backdrop, and Start hides the panel to match isOpen_,
 * which begins false. OpenOptions works as a switch on isOpen_, while CloseOptions ends closed
 * whatever the state was. Both set isOpen_ before calling ApplyLook, which derives the blur from
 * it.
 */
#include "game/ui/DynamicHudOptionsButton.h"

#include <memory>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/texture/Texture2D.h"
#include "engine/ui/GUIText.h"
#include "engine/ui/UICamera.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostEffectsManager.h"
#include "game/ui/DynamicHudNotesMenuNoteBack.h"

namespace game {

REGISTER_COMPONENT(DynamicHudOptionsButton,
                   .Field("optionsPanel", &DynamicHudOptionsButton::optionsPanel)
                       .Field("notesTabButton", &DynamicHudOptionsButton::notesTabButton)
                       .Field("noteBackButton", &DynamicHudOptionsButton::noteBackButton)
                       .Message("OpenOptions", &DynamicHudOptionsButton::OpenOptions)
                       .Message("CloseOptions", &DynamicHudOptionsButton::CloseOptions));

void DynamicHudOptionsButton::Awake() {
    // One black pixel at half opacity is enough, as the picture shows a single even colour.
    auto shade = std::make_shared<engine::Texture2D>(1, 1);
    shade->SetPixel(0, 0, engine::Color(0.f, 0.f, 0.f, 0.5f));
    shade->Apply();
    engine::SceneObject& o = world().Create(gameObject().name + "_BackGUItex");
    o.hideFlags = engine::HideFlags::HideInHierarchy;
    // A negative number means the layer does not exist; the object then keeps the layer it was
    // created with.
    if (int layer = engine::LayerMask::NameToLayer("GeometryOnly"); layer >= 0) o.SetLayer(layer);
    o.transform().SetPosition({0.5f, 0.5f, 0.f});
    o.transform().SetLocalScale({1.f, 1.f, 1.f});
    auto& picture = o.AddComponent<engine::GUITexture>();
    picture.texture = shade;
    picture.color = engine::Color(1.f, 1.f, 1.f, 1.f);
    // Stays off until OpenOptions enables it.
    picture.SetEnabled(false);
    backdropObject_ = &o;
    backdrop_ = &picture;
}

engine::GUITexture* DynamicHudOptionsButton::backdrop() const {
    return backdrop_.get();
}

void DynamicHudOptionsButton::Start() {
    if (optionsPanel) optionsPanel->SetActive(false);
}

void DynamicHudOptionsButton::OnDestroy() {
    // Awake creates the backdrop as an object of its own and gives it no parent, so it has to be
    // destroyed explicitly along with the button.
    if (backdropObject_) world().Destroy(*backdropObject_);
}

// Hides only the visible parts; the callers must update isOpen_, the event manager and the blur
// themselves.
void DynamicHudOptionsButton::HidePanel() {
    if (backdrop_) backdrop_->SetEnabled(false);
    if (optionsPanel) optionsPanel->SetActive(false);
}

void DynamicHudOptionsButton::OpenOptions() {
    // The manager may be absent; the panel and backdrop still switch then.
    GameEventManager* hub = GameEventManager::Ins.get();
    // isOpen_ still holds the state before the press here and is flipped after both branches.
    if (isOpen_) {
        HidePanel();
        if (hub) {
            hub->ClearInteractMessage(false);
            hub->SetOptionsFromHud(false);
        }
    } else {
        if (backdrop_) backdrop_->SetEnabled(true);
        // Raised before the panel becomes active, and lowered again on both ways of closing.
        if (hub) hub->SetOptionsFromHud(true);
        if (optionsPanel) optionsPanel->SetActive(true);
        if (hub) {
            // The empty message hides the HUD but this button and pauses the level.
            hub->KeepOptionsButton();
            hub->DisplayInteractMessage("", false);
        }
    }
    isOpen_ = !isOpen_;
    ApplyLook();
    if (notesTabButton) {
        engine::UICamera::SetHoveredObject(notesTabButton.get());
        engine::UICamera::SetSelectedObject(notesTabButton.get());
        engine::Log::Info("Selecting Options Notes button automatically.");
    }
}

void DynamicHudOptionsButton::CloseOptions() {
    HidePanel();
    if (GameEventManager* hub = GameEventManager::Ins.get()) {
        hub->ClearInteractMessage(false);
        hub->SetOptionsFromHud(false);
    }
    isOpen_ = false;
    ApplyLook();
    // Returns the notes page to its list, so the next opening does not start inside an old note.
    if (noteBackButton) noteBackButton->CloseNote();
    if (engine::UICamera::hoveredObject()) engine::UICamera::SetHoveredObject(nullptr);
    if (engine::UICamera::selectedObject()) engine::UICamera::SetSelectedObject(nullptr);
}

// Blurred and with still grain exactly while the panel is open.
void DynamicHudOptionsButton::ApplyLook() {
    PostEffectsManager::SetMenuBlur(isOpen_);
}

}  // namespace game
