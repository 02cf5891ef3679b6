#pragma once
#include <string>

namespace engine {

// The running program as the game sees it.
class Application {
  public:
    static inline bool isEditor = false;
    static inline bool isDevelopmentBuild = false;

    static void OpenURL(const std::string& url);  // no browser here: the address is logged
    static void Quit();                           // asks the running world to quit
};

}  // namespace engine
