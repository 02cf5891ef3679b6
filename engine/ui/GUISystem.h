#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/render/Rect.h"
#include "engine/ui/GUIStyle.h"

namespace engine {

// One thing drawn by the immediate-mode GUI.
struct GUIRecord {
    enum class Kind { Label, Box, Button, TextField, Texture, Toggle, Slider };
    Kind kind = Kind::Label;
    Rect rect;  // absolute, pixels from the top-left
    std::string text;
    std::string texture;  // texture name
    Color color{1, 1, 1, 1};
    int depth = 0;
    std::string style;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    std::string controlName;
    int id = 0;  // order of the control in the pass
    Rect clip;   // the group or scroll view rectangle it is clipped to
    bool interactive = false;
};

// The GUI pass around the core's OnGUI dispatch, and its recording back end. Clicks come from the mouse
// and touches of the input module or from ClickAt; typed text from the input module or from Type.
class GUISystem : public WorldSystem {
  public:
    static GUISystem& Current();

    void BeginGUI(World& w) override;
    void EndGUI(World& w) override;

    // Queues a click at a point (pixels from the top-left) for the next GUI pass.
    void ClickAt(const Vec2& guiPoint) { pendingClicks_.push_back(guiPoint); }
    void Type(const std::string& text) { pendingText_ += text; }
    // What the last complete pass drew, in draw order; and the same sorted back to front.
    const std::vector<GUIRecord>& drawn() const { return last_; }
    std::vector<GUIRecord> DrawOrder() const;
    // The record of the last pass with that text, or null.
    const GUIRecord* Find(const std::string& text) const;

    // State of the pass (used by GUI).
    struct Pass {
        int depth = 0;
        Color color{1, 1, 1, 1}, backgroundColor{1, 1, 1, 1}, contentColor{1, 1, 1, 1};
        bool enabled = true;
        std::shared_ptr<GUISkin> skin;
        std::vector<Vec2> offsets;  // group origins
        std::vector<Rect> clips;
        std::string nextName;
        int nextId = 0;
    };
    Pass pass;
    GUISkin& skin();
    GUIRecord& Record(GUIRecord::Kind kind, const Rect& local, const std::string& text, const GUIStyle* style,
                      bool interactive);
    bool Clicked(const GUIRecord& r) const { return clickedIds_.count(r.id) > 0; }
    Vec2 ClickPoint(const GUIRecord& r) const;
    std::string focusedName;
    int focusedId = -1;
    int cursor = 0;
    std::string typed;  // text typed this pass

  private:
    std::vector<GUIRecord> current_, last_;
    std::vector<Vec2> pendingClicks_;
    std::vector<std::pair<int, Vec2>> clicks_;
    std::set<int> clickedIds_;
    std::string pendingText_;
    GUISkin defaultSkin_;
    long beganFrame_ = -1, endedFrame_ = -1;
};

}  // namespace engine
