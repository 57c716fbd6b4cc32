#pragma once

#include "platform/render/gl/uploads.h"
#include "platform/render/material.h"

namespace cc::gl {

// Texture units that hold the same thing for a whole pass. A material's textures count up from 0.
inline constexpr int kReflectionsUnit = 6;
inline constexpr int kShadowMapUnit = 7;
inline constexpr int kScreenUnit = 8;

// One variant of a file of assets/shaders/, compiled. It goes when its context does.
class Program {
 public:
  // Where the values that change with each object go; -1 when the shader does not use one.
  struct Locations {
    GLint model, normalMatrix, lampCount, lampPlaces, lampLights;
  };

  // A shader that does not compile is a FatalError.
  Program(const std::string& shader, const std::string& defines);

  // Makes the program current, with the material's values.
  void use(const Material& material, Uploads& uploads) const;
  const Locations& locations() const { return locations_; }

 private:
  struct Uniform {
    std::string name;
    GLint location;
    GLenum type;
    int unit;
  };

  void findUniforms();

  GLuint id_;
  Locations locations_;
  std::vector<Uniform> materialUniforms_;
};

// Compiles each variant the first time that a material needs it.
class Programs {
 public:
  const Program& of(const Material& material, bool shadows = false);

 private:
  std::map<std::string, std::map<unsigned, Program>, std::less<>> variants_;
};

}  // namespace cc::gl
