/*
 * Types texts into a label one character at a time and speeds up while a key is held. Write picks
 * the target and starts TypeTexts, which wraps each text, shows ever longer beginnings of it with
 * a wait after each, and finally sends the done message. Stop ends the routines and clears the
 * flag that the letter loop tests. AccelerateTyping works from outside by swapping
 * lettersPerSecond, which the loop reads afresh for every wait.
 */
#include "game/ui/Typewriter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/ui/GUIText.h"

namespace game {

REGISTER_COMPONENT(Typewriter, .Field("screenText", &Typewriter::screenText)
                                   .Field("worldText", &Typewriter::worldText)
                                   .Field("lineWidth", &Typewriter::lineWidth)
                                   .Field("firstText", &Typewriter::firstText)
                                   .Field("moreTexts", &Typewriter::moreTexts)
                                   .Field("pauseBetweenTexts", &Typewriter::pauseBetweenTexts)
                                   .Field("wordWrap", &Typewriter::wordWrap)
                                   .Field("typeLetters", &Typewriter::typeLetters)
                                   .Field("lettersPerSecond", &Typewriter::lettersPerSecond)
                                   .Field("writeOnStart", &Typewriter::writeOnStart)
                                   .Field("doneReceiver", &Typewriter::doneReceiver)
                                   .Field("doneMethod", &Typewriter::doneMethod)
                                   .Field("doneArgument", &Typewriter::doneArgument));

REGISTER_COMPONENT(AccelerateTyping,
                   .Field("accelerateKeys", &AccelerateTyping::accelerateKeys)
                       .Field("fastLettersPerSecond", &AccelerateTyping::fastLettersPerSecond));

namespace {
// The byte offset where each code point starts, and the text's length at the end.
std::vector<size_t> CharacterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are skipped:
        // "aé" takes three bytes and gives the starts 0 and 1, then the end 3.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}
}  // namespace

std::string Typewriter::WrapText(const std::string& text, int width, bool wordWrap) {
    if (width < 1) return text;
    const std::vector<size_t> at = CharacterStarts(text);
    const size_t count = at.size() - 1;
    const size_t w = static_cast<size_t>(width);
    std::string out;
    // begin and end count characters; at turns them into byte offsets for the copy, so no
    // character is cut in half.
    size_t begin = 0;
    while (begin < count) {
        size_t end = std::min(begin + w, count);
        if (wordWrap) {
            if (count - begin < w) {
                end = count;
            } else {
                // Searches back from the width for a space and breaks after it, so the space stays
                // on the upper line: "one two six" at width 6 gives "one ", "two " and "six". If
                // none is found, end stays at the full width, so the loop still advances.
                for (size_t i = end; i > begin; --i) {
                    if (text[at[i - 1]] == ' ') {
                        end = i;
                        break;
                    }
                }
            }
        }
        if (!out.empty()) out += '\n';
        out.append(text, at[begin], at[end] - at[begin]);
        begin = end;
    }
    return out;
}

void Typewriter::Start() {
    if (writeOnStart) Write();
}

void Typewriter::Write() {
    // An assigned target wins; the object's own components are looked up only when neither is set.
    if (!screenText && !worldText) {
        if (auto* s = GetComponent<engine::GUIText>()) {
            screenText = s;
        } else if (auto* m = GetComponent<engine::TextMesh>()) {
            worldText = m;
        } else {
            engine::Log::Error("Typewriter: no screen text or text mesh found on '" + name() +
                               "' and none assigned");
            return;
        }
    }
    useScreenText_ = static_cast<bool>(screenText);
    // Drops finished routines so the list doesn't grow with each Write, and keeps running ones so
    // Stop can reach them.
    std::erase_if(typing_,
                  [this](const engine::RoutineHandle& h) { return !world().routines().IsRunning(h); });
    typing_.push_back(StartRoutine(TypeTexts()));
}

void Typewriter::Stop() {
    for (const engine::RoutineHandle& h : typing_)
        StopRoutine(h);
    typing_.clear();
    active_ = false;
}

void Typewriter::Show(const std::string& text) {
    if (useScreenText_) {
        if (screenText) screenText->text = text;
    } else if (worldText) {
        worldText->text = text;
    }
}

engine::Routine Typewriter::TypeTexts() {
    // A copy, so changing the text fields during typing doesn't disturb this run.
    std::vector<std::string> texts{firstText};
    texts.insert(texts.end(), moreTexts.begin(), moreTexts.end());
    for (const std::string& text : texts) {
        // An empty text is skipped together with its pause.
        if (text.empty()) continue;
        completed_ = false;
        const std::string wrapped = WrapText(text, lineWidth, wordWrap);
        if (!typeLetters) {
            Show(wrapped);
        } else {
            active_ = true;
            const std::vector<size_t> at = CharacterStarts(wrapped);
            // at[n] is the byte where the first n characters end, so n = 1 shows one whole
            // character and the last n shows the full text.
            for (size_t n = 1; n < at.size() && active_; ++n) {
                Show(wrapped.substr(0, at[n]));
                // At 20 letters per second the wait is 0.05 s. The lower limit prevents a division
                // by zero: a speed of 0 waits 1000 s per letter.
                co_await engine::Seconds{1.f / std::max(lettersPerSecond, 0.001f)};
            }
        }
        co_await engine::Seconds{pauseBetweenTexts};
    }
    ReportDone();
    completed_ = true;
}

void Typewriter::ReportDone() {
    if (doneMethod.empty()) return;
    engine::SceneObject* receiver = doneReceiver ? doneReceiver.get() : &gameObject();
    receiver->SendMessage(doneMethod, doneArgument);
}

void AccelerateTyping::Start() {
    typewriter_ = GetComponent<Typewriter>();
    if (!typewriter_) typewriter_ = GetComponentInChildren<Typewriter>();
    if (typewriter_) normalSpeed_ = typewriter_->lettersPerSecond;
}

void AccelerateTyping::Update() {
    if (!typewriter_ || !typewriter_->Active()) return;
    const bool held = std::any_of(accelerateKeys.begin(), accelerateKeys.end(),
                                  [](engine::KeyCode k) { return engine::Input::GetKey(k); });
    if (held && !accelerating_) {
        // Saved at the moment of the press, so a speed changed since Start is the one restored.
        // accelerating_ limits this to once per press; a second pass would save the fast speed as
        // the normal one.
        normalSpeed_ = typewriter_->lettersPerSecond;
        typewriter_->lettersPerSecond = fastLettersPerSecond;
        accelerating_ = true;
    } else if (!held && accelerating_) {
        typewriter_->lettersPerSecond = normalSpeed_;
        accelerating_ = false;
    }
}

}  // namespace game
