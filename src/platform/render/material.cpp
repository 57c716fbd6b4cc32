/*
 * Looks up uniforms by name; a float stored under a colour's name still reads as white.
 */
#include "platform/render/material.h"

namespace cc {

Color Material::color(std::string_view name) const {
  const auto* value = find<vec4>(name);
  return value ? *value : Color(1);
}

float Material::number(std::string_view name) const {
  const auto* value = find<float>(name);
  return value ? *value : 0;
}

}  // namespace cc
