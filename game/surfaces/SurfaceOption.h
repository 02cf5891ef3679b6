#pragma once
#include <functional>

namespace engine {
class Object;
}

namespace game {

// The stored options of the mirrors and the high-quality water (global preferences).

// The stored value; without one false is stored (written with the next flush).
bool TakeSurfaceOption(const char* key);

// The console command named after the key: it flips the stored option, writes the preference file at once,
// calls apply (which takes the option anew) and replies "<label> ON" or "<label> OFF".
void AddSurfaceOptionCommand(const char* key, const char* description, const char* label,
                             const engine::Object* owner, std::function<void()> apply);

}  // namespace game
