#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// Opens a web page in the browser.
class MainMenuOpenWebsite : public engine::Component {
  public:
    std::string url;

    void OpenWebSite();
};

}  // namespace game
