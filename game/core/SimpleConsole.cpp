/*
 * Runs a text console whose command table, log and history are static and so outlive a single
 * component, while input, layout and scrolling belong to the instance. A typed line goes through
 * PressEnter to eval, which finds the command, runs its handler and prints the reply into the log.
 * Engine messages join the same log through HandleDebugLog. Keys and buttons only request opening
 * or closing through a flag, which Update turns into the real change. Appending to the log needs
 * no further step, but removing or inserting entries elsewhere must raise the revision that
 * MeasureLog checks.
 */
#include "game/core/SimpleConsole.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/GUISystem.h"
#include "engine/ui/TextMetric.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostEffectsManager.h"
#include "game/util/ConsoleCommandArgs.h"
#include "game/util/NumberText.h"

namespace game {

using engine::Log;

namespace {

// The empty name counts as reserved too. These names can be neither replaced nor removed through
// the public calls.
const char* const kBuiltIns[] = {"", "clear", "history", "help", "close"};
constexpr size_t kEchoLimit = 80;  // bytes of a line or word echoed back

bool IsBuiltIn(const std::string& name) {
    return std::find(std::begin(kBuiltIns), std::end(kBuiltIns), name) != std::end(kBuiltIns);
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An empty owner reference alone is ambiguous: bound tells a command registered without an owner,
// which stays, from one whose owner has since gone.
bool OwnerGone(const ConsoleCommand& c) {
    if (!c.bound) return false;
    return !c.owner;
}

const std::string kGeneralHelp =
    "To get the list of available commands, type: help commands\n\n"
    "To get more information on a specific command, type: help commandname\n\n"
    "Notice, not all commands have help info.";

}  // namespace

REGISTER_COMPONENT(SimpleConsole);

// ---- registration

bool SimpleConsole::AddCommand(const std::string& name, const std::string& description,
                               ConsoleCommandHandler handler, const engine::Object* owner) {
    // The one text serves as both the help shown with suggestions and the description shown by
    // "help name".
    return AddCommand(Lower(name), description, description, std::move(handler), owner);
}

bool SimpleConsole::AddCommand(const std::string& name, const std::string& help,
                               const std::string& description, ConsoleCommandHandler handler,
                               const engine::Object* owner) {
    // eval cuts the command name at the first space, so a name containing one could not be
    // reached.
    if (name.find(' ') != std::string::npos) {
        Log::Warning("Spaces are not allowed in commands.");
        return false;
    }
    if (name.empty()) {
        Log::Warning("Cannot have an empty command.");
        return false;
    }
    if (IsBuiltIn(name)) {
        Log::Warning("Cannot overwrite internal console command: " + name);
        return false;
    }
    // Registering a name again replaces the old command, and the new one moves to the end of the
    // "help commands" list.
    std::erase_if(commands, [&](const auto& e) { return e.first == name; });
    ConsoleCommand c{help, std::move(handler), description, {}, owner != nullptr};
    if (owner) c.owner = const_cast<engine::Object*>(owner);
    commands.emplace_back(name, std::move(c));
    return true;
}

bool SimpleConsole::AddDebugCommand(const std::string& name, const std::string& description,
                                    ConsoleCommandHandler handler, const engine::Object* owner) {
    // Outside development builds nothing is registered, and the caller sees the same false as for
    // a refused name.
    if (!engine::Application::isDevelopmentBuild) return false;
    return AddCommand(name, description, std::move(handler), owner);
}

bool SimpleConsole::AddDebugCommand(const std::string& name, const std::string& help,
                                    const std::string& description, ConsoleCommandHandler handler,
                                    const engine::Object* owner) {
    if (!engine::Application::isDevelopmentBuild) return false;
    return AddCommand(name, help, description, std::move(handler), owner);
}

bool SimpleConsole::RemoveCommand(const std::string& name) {
    // FindCommand drops commands with a vanished owner first, so removing one of those reports
    // false.
    if (name.empty() || !FindCommand(name)) return false;
    if (IsBuiltIn(name)) {
        Log::Error("Cannot remove internal console command: " + name);
        return false;
    }
    std::erase_if(commands, [&](const auto& e) { return e.first == name; });
    return true;
}

// The result points into the table's vector, so it holds only until the table next changes. This
// lookup itself erases entries, so a pointer from an earlier call may be stale after it.
const ConsoleCommand* SimpleConsole::FindCommand(const std::string& name) {
    // A handler whose component is gone went with it.
    std::erase_if(commands, [](const auto& e) { return OwnerGone(e.second); });
    for (auto& [n, c] : commands)
        if (n == name) return &c;
    return nullptr;
}

// ---- evaluation

void SimpleConsole::print(const std::string& text) {
    // Stored before the event is raised, so a listener already finds the line at the end of the
    // log.
    outputLines.push_back(text);
    OnPrint.Raise(text);
}

void SimpleConsole::eval(const std::string& line) {
    if (line.empty()) return;
    // Handled before the table lookup, because the "clear" entry has no handler and exists for the
    // help texts. It leaves no echo, so the log ends up empty.
    if (Lower(line) == "clear") {
        ClearLog();
        commandHistory.push_front("clear");
        return;
    }
    auto space = line.find(' ');
    // For "help commands" the name is "help" and the argument text "commands". Without a space,
    // substr takes the whole line. A leading space gives an empty name, which ends as
    // unrecognized.
    std::string name = line.substr(0, space);
    // Recorded before the lookup, so a mistyped line can also be recalled and corrected.
    commandHistory.push_front(line);
    if (!FindCommand(name)) {
        print("> Unrecognized command: " + engine::Log::Excerpt(name, kEchoLimit));
        return;
    }
    print("> " + engine::Log::Excerpt(line, kEchoLimit));  // its listeners may change the table: look again
    std::string argText = space == std::string::npos ? std::string() : line.substr(space + 1);
    const ConsoleCommand* cmd = FindCommand(name);
    if (!cmd || !cmd->handler) {
        print("");
        return;
    }
    ConsoleCommandHandler handler = cmd->handler;  // the handler may change the table
    std::string reply;
    // A throwing handler must not break the GUI pass that may have called eval, so the failure
    // becomes the reply.
    try {
        ConsoleCommandArgs args(argText);
        reply = handler(args);
    } catch (const std::exception& e) {
        reply = "Command failed: " + std::string(e.what());
    } catch (...) {
        reply = "Command failed.";
    }
    print(reply);
}

std::vector<std::string> SimpleConsole::getSuggestions(const std::string& prefix) {
    std::vector<std::string> out;
    if (commands.empty() || prefix.size() < 3 || !engine::Application::isEditor) return out;
    // rfind with position 0 tests only the start of the name: "hel" matches "help", while "elp"
    // does not.
    for (auto& [name, c] : commands)
        if (name.rfind(prefix, 0) == 0) out.push_back(name + "\n" + c.help);
    return out;
}

// ---- built-ins

// The built-ins act on whichever console runs now, so a replaced console instance takes them over.
void SimpleConsole::AddBuiltIns() {
    // Writes to the table directly, since AddCommand refuses these names. Names already present
    // are skipped, so Awake and Start can both call this without making duplicates.
    auto put = [](const std::string& name, const std::string& help, const std::string& description,
                  ConsoleCommandHandler h) {
        for (auto& [n, c] : commands)
            if (n == name) return;
        commands.emplace_back(name, ConsoleCommand{help, std::move(h), description, {}, false});
    };
    put("close", "Close the console window.", "Close the console window.", &SimpleConsole::CloseCommand);
    put("clear", "Clears the console output.", "Clears the console output.", {});
    put("history", "Retrieves the history of commands. Arguments: -c clears the history",
        "Retrieves the history of commands. Arguments: -c clears the history",
        &SimpleConsole::HistoryCommand);
    put("help", "Retrieves the help information.", kGeneralHelp, &SimpleConsole::HelpCommand);
}

std::string SimpleConsole::CloseCommand(const ConsoleCommandArgs&) {
    if (Ins) Ins->CloseConsole();
    return "";
}

std::string SimpleConsole::HistoryCommand(const ConsoleCommandArgs& args) {
    // eval has already recorded this very line, so "history -c" removes itself as well.
    if (args.ArgCount() == 1 && args.GetArg(0).IsString() && args.GetArg(0).StringValue() == "-c") {
        commandHistory.clear();
        return "";
    }
    std::string out;
    // The deque holds the newest line first, so walking it backwards lists the oldest first and
    // the "history" call itself last.
    for (auto it = commandHistory.rbegin(); it != commandHistory.rend(); ++it) {
        if (it != commandHistory.rbegin()) out += "\n";
        out += *it;
    }
    return out;
}

std::string SimpleConsole::HelpCommand(const ConsoleCommandArgs& args) {
    if (args.ArgCount() > 1) return "Too many arguments.";
    std::string topic;
    if (args.ArgCount() == 1) {
        const ConsoleParam& p = args.GetArg(0);
        // An argument parsed as a number cannot be a topic. Integers are converted to float so
        // that one formatter serves both.
        if (p.IsFloat() || p.IsInt())
            return "Unrecognized argument: " +
                   text::FormatFloat(p.IsFloat() ? p.FloatValue() : static_cast<float>(p.IntValue()));
        topic = p.StringValue();
    }
    if (topic == "commands") {
        std::string out;
        for (size_t i = 0; i < commands.size(); ++i)
            out += (i ? "\n" : "") + commands[i].first;
        return out;
    }
    if (topic.empty()) return kGeneralHelp;
    if (const ConsoleCommand* c = FindCommand(topic)) return c->description;
    return "Unrecognized Argument: " + engine::Log::Excerpt(topic, kEchoLimit);
}

// ---- banner

std::string SimpleConsole::VersionLine(const ConsoleCommandArgs&) {
    return "\nDeveloper Console.\nVersion: 1.0.1";
}
std::string SimpleConsole::FirstCredit(const ConsoleCommandArgs&) {
    return "Nightward developer tools";
}
std::string SimpleConsole::WarningLine(const ConsoleCommandArgs&) {
    return "\nWarning: Only for advanced users. Some of the features you'll use with the console are in "
           "W.I.P "
           "state or simply not recommended for your device. Use it carefully.";
}
std::string SimpleConsole::SecondCredit(const ConsoleCommandArgs&) {
    return "Made by the Nightward team\n";
}

std::string SimpleConsole::GetBanner() {
    // The banner parts have the signature of a command handler but ignore their arguments, so an
    // empty set will do.
    ConsoleCommandArgs none("");
    return VersionLine(none) + "\n" + FirstCredit(none) + "\n" + WarningLine(none) + "\n" +
           SecondCredit(none);
}

// ---- lifecycle

void SimpleConsole::init(engine::World& world) {
    if (initialized) return;
    // An object of this name that is already in the world is kept, and later calls do nothing
    // because of the flag.
    if (!world.Find("_GameConsole")) world.Create("_GameConsole").AddComponent<SimpleConsole>();
    initialized = true;
}

void SimpleConsole::ClearLog() {
    outputLines.clear();
    // The size of the log alone would not show a clear: three measured entries replaced by three
    // new ones give the same count. The revision makes MeasureLog drop the old heights.
    ++logRevision_;
}

void SimpleConsole::ResetForTests() {
    Ins.reset();
    isOpen = false;
    initialized = false;
    commands.clear();
    ClearLog();
    commandHistory.clear();
}

void SimpleConsole::Awake() {
    // A second console removes its own object and returns before subscribing to anything, so the
    // first one keeps the log and scene events to itself.
    if (Ins && Ins.get() != this) {
        world().DestroyImmediate(gameObject());
        return;
    }
    Ins = this;
    Log::OnMessage.Add(this, &SimpleConsole::HandleDebugLog);
    world().scenes().sceneLoaded.Add(this, &SimpleConsole::OnSceneLoaded);
    world().DontDestroyOnLoad(gameObject());
    Log::Info("Don't destroy on load added to: " + gameObject().name);
    // Already here, so that scripted lines work in menu scenes too, where the window stays off.
    AddBuiltIns();
}

void SimpleConsole::Start() {
    ComputeLayout(engine::Screen::width(), engine::Screen::height());
    toggleRequested = moveCursorToEnd = false;
    historyIndex = -1;
    inputText.clear();
    AddBuiltIns();
    // Messages captured between Awake and Start may already be in the log, so the banner goes in
    // front of them. That shifts the existing entries, hence the new revision.
    outputLines.insert(outputLines.begin(), {GetBanner(), "To get started, type: help"});
    ++logRevision_;
    scrollPosition = scrollEnd;
}

void SimpleConsole::OnSceneLoaded(const engine::Scene& scene) {
    if (scene.buildIndex < kFirstGameplayBuildIndex) {
        Log::Info("Disabling console, not allowed in this scene!");
        // Scenes 0 and 1 also mark the window closed, while 2 to 4 only switch the component off
        // and leave isOpen as it was.
        if (scene.buildIndex == 0 || scene.buildIndex == 1) isOpen = false;
        SetEnabled(false);
    } else {
        SetEnabled(true);
    }
}

void SimpleConsole::HandleDebugLog(const std::string& condition, const std::string& stackTrace,
                                   engine::LogType type) {
    // The order must match the numeric values of LogType, since the type is used as the index;
    // values outside 0 to 4 are dropped.
    static const char* const labels[] = {"Error:\n", "Assert:\n", "Warning:\n", "Log:\n", "Exception:\n"};
    int t = static_cast<int>(type);
    if (t < 0 || t > 4) return;
    outputLines.push_back("> " + std::string(labels[t]) + condition + "\n" + stackTrace);
    scrollPosition = scrollEnd;
}

void SimpleConsole::OnApplicationQuit() {
    Ins.reset();
}

void SimpleConsole::ComputeLayout(int width, int height) {
    screenWidth = width;
    screenHeight = height;
    float w = static_cast<float>(width), h = static_cast<float>(height);
    // Integer division: a width of 1920 gives buttons 213 wide. Four of them sit against the right
    // edge, starting at 1068, 1281, 1494 and 1707.
    float b = static_cast<float>(width / 9);
    logRect = {0, 0, w, h * 0.5f};
    inputRect = {0, h * 0.5f, w, 20};
    float y = h * 0.5f + 25;
    closeRect = {w - 4 * b, y, b, 45};
    upRect = {w - 3 * b, y, b, 45};
    downRect = {w - 2 * b, y, b, 45};
    enterRect = {w - b, y, b, 45};
}

// While open the HUD is hidden, the level paused and the scene blurred; closing gives them back.
void SimpleConsole::ApplyToggle() {
    // Cleared before the flip, so several requests made before one Update still change the window
    // once.
    toggleRequested = moveCursorToEnd = false;
    isOpen = !isOpen;
    if (isOpen)
        scrollPosition = scrollEnd;
    else
        inputText.clear();
    if (GameEventManager::Ins) {
        if (isOpen)
            GameEventManager::Ins->DisplayInteractMessage("", false);
        else
            GameEventManager::Ins->ClearInteractMessage(false);
    }
    SetBlur(isOpen);
}

void SimpleConsole::SetBlur(bool on) {
    PostEffectsManager::SetMenuBlur(on);
}

void SimpleConsole::Update() {
    // Rebuilds the rectangles only when the screen size differs from the one they were computed
    // for.
    if (engine::Screen::width() != screenWidth || engine::Screen::height() != screenHeight)
        ComputeLayout(engine::Screen::width(), engine::Screen::height());
    // On a desktop the key left of 1 opens and closes the console.
    if (!engine::Platform::isMobile() && engine::Input::GetKeyDown(engine::KeyCode::BackQuote))
        SwitchConsole();
    // Tested after the key, so a key press acts in this frame, while a button pressed in OnGUI
    // waits for the next Update.
    if (toggleRequested) ApplyToggle();
}

void SimpleConsole::PressUp() {
    toggleRequested = moveCursorToEnd = false;
    if (commandHistory.empty()) return;
    // The index may rest one past the oldest entry. With three lines, presses give 0, 1, 2 and
    // then 3, where the text stays as it is; the next Down returns to 2.
    historyIndex = std::min(historyIndex + 1, static_cast<int>(commandHistory.size()));
    if (historyIndex < static_cast<int>(commandHistory.size()))
        inputText = commandHistory[static_cast<size_t>(historyIndex)];
    moveCursorToEnd = true;
}

void SimpleConsole::PressDown() {
    toggleRequested = moveCursorToEnd = false;
    if (commandHistory.empty()) return;
    historyIndex -= 1;
    // Stepping below the newest entry means a fresh, empty line; -1 stands for "not browsing".
    if (historyIndex < 0) {
        historyIndex = -1;
        inputText.clear();
    } else {
        // Other code can run "history -c" through eval while a line is being browsed, so the index
        // is brought back within the shorter history.
        historyIndex = std::min(historyIndex, static_cast<int>(commandHistory.size()) - 1);
        inputText = commandHistory[static_cast<size_t>(historyIndex)];
    }
    moveCursorToEnd = true;
}

void SimpleConsole::PressEnter() {
    // Must come before eval: the "close" command sets toggleRequested, and clearing it afterwards
    // would cancel the close.
    toggleRequested = moveCursorToEnd = false;
    historyIndex = -1;
    // Copied so that the field can be emptied before the command runs.
    std::string line = inputText;
    inputText.clear();
    eval(line);
    scrollPosition = scrollEnd;
}

void SimpleConsole::PressClose() {
    // Close also runs whatever is typed. PressEnter clears toggleRequested, so the request has to
    // be set after it.
    PressEnter();
    if (GameEventManager::Ins) {
        GameEventManager::Ins->StartInteractionCoolDown();
        GameEventManager::Ins->ClearInteractMessage(false);
    }
    SetBlur(false);
    toggleRequested = true;
}

// Entries are measured once; later passes measure only the new ones.
void SimpleConsole::MeasureLog(int fontSize) {
    // Heights are reusable only for the same revision and font size. A log shorter than the list
    // of heights also forces a restart, as the indexes would no longer match.
    if (measuredRevision_ != logRevision_ || measuredFontSize_ != fontSize ||
        lineBottoms_.size() > outputLines.size()) {
        lineBottoms_.clear();
        measuredRevision_ = logRevision_;
        measuredFontSize_ = fontSize;
    }
    const float lineHeight = engine::TextMetric::LineHeight(fontSize);
    // Bottoms are running totals: heights 20, 40 and 20 give 20, 60 and 80. A fourth entry 20 high
    // continues from 80 to 100 without measuring the others again.
    float bottom = lineBottoms_.empty() ? 0.f : lineBottoms_.back();
    for (size_t i = lineBottoms_.size(); i < outputLines.size(); ++i) {
        // An empty reply still takes up one line, which also keeps the bottoms increasing for the
        // binary search in DrawLog.
        bottom += std::max(lineHeight, engine::TextMetric::Measure(outputLines[i], fontSize).y);
        lineBottoms_.push_back(bottom);
    }
}

// The scroll view over the whole log; only the entries inside the view are drawn.
void SimpleConsole::DrawLog() {
    using engine::GUI;
    MeasureLog(GUI::skin().label.fontSize);
    const float width = logRect.width - 20;
    const float contentHeight = lineBottoms_.empty() ? 0.f : lineBottoms_.back();
    scrollPosition = GUI::BeginScrollView(logRect, scrollPosition, engine::Rect(0, 0, width, contentHeight));
    const float viewEnd = scrollPosition.y + logRect.height;
    // Finds the first entry whose bottom lies below the view's top edge. With bottoms 20, 60 and
    // 80 and a scroll of 20, that is entry 1, because entry 0 ends exactly at the edge.
    size_t i = static_cast<size_t>(
        std::upper_bound(lineBottoms_.begin(), lineBottoms_.end(), scrollPosition.y) - lineBottoms_.begin());
    for (; i < lineBottoms_.size(); ++i) {
        const float top = i ? lineBottoms_[i - 1] : 0.f;
        if (top >= viewEnd) break;
        GUI::Label(engine::Rect(0, top, width, lineBottoms_[i] - top), outputLines[i]);
    }
    GUI::EndScrollView();
}

void SimpleConsole::OnGUI() {
    using engine::GUI;
    if (!isOpen) return;
    // The window draws in front with the default skin; the GUI drawn after it gets the pass's own back.
    auto& pass = engine::GUISystem::Current().pass;
    // A shared pointer copy keeps the skin alive while the pass uses another one.
    const std::shared_ptr<engine::GUISkin> previousSkin = pass.skin;
    const int previousDepth = GUI::depth();
    GUI::SetDepth(-10000);
    GUI::SetSkin(nullptr);
    GUI::Box(logRect, "");
    DrawLog();
    GUI::SetNextControlName("commandLine");
    // The text is lowered as it is handed to the field, so a capital typed in one pass turns small
    // in the next. The buttons come after the field; otherwise its return value would overwrite
    // the text they set.
    inputText = GUI::TextField(inputRect, Lower(inputText));
    if (GUI::Button(closeRect, "Close")) PressClose();
    if (GUI::Button(upRect, "Up")) PressUp();
    if (GUI::Button(downRect, "Down")) PressDown();
    if (GUI::Button(enterRect, "Enter")) PressEnter();
    if (moveCursorToEnd) {
        moveCursorToEnd = false;
        GUI::MoveCursorToEnd();
    }
    // Requested in each pass while the window is open, so typing keeps going to the command line,
    // even after a button press.
    GUI::FocusControl("commandLine");
    // The key that opens the console can also type its character into the empty field. Only a text
    // of exactly that character is cleared.
    if (inputText == "`") inputText.clear();
    GUI::SetSkin(previousSkin);
    GUI::SetDepth(previousDepth);
}

}  // namespace game
