#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputMap.h"

namespace engine {

// The input state of one world. BeginFrame polls the backend and applies the queued events, so a press
// queued during frame N is seen in frame N+1. "Down" and "up" hold for exactly the frame of the change.
class InputSystem : public WorldSystem {
  public:
    InputSystem();

    void BeginFrame(World& world) override;
    int order() const override { return -100; }

    void SetBackend(std::unique_ptr<InputBackend> backend) { backend_ = std::move(backend); }
    void SetMap(InputMap map) { map_ = std::move(map); }
    const InputMap& map() const { return map_; }

    // Scripted input: queued for the next frame.
    void Queue(InputEvent e) { queue_.push_back(std::move(e)); }
    void Press(KeyCode key);
    void Release(KeyCode key);
    void Tap(KeyCode key);  // down and up within the same frame
    void Touch(int finger, TouchPhase phase, Vec2 position);
    void SetAxis(const std::string& name, float value);
    void SetButton(const std::string& name, bool down);
    void TypeText(const std::string& text);
    void MouseButton(int index, bool down);
    void MouseMove(Vec2 position);
    void GamepadButton(int index, bool down);
    void GamepadAxis(int index, float value);

    // State of the current frame.
    bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    bool anyKey() const;
    bool anyKeyDown() const;
    const std::vector<engine::Touch>& touches() const { return touches_; }
    Vec3 mousePosition() const { return {mouse_.x, mouse_.y, 0.f}; }
    bool GetMouseButton(int i) const { return i >= 0 && i < 3 && mouseButtons_[i].held; }
    bool GetMouseButtonDown(int i) const { return i >= 0 && i < 3 && mouseButtons_[i].down; }
    bool GetMouseButtonUp(int i) const { return i >= 0 && i < 3 && mouseButtons_[i].up; }
    const std::string& inputString() const { return text_; }

  private:
    struct Switch {
        bool held = false, down = false, up = false;
        void Set(bool on);
    };
    static size_t Index(KeyCode key);
    void Apply(const InputEvent& e);
    void ApplyTouch(const InputEvent& e);
    void UpdateSmoothedAxes(float dt);
    float KeyTarget(const AxisBinding& a) const;
    float DeviceValue(const AxisBinding& a) const;
    template <class F>
    bool AnyBound(const std::string& name, F&& test) const;
    void WarnUnknown(const std::string& what, const std::string& name) const;

    InputMap map_;
    std::unique_ptr<InputBackend> backend_;
    std::vector<InputEvent> queue_;
    std::array<Switch, static_cast<size_t>(KeyCode::Count)> keys_{};
    std::array<Switch, 3> mouseButtons_{};
    std::map<int, Switch> gamepadButtons_;
    std::map<int, float> gamepadAxes_;
    std::map<std::string, Switch> scriptedButtons_;
    std::map<std::string, float> scriptedAxes_;
    std::map<std::string, float> smoothed_;  // key part of each axis, moved toward its target
    std::vector<engine::Touch> touches_;
    std::map<int, Vec2> touchStart_;  // position of each finger at the start of the frame
    Vec2 mouse_{0, 0};
    Vec2 mouseDelta_{0, 0};
    std::string text_;
    bool touchBegan_ = false;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
