#pragma once
#include <string>

namespace engine {

// Runtime permissions: every permission counts as granted.
class Permissions {
  public:
    static bool HasUserAuthorized(const std::string&) { return true; }
    static void RequestUserPermission(const std::string& permission);
};

}  // namespace engine
