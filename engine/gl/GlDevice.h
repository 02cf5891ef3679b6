#pragma once
#include <string>

namespace engine::gl {

// The process's one OpenGL 3.3 core context, headless on EGL's surfaceless platform (drawing only into
// framebuffers). A documented singleton: opened once, kept until the process ends, because terminating the
// display unloads the driver, whose own allocation would then show as a leak.
class GlDevice {
  public:
    // The device, made current on this thread; null when it cannot be opened, with the reason in error.
    static GlDevice* Open(std::string& error);
    const std::string& renderer() const { return renderer_; }
    const std::string& version() const { return version_; }
    void MakeCurrent() const;

  private:
    GlDevice() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
    std::string renderer_, version_;
};

}  // namespace engine::gl
