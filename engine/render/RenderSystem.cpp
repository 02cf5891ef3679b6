/*
 * Runs the render state's frame steps and renders the world's cameras. Each frame phase records
 * the frame number before working, so a repeated call in the same frame does nothing.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {

void RenderSystem::BeginFrame(World&) {
    if (began_ == Time::frameCount) return;
    began_ = Time::frameCount;
    state_.BeginFrame();
}

void RenderSystem::EndFrame(World&) {
    if (ended_ == Time::frameCount) return;
    ended_ = Time::frameCount;
    state_.EndFrame();
}

void RenderSystem::BeforeSceneUnload(World&) {
    state_.BeforeSceneUnload();
}
void RenderSystem::AfterSceneLoad(World&) {
    state_.AfterSceneLoad();
}

void RenderSystem::Render(World&) {
    if (rendered_ == Time::frameCount) return;
    rendered_ = Time::frameCount;
    std::vector<Camera*> list = cameras();
    // The stable sort keeps cameras of equal depth in the order they were added.
    std::stable_sort(list.begin(), list.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // An earlier camera's render may disable or destroy a later one, so references are held and
    // checked again just before each render.
    std::vector<Ref<Camera>> refs(list.begin(), list.end());
    for (auto& c : refs)
        if (c && c->isActiveAndEnabled()) c->Render();
}

void RenderSystem::AddCamera(Camera& c) {
    for (auto& r : cameras_)
        if (r.get() == &c) return;
    cameras_.emplace_back(&c);
}

void RenderSystem::RemoveCamera(Camera& c) {
    // Also clears out references whose camera is already gone.
    std::erase_if(cameras_, [&](const Ref<Camera>& r) { return !r || r.get() == &c; });
}

std::vector<Camera*> RenderSystem::cameras() const {
    std::vector<Camera*> out;
    for (auto& r : cameras_)
        if (r && r->isActiveAndEnabled()) out.push_back(r.get());
    return out;
}

}  // namespace engine
