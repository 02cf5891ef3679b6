/*
 * Plays the credit pages and then leaves for the next scene. Start runs OnDataReady at once or
 * when the data manager reports ready, and that shows page 0 and starts its timer. From then on
 * Update moves the text, fades it and counts down, while NextTextRoutine swaps pages and
 * EndRoutine loads the scene. The flags canAdvance_, endingReached_ and ending_ keep Update from
 * starting a routine twice, so both routines and Update must agree on them.
 */
#include "game/cutscenes/AnimatedCredits.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/GameDataManager.h"

namespace game {

REGISTER_COMPONENT(AnimatedCredits, .Field("creditsText", &AnimatedCredits::creditsText)
                                        .Field("creditsPicture", &AnimatedCredits::creditsPicture)
                                        .Field("fadeSpeed", &AnimatedCredits::fadeSpeed)
                                        .Field("sceneToLoad", &AnimatedCredits::sceneToLoad)
                                        .Field("endDelay", &AnimatedCredits::endDelay)
                                        .Field("displayTimer", &AnimatedCredits::displayTimer)
                                        .Field("useSystemLanguage", &AnimatedCredits::useSystemLanguage)
                                        .Field("texts", &AnimatedCredits::texts));

namespace {

constexpr int kDefaultRelativeScale = 30;

// Width over height; the lower bound of 1 avoids a division by zero when there is no main camera
// and the screen height is 0.
float CameraAspect() {
    if (engine::Camera* camera = engine::Camera::main()) return camera->aspect();
    return float(engine::Screen::width()) / float(std::max(1, engine::Screen::height()));
}

}  // namespace

// Tries each word on the current line and measures the result. With room for two words, "one two
// three four" becomes "one two", then "three four" on a new line. The element keeps the last trial
// text, not the broken one, which is why the last word is never moved down.
engine::Rect AnimatedCredits::FormatGuiTextArea(engine::GUIText& element, float maximumWidth) {
    std::istringstream words(element.text);
    std::string result;
    engine::Rect rect = element.GetScreenRect();
    for (std::string word; std::getline(words, word, ' ');) {
        element.text = result + word + " ";
        rect = element.GetScreenRect();
        if (rect.width > maximumWidth)
            result += "\n" + word + " ";
        else
            result = element.text;
    }
    return rect;
}

void AnimatedCredits::Start() {
    // Page files in the game's own language have to wait for the data manager; the system
    // language, or a scene without a manager, needs no wait.
    if (useSystemLanguage || !GameDataManager::Ins || GameDataManager::Ins->IsReady()) {
        OnDataReady();
        return;
    }
    GameDataManager::OnReady.Add(this, &AnimatedCredits::OnDataReady);
}

void AnimatedCredits::OnDataReady() {
    // Unsubscribing first keeps a later ready signal from restarting the credits.
    GameDataManager::OnReady.Remove(this, &AnimatedCredits::OnDataReady);
    displayTimer = 0.f;
    engine::Time::SetTimeScale(1.f);
    engine::Log::Info("Time scale changed to 1.0f!");
    if (!creditsText) {
        engine::Log::Warning("GuiText cannot be null, please add one. Disabling component!");
        SetEnabled(false);
        return;
    }
    if (!creditsPicture) {
        engine::Log::Warning("GuiTexture cannot be null, please add one. Disabling component!");
        SetEnabled(false);
        return;
    }
    // An empty list also meets this test, so it logs this warning and the next one.
    if (std::none_of(texts.begin(), texts.end(),
                     [](const AnimatedCreditsText& t) { return t.isEndingText; })) {
        engine::Log::Warning(
            "You should have at least one animated ending text in your Array, please add one. Disabling "
            "component!");
        SetEnabled(false);
    }
    if (texts.empty()) {
        engine::Log::Warning(
            "Animated End Credits Texts cannot be empty or null, please add at least one credit and make "
            "sure "
            "it's not null. Disabling component!");
        SetEnabled(false);
        ready_ = true;
        return;
    }
    ShowPage(true);
    // The time for fading in is added to the time the page is held: 3 s with a fadeSpeed of 1
    // gives 4 s.
    displayTimer = texts[0].displayTime + fadeSpeed;
    // An ending first page ends the credits from the start: there is no page after it to go to.
    endingReached_ = texts[0].isEndingText;
    ready_ = true;
}

int AnimatedCredits::FontSize(const AnimatedCreditsText& page) const {
    int scale = page.fontSizeRelativeScale;
    if (scale <= 0) {
        engine::Log::Warning("Credits page " + std::to_string(currentIndex_) +
                             ": fontSizeRelativeScale must be above 0; using " +
                             std::to_string(kDefaultRelativeScale) + ".");
        scale = kDefaultRelativeScale;
    }
    // Integer division: a height of 1080 with a scale of 30 gives 36.
    return engine::Screen::height() / scale;
}

// Puts the page at currentIndex_ into the text and picture elements; the index must be valid. A
// literal text wins over the localized file. With withFontSize false the old font size stays until
// the caller sets it.
void AnimatedCredits::ShowPage(bool withFontSize) {
    const AnimatedCreditsText& page = texts[size_t(currentIndex_)];
    textY_ = page.textStartOffsetY;
    std::string text = page.textString;
    if (text.empty()) {
        const auto& file = useSystemLanguage ? page.textFileLocalized.LocalizedTextFileSystemLanguage()
                                             : page.textFileLocalized.LocalizedTextFile();
        if (file)
            text = file->text;
        else
            engine::Log::Warning("Credits page " + std::to_string(currentIndex_) +
                                 " has no text and no text file for its language; it shows nothing.");
    }
    creditsText->text = text;
    creditsText->font = page.textFont;
    creditsText->anchor = page.textAnchor;
    if (withFontSize) creditsText->fontSize = FontSize(page);
    creditsPicture->texture = page.texture;
    engine::Transform& picture = creditsPicture->transform();
    // The height is multiplied by the aspect so that the picture keeps equal sides on a wide
    // screen: 0.5 at 16:9 gives 0.5 of the width and about 0.89 of the height, 960 pixels each at
    // 1920 x 1080.
    picture.SetLocalScale({page.sizeScale, page.sizeScale * CameraAspect(), 1.f});
    const engine::Vec3 at = picture.position();
    picture.SetPosition({page.textureStartOffsetX, page.textureStartOffsetY, at.z});
}

void AnimatedCredits::Update() {
    if (!ready_ || texts.empty() || !creditsText || !creditsPicture) return;
    const float dt = engine::Time::deltaTime;
    const AnimatedCreditsText& page = texts[size_t(currentIndex_)];
    textAreaWidth_ = 0.9f * float(engine::Screen::width());
    // A scrollSpeed of 10 takes 10 s to rise one screen height, so a larger value is slower. Zero
    // or less leaves a scrolling text where it is and avoids the division.
    if (page.scrollText && page.scrollSpeed > 0.f)
        textY_ += dt / page.scrollSpeed;
    else if (!page.scrollText)
        textY_ = page.textStartOffsetY;
    engine::Transform& text = creditsText->transform();
    text.SetPosition({page.textStartOffsetX, textY_, text.position().z});

    // Alpha changes by fadeSpeed per second and stops at 0 and 1; the routines only flip fadingIn_
    // to choose the direction.
    alpha_ = std::clamp(alpha_ + (fadingIn_ ? dt : -dt) * fadeSpeed, 0.f, 1.f);
    creditsText->color.a = alpha_;
    creditsPicture->color.a = alpha_;

    if (!endingReached_) {
        if (displayTimer > 0.f)
            displayTimer -= dt;
        else if (canAdvance_)
            StartRoutine(NextTextRoutine());
        return;
    }
    if (sceneToLoad.empty() || ending_) return;
    // Both timers run together, so the longer one decides: 15 s and 3 s end after 15 s.
    if (endDelay > 0.f || displayTimer > 0.f) {
        endDelay -= dt;
        displayTimer -= dt;
    }
    if (endDelay <= 0.f && displayTimer <= 0.f) StartRoutine(EndRoutine());
}

// Fades the old page out, swaps to the next one, waits a frame, then sets its size and wraps it.
// Wrapping measures the text and so must follow the font size.
engine::Routine AnimatedCredits::NextTextRoutine() {
    canAdvance_ = false;
    fadingIn_ = false;
    co_await engine::Seconds{fadeSpeed};
    currentIndex_ += 1;
    ShowPage(false);
    co_await engine::NextFrame{};
    const AnimatedCreditsText& page = texts[size_t(currentIndex_)];
    creditsText->fontSize = FontSize(page);
    // Set before the fade-in wait, which uses up the fadeSpeed part and leaves displayTime for
    // holding the page.
    displayTimer = page.displayTime + fadeSpeed;
    FormatGuiTextArea(*creditsText, textAreaWidth_);
    fadingIn_ = true;
    co_await engine::Seconds{fadeSpeed};
    canAdvance_ = true;
    // Set after the fade-in, so endDelay starts counting only once the ending page is up. No wait
    // separates this from canAdvance_, so Update cannot advance past the ending page in between.
    if (page.isEndingText) endingReached_ = true;
}

engine::Routine AnimatedCredits::EndRoutine() {
    // Set ahead of the wait because Update would otherwise start this routine again on each frame
    // of the fade.
    ending_ = true;
    fadingIn_ = false;
    endDelay = fadeSpeed;
    co_await engine::Seconds{fadeSpeed};
    world().scenes().LoadScene(sceneToLoad);
}

}  // namespace game
