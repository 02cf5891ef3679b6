/*
 * Opens the configured address when the menu sends "OpenWebSite"; with an empty address the
 * message does nothing.
 */
#include "game/ui/MainMenuOpenWebsite.h"

#include "engine/core/Registry.h"
#include "engine/platform/Application.h"

namespace game {

REGISTER_COMPONENT(MainMenuOpenWebsite, .Field("url", &MainMenuOpenWebsite::url)
                                            .Message("OpenWebSite", &MainMenuOpenWebsite::OpenWebSite));

void MainMenuOpenWebsite::OpenWebSite() {
    if (!url.empty()) engine::Application::OpenURL(url);
}

}  // namespace game
