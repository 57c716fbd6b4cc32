/*
 * Builds shader programs from asset files and feeds them the values of materials. Programs::of()
 * turns a material's features into a variant key and compiles that variant on first request. The
 * Program constructor compiles the same source once for each stage, links both and lists the
 * uniforms that a material may set. use() later walks that list, so materials and shaders are
 * matched purely by uniform name.
 */
#include "platform/render/gl/program.h"

#include <sstream>

#include "platform/base/assets.h"
#include "platform/base/error.h"

namespace cc::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";
constexpr std::string_view kVarying = "varying ";

// Pastes included files in place, recursively, since GLSL ES has no include directive. On other
// lines the first `varying ` becomes `out ` or `in `, depending on the stage. An include must
// start in the first column, and includes must not form a cycle.
std::string expand(const std::string& file, std::string_view varyingWord) {
  std::istringstream lines(readAsset("shaders/" + file));
  std::string source;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kInclude)) {
      line = expand(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), varyingWord);
    } else if (const size_t at = line.find(kVarying); at != std::string::npos) {
      line.replace(at, kVarying.size(), varyingWord);
    }
    source += line + '\n';
  }
  return source;
}

// Serves shaders and programs alike, because both log readers have the same signature. Only the
// log's first line is quoted; without a line break find() answers npos and substr() keeps the
// whole text.
[[noreturn]] void reject(const std::string& shader, GLuint object, decltype(glGetShaderInfoLog) readLog) {
  std::array<char, 512> log{};
  readLog(object, log.size(), nullptr, log.data());
  const std::string_view text(log.data());
  throw FatalError(fmt::format("the shader {}.glsl is malformed: {}", shader, text.substr(0, text.find('\n'))));
}

void attachStage(GLuint program, GLenum kind, const std::string& shader, const std::string& defines) {
  const bool vertex = kind == GL_VERTEX_SHADER;
  // GLSL wants #version ahead of everything else, so the defines can only follow the preamble.
  const std::string source = fmt::format("{}{}{}{}", kPreamble, defines, vertex ? "#define VERTEX\n" : "",
                                         expand(shader + ".glsl", vertex ? "out " : "in "));
  const char* text = source.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  GLint compiled = 0;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
  if (!compiled) reject(shader, stage, glGetShaderInfoLog);
  glAttachShader(program, stage);
  // This only marks the stage for deletion: GL keeps it for as long as it is attached to the
  // program.
  glDeleteShader(stage);
}

// Null both when the material lacks the name and when the pointer stored under it is empty;
// Uploads::bind() then takes its plain picture.
template <class T>
const T* pictureOf(const Material& material, std::string_view name) {
  const auto* picture = material.find<std::shared_ptr<T>>(name);
  return picture ? picture->get() : nullptr;
}

}  // namespace

Program::Program(const std::string& shader, const std::string& defines) : id_(glCreateProgram()) {
  attachStage(id_, GL_VERTEX_SHADER, shader, defines);
  attachStage(id_, GL_FRAGMENT_SHADER, shader, defines);
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) reject(shader, id_, glGetProgramInfoLog);
  findUniforms();
}

void Program::findUniforms() {
  const auto locate = [this](const char* name) { return glGetUniformLocation(id_, name); };
  locations_ = {locate("uModel"), locate("uNormalMatrix"), locate("uLampCount"), locate("uLampPlaces"),
                locate("uLampLights")};
  // glUniform1i writes to the current program, so this comes before the sampler units are set.
  // Location -1 is silently ignored, which lets a shader leave out any of these samplers.
  glUseProgram(id_);
  glUniform1i(locate("uReflections"), kReflectionsUnit);
  glUniform1i(locate("uShadowMap"), kShadowMapUnit);
  glUniform1i(locate("uScreen"), kScreenUnit);

  GLint count = 0;
  glGetProgramiv(id_, GL_ACTIVE_UNIFORMS, &count);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 64> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id_, i, name.size(), nullptr, &size, &type, name.data());
    // The leading underscore marks a material's own uniforms; the others are set by the passes.
    if (name[0] != '_') continue;
    // The unit is recorded before the line below counts it up, so two samplers get 0 and 1. Six of
    // them fit below kReflectionsUnit. For uniforms that are not samplers the recorded unit has no
    // meaning.
    materialUniforms_.push_back({name.data(), locate(name.data()), type, nextUnit});
    if (type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE) glUniform1i(locate(name.data()), nextUnit++);
  }
}

void Program::use(const Material& material, Uploads& uploads) const {
  static const mat4 kIdentity(1);
  glUseProgram(id_);
  for (const auto& [name, location, type, unit] : materialUniforms_) {
    if (type == GL_FLOAT) {
      glUniform1f(location, material.number(name));
    } else if (type == GL_FLOAT_VEC4) {
      const vec4 value = material.color(name);
      glUniform4fv(location, 1, &value.x);
    } else if (type == GL_FLOAT_MAT4) {
      const mat4* value = material.find<mat4>(name);
      glUniformMatrix4fv(location, 1, GL_FALSE, &(value ? *value : kIdentity)[0].x);
    } else if (type == GL_SAMPLER_2D) {
      uploads.bind(pictureOf<Texture>(material, name), unit);
    } else if (type == GL_SAMPLER_CUBE) {
      uploads.bind(pictureOf<CubeMap>(material, name), unit);
    }
  }
}

const Program& Programs::of(const Material& material, bool shadows) {
  const std::pair<bool, const char*> switches[] = {{pictureOf<Texture>(material, "_MainTex") != nullptr, "TEXTURED"},
                                                   {material.blend == Blend::Opaque, "OPAQUE"},
                                                   {material.blend == Blend::Additive, "ADDITIVE"},
                                                   {shadows, "SHADOWS"}};
  // Each switch becomes one bit, the first the highest: textured and opaque, not additive, without
  // shadows is binary 1100, or key 12. The loop that writes the defines reads the same table, so
  // key and source cannot drift apart.
  unsigned key = 0;
  for (const auto& [on, name] : switches) key = key * 2 + on;
  auto& variants = variants_[material.shader];
  if (const auto known = variants.find(key); known != variants.end()) return known->second;

  std::string defines;
  for (const auto& [on, name] : switches) defines += on ? fmt::format("#define {}\n", name) : "";
  // A std::map does not move its entries, so references handed out earlier stay valid when more
  // variants are added.
  return variants.try_emplace(key, material.shader, defines).first->second;
}

}  // namespace cc::gl
