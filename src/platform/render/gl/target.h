#pragma once

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

namespace cc::gl {

// Something to draw into. It takes memory only between resize() and release().
class Target {
 public:
  enum class Kind { Window, Color, ColorAndDepth, Multisampled, ShadowMap };

  explicit Target(Kind kind) : kind_(kind) {}
  ~Target() { release(); }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  // Keeps what it holds when the size is the same.
  Target& resize(ivec2 size);
  void release();
  ivec2 size() const { return size_; }

  void drawInto() const;
  void bindTexture(int unit) const;
  // Stretches the colours over all of `other`.
  void copyTo(const Target& other) const;
  Bitmap read() const;

 private:
  void attachTexture(GLenum attachment, GLenum format);
  void attachBuffer(GLenum attachment, GLenum format, GLuint& buffer) const;

  Kind kind_;
  ivec2 size_{0};
  GLuint framebuffer_ = 0;
  GLuint texture_ = 0;
  GLuint colorBuffer_ = 0;
  GLuint depthBuffer_ = 0;
};

}  // namespace cc::gl
