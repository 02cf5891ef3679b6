/*
 * Logs addresses instead of opening them, and forwards Quit only when a world is current.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
    Log::Info("Open URL: " + url);
}

void Application::Quit() {
    if (World* w = World::Current()) w->Quit();
}

}  // namespace engine
