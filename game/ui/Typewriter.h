#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/routine/Routine.h"

namespace engine {
class GUIText;
class SceneObject;
class TextMesh;
}  // namespace engine

namespace game {

// Types its texts letter by letter into a screen text (preferred) or a 3D text, wrapped to a line width,
// with a pause after each text, and reports when everything has been typed.
class Typewriter : public engine::Component {
  public:
    engine::Ref<engine::GUIText> screenText;
    engine::Ref<engine::TextMesh> worldText;
    int lineWidth = 60;  // characters per line; below 1 no wrapping
    std::string firstText;
    std::vector<std::string> moreTexts;
    float pauseBetweenTexts = 0.f;  // seconds of game time after each text
    bool wordWrap = true;
    bool typeLetters = true;        // false shows each text at once
    float lettersPerSecond = 20.f;  // 0 or less types at the slowest speed
    bool writeOnStart = false;
    // When everything is typed, doneMethod (if set) is sent with doneArgument to doneReceiver, or to this
    // object when none is set.
    engine::Ref<engine::SceneObject> doneReceiver;
    std::string doneMethod;
    std::string doneArgument;

    bool Active() const { return active_; }
    bool Completed() const { return completed_; }

    // Starts typing the texts from the first; a typing still running goes on beside it (Stop it first).
    // Without a target text on the object or assigned, logs an error and types nothing.
    void Write();
    // Stops every typing; what was shown stays and Completed stays false.
    void Stop();

    // The text cut into lines of at most `width` characters (code points) joined by "\n": with word wrap a
    // line ends after the last space that fits, or at the width when none does. A width below 1 keeps the
    // text whole.
    static std::string WrapText(const std::string& text, int width, bool wordWrap);

    void Start() override;

  private:
    engine::Routine TypeTexts();
    void ReportDone();
    void Show(const std::string& text);

    std::vector<engine::RoutineHandle> typing_;
    bool active_ = false;
    bool completed_ = false;
    bool useScreenText_ = true;
};

// Types faster while one of its keys is held, on the typewriter of its own object or else of its children.
class AccelerateTyping : public engine::Component {
  public:
    std::vector<engine::KeyCode> accelerateKeys;
    float fastLettersPerSecond = 40.f;

    bool accelerating() const { return accelerating_; }

    void Start() override;
    void Update() override;

  private:
    engine::Ref<Typewriter> typewriter_;
    float normalSpeed_ = 0.f;
    bool accelerating_ = false;
};

}  // namespace game
