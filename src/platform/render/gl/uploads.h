#pragma once

#include <GLES3/gl3.h>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace cc::gl {

// Keeps one GL context's copies of meshes and textures up to date. Their owners may outlive the context, and may die
// on any thread.
class Uploads {
 public:
  Uploads();

  void bind(const Mesh& mesh);
  // Null binds plain white.
  void bind(const Texture* texture, int unit);
  // Null binds a dim grey.
  void bind(const CubeMap* cube, int unit);

  // Frees the copies whose owners have died, or as many as it can in a moment.
  void collect();

 private:
  struct Names;
  struct Bin;
  struct Copy;

  // The slot's copy in this context; a new one marks the slot stale.
  Names& namesIn(const GpuSlot& slot);

  std::shared_ptr<Bin> bin_;
  Texture white_;
  CubeMap grey_;
};

// Points an attribute of the bound vertex array at floats in the bound buffer.
void setAttribute(GLuint index, int floats, size_t stride, size_t offset);
void setSampling(GLenum target, GLint minifying, GLint wrap);

}  // namespace cc::gl
