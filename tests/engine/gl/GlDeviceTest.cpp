/*
 * Opens the process-wide GL device, checks its version and profile, then clears a small offscreen
 * framebuffer and reads a pixel back. The raw GL calls rely on Open having left a context current.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/gl/GlDevice.h"

TEST(GlDevice, OpensOneCoreContextOfAtLeastVersionThreeThreeThatDrawsIntoAFramebuffer) {
    std::string error;
    engine::gl::GlDevice* device = engine::gl::GlDevice::Open(error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_EQ(engine::gl::GlDevice::Open(error), device) << "one device for the process";
    // epoxy gives the version as ten times the major number plus the minor, so 33 means 3.3.
    EXPECT_GE(epoxy_gl_version(), 33) << device->version();
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_TRUE(profile & GL_CONTEXT_CORE_PROFILE_BIT);

    GLuint fb = 0, rb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 2, 2);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glClearColor(1.f, 0.5f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char px[4] = {};
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[0], 255);
    // 0.5 * 255 is 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(px[1], 128, 1);
    EXPECT_EQ(px[2], 0);
    // The device outlives this test, so the default framebuffer is bound again and both objects
    // are deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &rb);
    glDeleteFramebuffers(1, &fb);
}
