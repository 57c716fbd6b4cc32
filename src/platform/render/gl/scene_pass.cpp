/*
 * Draws a camera's list into a target, with the shadow map first because the later items read it.
 * Values shared by a whole view travel in one uniform buffer, which is refilled for the shadow
 * map, the plain view and the mirrored view; matrices and lamps are set item by item. draw()
 * switches its depth, culling, offset and scissor tests off at the end, as they would otherwise
 * cut into the full-screen passes that follow.
 */
#include "platform/render/gl/scene_pass.h"

namespace cc::gl {
namespace {

constexpr size_t kMaxLamps = 4;  // as in common.glsl

void setDepthAndCulling(const Material& material) {
  const bool decal = material.queue >= renderQueue::kDecal && material.queue < renderQueue::kTransparent;
  // Blended surfaces from the decals onwards are tested against the depth but do not write it, so
  // they do not hide what is drawn after them.
  glDepthMask(material.blend == Blend::Opaque || material.queue < renderQueue::kDecal);
  setEnabled(GL_POLYGON_OFFSET_FILL, decal);
  setEnabled(GL_CULL_FACE, material.cull != Cull::None);
  glCullFace(material.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

// Picks the lamps that matter most to one item. Reach falls from 1 at the item's box to 0 at the
// lamp's range: a lamp 5 away with a range of 20 scores 1 - 5 / 20 = 0.75, times the length of its
// light. Lamps beyond kMaxLamps are dropped, weakest first.
void setLamps(const Program::Locations& locations, const std::vector<Lamp>& lamps, const Bounds& box) {
  std::vector<std::pair<float, const Lamp*>> reaching;
  for (const Lamp& lamp : lamps) {
    const float reach = 1 - distance(box.closestPoint(lamp.position), lamp.position) / lamp.range;
    if (reach > 0) reaching.emplace_back(reach * length(lamp.light), &lamp);
  }
  std::ranges::sort(reaching, std::greater());

  const size_t count = std::min(reaching.size(), kMaxLamps);
  std::array<vec4, kMaxLamps> places{};
  std::array<vec3, kMaxLamps> lights{};
  for (size_t i = 0; i < count; ++i) {
    const Lamp& lamp = *reaching[i].second;
    // The fourth component is the inverse square of the range, 0.0025 for a range of 20, so a
    // range must not be zero.
    places[i] = vec4(lamp.position, 1 / (lamp.range * lamp.range));
    lights[i] = lamp.light;
  }
  glUniform1i(locations.lampCount, GLint(count));
  glUniform4fv(locations.lampPlaces, kMaxLamps, &places[0].x);
  glUniform3fv(locations.lampLights, kMaxLamps, &lights[0].x);
}

void setModel(const Program::Locations& locations, const mat4& model, float mirror) {
  glUniformMatrix4fv(locations.model, 1, GL_FALSE, &model[0].x);
  const mat3 axes(model);
  // A mirroring model reverses its triangles' winding, and so does the mirrored view; both
  // together cancel out. An ordinary model gives 1 * 1 and GL_CW in the plain view, but 1 * -1 and
  // GL_CCW in the mirror. The sign also corrects the normals below, as cofactors carry the
  // determinant's sign and would point them inwards.
  const float handedness = determinant(axes) < 0 ? -1 : 1;
  glFrontFace(handedness * mirror > 0 ? GL_CW : GL_CCW);
  if (locations.normalMatrix < 0) return;

  // The cofactors are the inverse transpose up to scale, and stay finite when an axis is scaled to nothing.
  const mat3 normals = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * handedness;
  glUniformMatrix3fv(locations.normalMatrix, 1, GL_FALSE, &normals[0].x);
}

}  // namespace

void clear(const Target& target, Color color) {
  target.drawInto();
  // glClear obeys the depth mask, which the last material drawn may have left off.
  glDepthMask(GL_TRUE);
  // The colour is stored multiplied by its alpha: red at half alpha becomes (0.5, 0, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

ScenePass::ScenePass(Device& device) : device_(device) {
  glGenBuffers(1, &valuesBuffer_);
  glDepthFunc(GL_LEQUAL);
}

void ScenePass::draw(const DrawList& list, const Target& target, std::optional<PixelRect> within) {
  glEnable(GL_DEPTH_TEST);
  if (list.shadows) drawShadowMap(list);
  device_.uploads.bind(list.reflections, kReflectionsUnit);
  // The scissor limits glClear as well, so bands drawn earlier into the same target survive. It is
  // set after the shadow map, which has to be filled whole.
  if (within) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(within->corner.x, within->corner.y, within->size.x, within->size.y);
  }
  clear(target, list.background);
  // Pulls decals towards the viewer, so that they win over the surface they lie on. It has to
  // follow drawShadowMap(), which sets an offset of its own.
  glPolygonOffset(-1, -4);

  // Opaque surfaces above the floor go before its reflections, which are drawn only where they cover none, and before
  // the floor, which shows the reflections through it.
  const auto floor = std::ranges::find_if(list.items, [&](const DrawItem& item) {
    // The first match splits the list, and whatever comes after it waits for the mirror images,
    // even an opaque item. The order of the list therefore matters.
    return item.material->queue >= renderQueue::kGround || item.material->blend != Blend::Opaque;
  });
  drawItems({list.items.begin(), floor}, list, list.values);
  // These are mostly the nearest and dearest surfaces: a software rasteriser's threads fill them in while this thread
  // goes on with the rest.
  glFlush();
  if (!list.mirrored.empty()) {
    FrameValues mirrored = list.values;
    // The mirror is multiplied on the right, so points are reflected first and projected
    // afterwards.
    mirrored.viewProjection *= list.mirror;
    mirrored.viewer = vec3(list.mirror[3]);
    mirrored.mirror = -1;
    drawItems(list.mirrored, list, mirrored);
  }
  drawItems({floor, list.items.end()}, list, list.values);
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_SCISSOR_TEST}) {
    glDisable(capability);
  }
}

void ScenePass::drawShadowMap(const DrawList& list) {
  clear(shadowMap_.resize(ivec2(kShadowMapSize)), Color(1));
  setValues(list.values);
  const Program& program = device_.use(shadowCaster_);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, which keeps lit surfaces from shadowing
  // themselves through rounding.
  glPolygonOffset(2, 8);
  for (const DrawItem& item : list.shadowCasters) {
    setModel(program.locations(), item.model, 1);
    setEnabled(GL_CULL_FACE, item.material->cull != Cull::None);
    glCullFace(GL_BACK);
    device_.draw(*item.mesh, item.firstIndex, item.indexCount);
  }
  shadowMap_.bindTexture(kShadowMapUnit);
}

void ScenePass::drawItems(std::span<const DrawItem> items, const DrawList& list, const FrameValues& values) {
  setValues(values);
  const Material* material = nullptr;
  const Program* program = nullptr;
  for (const DrawItem& item : items) {
    // Materials are compared by address, so only neighbours in the list share one setup.
    if (item.material != material) {
      material = item.material;
      program = &device_.use(*material, list.shadows);
      setDepthAndCulling(*material);
    }
    setModel(program->locations(), item.model, values.mirror);
    if (program->locations().lampCount >= 0) setLamps(program->locations(), list.lamps, item.box);
    device_.draw(*item.mesh, item.firstIndex, item.indexCount);
  }
}

void ScenePass::setValues(const FrameValues& values) const {
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, valuesBuffer_);
  // Replacing the whole store lets draws already queued keep the old values, without waiting for
  // them to finish.
  glBufferData(GL_UNIFORM_BUFFER, sizeof values, &values, GL_STREAM_DRAW);
}

}  // namespace cc::gl
