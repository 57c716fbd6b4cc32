/*
 * Wraps a framebuffer and its attachments, which resize() creates and release() deletes. A window
 * target makes no GL objects: its framebuffer name stays 0, which is GL's default framebuffer, so
 * drawing and copying treat it like the rest. The methods change GL's bindings and do not restore
 * them; after a copyTo(), for example, drawInto() is needed before drawing on.
 */
#include "platform/render/gl/target.h"

#include "platform/render/gl/uploads.h"

namespace cc::gl {
namespace {

constexpr int kSamples = 4;

}  // namespace

Target& Target::resize(ivec2 size) {
  // GL refuses storage without area, and callers may divide down to nothing: a quarter of 3 pixels
  // is 0.
  size = glm::max(size, 1);
  if (size == size_) return *this;
  release();
  size_ = size;
  if (kind_ == Kind::Window) return *this;

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  if (kind_ == Kind::ShadowMap) {
    attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16);
    // Makes a lookup answer the result of a depth comparison rather than the depth, as shadow
    // samplers require.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    return *this;
  }
  if (kind_ == Kind::Multisampled) {
    attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, colorBuffer_);
  } else {
    attachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  }
  if (kind_ != Kind::Color) attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, depthBuffer_);
  return *this;
}

void Target::release() {
  // Window targets and those already released make no GL call here. For the others, GL ignores the
  // names that are 0, so each kind can lack some attachments.
  if (framebuffer_) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
  }
  framebuffer_ = texture_ = colorBuffer_ = depthBuffer_ = 0;
  // A size of 0 never equals a requested one, which is at least 1, so the next resize() builds
  // anew.
  size_ = ivec2(0);
}

void Target::attachTexture(GLenum attachment, GLenum format) {
  glGenTextures(1, &texture_);
  // The calls below act on the bound texture; whatever unit 0 held before is replaced.
  bindTexture(0);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
  setSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_, 0);
}

void Target::attachBuffer(GLenum attachment, GLenum format, GLuint& buffer) const {
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kind_ == Kind::Multisampled ? kSamples : 0, format, size_.x,
                                   size_.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::drawInto() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void Target::bindTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_);
}

void Target::copyTo(const Target& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
  // Reading from a multisampled target resolves it, and GL ES then demands equal rectangles, so
  // both targets must have the same size.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, other.size_.x, other.size_.y, GL_COLOR_BUFFER_BIT,
                    size_ == other.size_ ? GL_NEAREST : GL_LINEAR);
}

Bitmap Target::read() const {
  // Rows of four-byte pixels fit GL's default pack alignment of 4, so no padding comes between
  // them.
  const size_t stride = size_t(size_.x) * 4;
  Bitmap picture{size_, std::vector<uint8_t>(stride * size_.y)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());

  // GL hands the bottom row over first.
  for (int y = 0; y < size_.y / 2; ++y) {
    // Rows are swapped in pairs from the outside in; with 5 rows, 0 and 4 then 1 and 3 change
    // places and the middle one stays.
    uint8_t* row = &picture.pixels[y * stride];
    std::swap_ranges(row, row + stride, &picture.pixels[(size_.y - 1 - y) * stride]);
  }
  // What blending leaves in the window's alpha is not part of the visible picture, so the bitmap
  // is made opaque.
  if (kind_ == Kind::Window) {
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
  }
  return picture;
}

}  // namespace cc::gl
