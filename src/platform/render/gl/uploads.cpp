/*
 * Creates and refreshes GL copies of meshes and pictures at the moment they are bound, and frees
 * them later. The owner's slot holds a Copy with the GL names, and a stale flag tells bind() to
 * upload again. A dying Copy may be on a thread without a GL context, so it only drops its names
 * into a shared bin; collect() deletes them, and must be called where the context is current.
 */
#include "platform/render/gl/uploads.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace cc::gl {

// One shape serves meshes and pictures. Names that stay 0 are ignored by the glDelete calls in
// collect().
struct Uploads::Names {
  GLuint texture = 0;
  GLuint vertexArray = 0;
  std::array<GLuint, 2> buffers{};
};

// Shared between Uploads and its copies, so a copy that outlives the Uploads still has a bin to
// put its names in.
struct Uploads::Bin {
  std::mutex lock;
  std::vector<Names> names;
};

struct Uploads::Copy {
  Names names;
  std::shared_ptr<Bin> bin;

  ~Copy() {
    // The lock is let go at the end of this body, before the `bin` member drops what may be the
    // last reference to the mutex.
    const std::scoped_lock lock(bin->lock);
    bin->names.push_back(names);
  }
};

namespace {

// Freeing a whole scene's copies at once can hold a frame up for tens of milliseconds, so each picture frees what it
// can in this long, and leaves the rest to the pictures after it.
constexpr std::chrono::milliseconds kCollectBudget{3};

void uploadPixels(GLenum target, const Bitmap& bitmap, GLint level = 0) {
  glTexImage2D(target, level, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
}

// The driver's own mipmaps cost a tenth of a second for a texture whose sides are not powers of two.
void uploadMipmaps(const Bitmap& bitmap) {
  Bitmap level = bitmap.halved();
  for (GLint index = 1;; ++index) {
    uploadPixels(GL_TEXTURE_2D, level, index);
    // The chain has to go down to 1 by 1, as GL treats a mipmapped texture with missing levels as
    // incomplete.
    if (level.size == ivec2(1)) return;
    level = level.halved();
  }
}

template <class T>
void uploadBuffer(GLenum target, GLuint buffer, const std::vector<T>& items) {
  glBindBuffer(target, buffer);
  glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

void setAttribute(GLuint index, int floats, size_t stride, size_t offset) {
  glEnableVertexAttribArray(index);
  // With a buffer bound, GL reads the last argument as a byte offset into it, in spite of its
  // pointer type.
  glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, GLsizei(stride), reinterpret_cast<const void*>(offset));
}

// Works on the texture bound to the active unit, so bind it first. Magnification is left at GL's
// default, which is linear.
void setSampling(GLenum target, GLint minifying, GLint wrap) {
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

Uploads::Uploads() : bin_(std::make_shared<Bin>()) {
  white_.bitmap = {{1, 1}, {255, 255, 255, 255}};
  grey_.faces.fill({{1, 1}, {64, 64, 64, 255}});
}

Uploads::Names& Uploads::namesIn(const GpuSlot& slot) {
  // A copy from another Uploads holds names that mean nothing in this context, and its different
  // bin gives it away. The copy keeps its bin alive, so the address cannot have been reused.
  // Replacing the copy drops the slot's hold on the old one, and marking the slot stale makes the
  // caller upload.
  if (!slot.resource || static_cast<Copy*>(slot.resource.get())->bin != bin_) {
    auto copy = std::make_shared<Copy>();
    copy->bin = bin_;
    slot.resource = std::move(copy);
    slot.stale = true;
  }
  return static_cast<Copy*>(slot.resource.get())->names;
}

void Uploads::bind(const Mesh& mesh) {
  Names& names = namesIn(mesh.gpu);
  if (!names.vertexArray) {
    glGenVertexArrays(1, &names.vertexArray);
    glGenBuffers(2, names.buffers.data());
  }
  glBindVertexArray(names.vertexArray);
  // Reads and clears the flag in one go, so each change is uploaded once. The vertex array must
  // already be bound, as it records the index buffer and the attributes set below.
  if (!std::exchange(mesh.gpu.stale, false)) return;

  uploadBuffer(GL_ARRAY_BUFFER, names.buffers[0], mesh.vertices);
  uploadBuffer(GL_ELEMENT_ARRAY_BUFFER, names.buffers[1], mesh.indices);
  setAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  setAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  setAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  setAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, data));
}

void Uploads::bind(const Texture* texture, int unit) {
  // A texture with neither pixels nor a way to paint them counts as missing.
  if (!texture || (texture->bitmap.pixels.empty() && !texture->repaint)) texture = &white_;
  Names& names = namesIn(texture->gpu);
  if (!names.texture) glGenTextures(1, &names.texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, names.texture);
  if (!std::exchange(texture->gpu.stale, false)) return;

  if (texture->bitmap.pixels.empty()) texture->bitmap = texture->repaint();
  uploadPixels(GL_TEXTURE_2D, texture->bitmap);
  if (texture->mipmaps) uploadMipmaps(texture->bitmap);
  setSampling(GL_TEXTURE_2D, texture->mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
              texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  // Pixels that can be painted again are not kept in memory. Swapping with an empty vector gives
  // the memory back, which clear() would not; the next stale bind repaints them.
  if (texture->repaint) std::vector<uint8_t>().swap(texture->bitmap.pixels);
}

void Uploads::bind(const CubeMap* cube, int unit) {
  if (!cube) cube = &grey_;
  Names& names = namesIn(cube->gpu);
  if (!names.texture) glGenTextures(1, &names.texture);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_CUBE_MAP, names.texture);
  if (!std::exchange(cube->gpu.stale, false)) return;

  // GL numbers the six face targets in a row, so the faces must be in the order +X, -X, +Y, -Y,
  // +Z, -Z.
  GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X;
  for (const Bitmap& face : cube->faces) uploadPixels(target++, face);
  setSampling(GL_TEXTURE_CUBE_MAP, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void Uploads::collect() {
  const auto start = std::chrono::steady_clock::now();
  const std::scoped_lock lock(bin_->lock);
  // The time is checked before each entry, so a call can overrun by one copy's deletion. The lock
  // is held throughout, and an owner dying on another thread waits for it meanwhile.
  while (!bin_->names.empty() && std::chrono::steady_clock::now() - start < kCollectBudget) {
    const Names& names = bin_->names.back();
    glDeleteTextures(1, &names.texture);
    glDeleteVertexArrays(1, &names.vertexArray);
    glDeleteBuffers(2, names.buffers.data());
    // `names` refers into the vector, so the entry goes only after its objects are deleted.
    bin_->names.pop_back();
  }
}

}  // namespace cc::gl
