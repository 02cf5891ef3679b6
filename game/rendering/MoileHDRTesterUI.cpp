/*
 * Draws in immediate mode: each control is handed the current value of the MobileHDR and its
 * result is written straight back, so the effect holds the settings and the panel only a reference
 * to it.
 */
#include "game/rendering/MoileHDRTesterUI.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/ui/GUI.h"
#include "game/rendering/MobileHDR.h"

namespace game {

REGISTER_COMPONENT(MoileHDRTesterUI, .Field("hdr", &MoileHDRTesterUI::hdr));

void MoileHDRTesterUI::OnGUI() {
    using engine::GUI;
    using engine::Rect;
    // The search repeats on each pass while the reference is empty.
    if (!hdr) hdr = world().FindObjectOfType<MobileHDR>();
    MobileHDR* h = hdr.get();
    if (!h) return;
    constexpr float x = 25.f, w = 150.f;
    h->SetBrightnessAdaptationEnabled(
        GUI::Toggle(Rect(x, 15.f, w, 22.f), h->BrightnessAdaptationEnabled(), "Target Brightness"));
    h->targetBrightness = GUI::HorizontalSlider(Rect(x, 37.f, w, 30.f), h->targetBrightness, 0.f, 1.f);
    GUI::Label(Rect(x, 50.f, w, 22.f), "Adaptation Speed");
    h->adaptationSpeed = GUI::HorizontalSlider(Rect(x, 72.f, w, 30.f), h->adaptationSpeed, 0.01f, 0.25f);
    h->SetBloomEnabled(GUI::Toggle(Rect(x, 120.f, w, 22.f), h->BloomEnabled(), "Bloom Strength"));
    h->bloomStrength = GUI::HorizontalSlider(Rect(x, 142.f, w, 30.f), h->bloomStrength, 0.f, 2.f);
    GUI::Label(Rect(x, 155.f, w, 22.f), "Bloomyness");
    // The slider runs against the offset: offset 0 stands at 1, the middle, and the right end, 2,
    // gives -1.
    h->bloomOffset = 1.f - GUI::HorizontalSlider(Rect(x, 177.f, w, 30.f), 1.f - h->bloomOffset, 0.f, 2.f);
}

}  // namespace game
