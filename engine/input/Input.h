#pragma once
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// Input of the current frame of the running world (World::Current()); all false or zero without a world.
class Input {
  public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(const std::string& name);  // "e", "space", "left shift"; an unknown name logs an error
    static bool GetKeyDown(const std::string& name);
    static bool GetKeyUp(const std::string& name);

    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);

    static bool anyKey();      // a key, mouse button or named button held, or a finger on the screen
    static bool anyKeyDown();  // one of those went down this frame (a touch began)

    static int touchCount();
    static engine::Touch GetTouch(int index);  // out of range: a default touch, with an error logged

    static Vec3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static std::string inputString();  // text typed this frame
};

}  // namespace engine
