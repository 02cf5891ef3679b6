#pragma once
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/render/Rect.h"

namespace game {

class ConsoleCommandArgs;

// A console command's handler: takes the parsed arguments and returns the reply.
using ConsoleCommandHandler = std::function<std::string(const ConsoleCommandArgs&)>;

struct ConsoleCommand {
    std::string help;
    ConsoleCommandHandler handler;  // may be empty
    std::string description;
    engine::Ref<engine::Object> owner;  // the handler's component, when bound to one
    bool bound = false;
};

// Developer console: a global command table, a log of replies and engine messages, and a window drawn with
// the immediate-mode GUI. One per run; it survives scene loads and works only in gameplay scenes.
class SimpleConsole : public engine::Component {
  public:
    // Run-wide state
    static inline engine::Ref<SimpleConsole> Ins;
    static inline bool isOpen = false;
    static inline bool requireSlash = false;
    static inline bool initialized = false;
    static inline std::vector<std::pair<std::string, ConsoleCommand>> commands;  // registration order
    // The log, oldest first: append through print; the console itself clears it.
    static inline std::vector<std::string> outputLines;
    static inline std::deque<std::string> commandHistory;  // most recent first
    static constexpr int major = 0, minor = 8, revision = 0;
    // Raised for every echo and reply the console prints (not for the engine messages it captures).
    static inline engine::Event<const std::string&> OnPrint;
    static constexpr int kFirstGameplayBuildIndex = 5;

    // Registration. The three-argument forms lower-case the name; an owner makes the handler drop out with
    // it.
    static bool AddCommand(const std::string& name, const std::string& description,
                           ConsoleCommandHandler handler, const engine::Object* owner = nullptr);
    static bool AddCommand(const std::string& name, const std::string& help, const std::string& description,
                           ConsoleCommandHandler handler, const engine::Object* owner = nullptr);
    static bool AddDebugCommand(const std::string& name, const std::string& description,
                                ConsoleCommandHandler handler, const engine::Object* owner = nullptr);
    static bool AddDebugCommand(const std::string& name, const std::string& help,
                                const std::string& description, ConsoleCommandHandler handler,
                                const engine::Object* owner = nullptr);
    static bool RemoveCommand(const std::string& name);
    static const ConsoleCommand* FindCommand(const std::string& name);

    static void eval(const std::string& line);
    static void print(const std::string& text);
    static void init(engine::World& world);
    static std::vector<std::string> getSuggestions(const std::string& prefix);  // empty for "none"
    static bool hasSuggestions(const std::string&) { return false; }
    static void ResetForTests();

    // Banner parts
    static std::string VersionLine(const ConsoleCommandArgs&);
    static std::string FirstCredit(const ConsoleCommandArgs&);
    static std::string SecondCredit(const ConsoleCommandArgs&);
    static std::string WarningLine(const ConsoleCommandArgs&);
    static std::string GetBanner();

    void SwitchConsole() { toggleRequested = true; }
    // Closes the window at the next frame when it is open; a closed window stays closed.
    void CloseConsole() {
        if (isOpen) toggleRequested = true;
    }
    void HandleDebugLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    void OnSceneLoaded(const engine::Scene& scene);

    // Instance state
    std::string inputText;
    engine::Rect logRect, inputRect, closeRect, upRect, downRect, enterRect;
    bool toggleRequested = false;
    bool moveCursorToEnd = false;
    int screenWidth = 0, screenHeight = 0;
    engine::Vec2 scrollPosition{0, 0};
    engine::Vec2 scrollEnd{2147483648.f, 2147483648.f};
    int historyIndex = -1;

    void ComputeLayout(int width, int height);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnApplicationQuit() override;

  private:
    static void AddBuiltIns();
    static void ClearLog();
    static std::string CloseCommand(const ConsoleCommandArgs&);
    static std::string HistoryCommand(const ConsoleCommandArgs&);
    static std::string HelpCommand(const ConsoleCommandArgs&);
    void DrawLog();
    void MeasureLog(int fontSize);
    void ApplyToggle();
    void SetBlur(bool on);
    void PressUp();
    void PressDown();
    void PressClose();
    void PressEnter();

    // Bottom of every measured log entry in the scroll view, so that a pass draws only the visible ones.
    static inline long logRevision_ = 0;  // changes whenever entries are removed or inserted before the end
    std::vector<float> lineBottoms_;
    long measuredRevision_ = -1;
    int measuredFontSize_ = 0;
};

}  // namespace game
