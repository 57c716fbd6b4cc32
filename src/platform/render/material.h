#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/render/texture.h"

namespace cc {

enum class Blend { Opaque, Alpha, Additive };  // Alpha expects premultiplied output
enum class Cull { Back, Front, None };

// Lower queues draw first. Within a queue, opaque surfaces go front to back and blended ones back to front.
namespace renderQueue {
inline constexpr int kOpaque = 0;
inline constexpr int kGround = 100;  // large surfaces that most other things cover
inline constexpr int kSky = 200;
inline constexpr int kDecal = 300;  // shadows and pools of light lying on the ground
inline constexpr int kTransparent = 400;
}  // namespace renderQueue

// A shader of assets/shaders/ with the values of its uniforms, by name. See docs/shaders.md.
struct Material {
  using Value = std::variant<float, vec4, mat4, TexturePtr, CubeMapPtr>;

  std::string shader;  // "unlit" is shaders/unlit.glsl
  Blend blend = Blend::Opaque;
  Cull cull = Cull::Back;
  int queue = renderQueue::kOpaque;
  std::map<std::string, Value, std::less<>> values;

  Material& set(std::string_view name, Value value) {
    values.insert_or_assign(std::string(name), std::move(value));
    return *this;
  }

  // Null when unset or of another kind.
  template <class T>
  const T* find(std::string_view name) const {
    const auto entry = values.find(name);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  }
  // White when unset.
  Color color(std::string_view name = "_Color") const;
  // 0 when unset.
  float number(std::string_view name) const;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace cc
