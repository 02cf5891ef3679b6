/*
 * Opens one OpenGL 3.3 core context for the process through EGL, with no window or surface. Open
 * runs Create a single time, which first checks the libraries, then the display, then the context.
 * Later calls return the same device, made current on the calling thread, or the stored reason for
 * the failure.
 */
#include "engine/gl/GlDevice.h"

#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace engine::gl {

namespace {

// The loader aborts the process when a library it needs is missing, so their presence is checked first.
bool HasLibraries(std::string& error) {
    if (!dlopen("libEGL.so.1", RTLD_LAZY | RTLD_GLOBAL)) {
        error = "no EGL library (libEGL.so.1)";
        return false;
    }
    // Either library will do: libOpenGL holds the GL entry points alone, libGL those and GLX.
    if (!dlopen("libOpenGL.so.0", RTLD_LAZY | RTLD_GLOBAL) &&
        !dlopen("libGL.so.1", RTLD_LAZY | RTLD_GLOBAL)) {
        error = "no OpenGL library (libOpenGL.so.0 or libGL.so.1)";
        return false;
    }
    return true;
}

// Opens the display and makes a current core context on it; false with the reason in error.
bool Create(EGLDisplay& display, EGLContext& context, std::string& error) {
    if (!HasLibraries(error)) return false;
    // Asked without a display, because this is a client extension. It must be known before the
    // next call, since epoxy aborts on a function it cannot resolve.
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no surfaceless platform";
        return false;
    }
    display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        error = "the EGL display cannot be initialised";
        return false;
    }
    // The first extension allows a context without a config, the second making it current without
    // a surface. eglBindAPI must precede eglCreateContext, as EGL defaults to OpenGL ES.
    if (!epoxy_has_egl_extension(display, "EGL_KHR_no_config_context") ||
        !epoxy_has_egl_extension(display, "EGL_KHR_surfaceless_context") || !eglBindAPI(EGL_OPENGL_API)) {
        error = "EGL " + std::to_string(major) + "." + std::to_string(minor) +
                " cannot make a desktop GL context without a surface";
        return false;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        error = "no OpenGL 3.3 core context";
        return false;
    }
    // Without a surface there is no default framebuffer, so drawing has to go to framebuffer
    // objects.
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        eglDestroyContext(display, context);
        error = "the OpenGL context cannot be made current";
        return false;
    }
    return true;
}

}  // namespace

GlDevice* GlDevice::Open(std::string& error) {
    // Opened once for the process; a failure is remembered with its reason.
    static std::string failure;
    // The language runs this initialiser once, even when several threads call Open together.
    static GlDevice* device = []() -> GlDevice* {
        EGLDisplay display = EGL_NO_DISPLAY;
        EGLContext context = EGL_NO_CONTEXT;
        if (!Create(display, context, failure)) return nullptr;
        auto* d = new GlDevice();
        d->display_ = display;
        d->context_ = context;
        // glGetString needs a current context, which Create has left in place.
        d->renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        d->version_ = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        return d;
    }();
    if (!device) {
        error = failure;
        return nullptr;
    }
    device->MakeCurrent();
    return device;
}

void GlDevice::MakeCurrent() const {
    // The current context is a per-thread setting; the test avoids a needless switch.
    if (eglGetCurrentContext() != context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

}  // namespace engine::gl
