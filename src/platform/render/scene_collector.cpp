/*
 * Each collect() starts a fresh list, fills in the air and lamps, adds meshes and then sprites,
 * and sorts last. The air comes before the meshes because addMesh() tests boxes against the shadow
 * matrix stored there. Scene space has the eye at its origin, so the length of a position is its
 * distance from the camera. Draw items hold bare pointers to meshes and materials, some of them
 * inside sprites_, which the next collect() overwrites.
 */
#include "platform/render/scene_collector.h"

#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"

namespace cc {
namespace {

constexpr double kShadowRadius = 32;
constexpr double kShadowAhead = 22;
constexpr double kShadowDepth = 120;

// Scene space to the shadow map's cube. It moves by whole texels, so that the edges of shadows do not crawl.
mat4 shadowMatrix(const View& view, vec3 toSun) {
  // The up vector must not run parallel to the sun's direction, so a sun close to the z axis takes
  // kUp instead. Transposing a rotation inverts it.
  const glm::dmat3 toSunSpace = transpose(mat3(lookRotation(-toSun, std::abs(toSun.z) < 0.9f ? kForward : kUp)));
  const double texel = 2 * kShadowRadius / kShadowMapSize;
  const dvec3 focus = view.eye() + dvec3(view.axes()[2]) * kShadowAhead;
  // Snapped in world terms, not relative to the eye. With a texel of 0.5, a focus at 10.3 becomes
  // 20.6 texels, rounds to 21 and lands on 10.5.
  const dvec3 center = round(toSunSpace * focus / texel) * texel;
  const dvec3 scale = 1.0 / dvec3(kShadowRadius, kShadowRadius, kShadowDepth);

  mat4 matrix(1);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] = vec4(toSunSpace[axis] * scale, 0);
  // Points arrive relative to the eye, so its place is added back. The large numbers cancel in
  // doubles before the result narrows to floats.
  matrix[3] = vec4((toSunSpace * view.eye() - center) * scale, 1);
  return matrix;
}

bool touchesUnitCube(const Bounds& box) {
  return all(lessThan(box.min, vec3(1))) && all(greaterThan(box.max, vec3(-1)));
}

// The last entry that qualifies wins, so farDetails must run from near to far. With entries from
// 20 and 60, a distance of 30 picks the first and 70 the second. An entry without a mesh makes the
// object vanish from there on.
const Mesh* detailAt(const MeshRenderer& renderer, float distance) {
  const Mesh* mesh = renderer.mesh.get();
  for (const MeshRenderer::Detail& detail : renderer.farDetails) {
    if (distance >= detail.fromDistance) mesh = detail.mesh.get();
  }
  return mesh;
}

// Within a queue, opaque items come first, nearest first, and blended ones follow, farthest first:
// centres at 10 and 30 give keys -10 and -30, so 30 is drawn first. Ties keep the order in which
// they were added.
void sortForDrawing(std::vector<DrawItem>& items) {
  std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
    const bool blended = item.material->blend != Blend::Opaque;
    return std::tuple(item.material->queue, blended, blended ? -length(item.box.center()) : item.distance);
  });
}

template <class T, class Visit>
void forEachShown(const Camera& camera, Visit visit) {
  for (T* component : LiveList<T>::items) {
    if (camera.shows(component->object()->layer)) visit(*component);
  }
}

}  // namespace

const DrawList& SceneCollector::collect(const Camera& camera, ivec2 pictureSize, int quality) {
  const View view = camera.view(pictureSize);
  list_ = {.background = camera.background, .mirror = view.mirror(), .shadows = quality >= kShadowQuality};
  describeAir(view);
  addLamps(view);
  forEachShown<MeshRenderer>(camera, [&](const MeshRenderer& renderer) {
    if (renderer.mesh && renderer.material && quality >= renderer.lowestQuality) addMesh(renderer, view);
  });
  addSprites(camera, view);
  sortForDrawing(list_.mirrored);
  sortForDrawing(list_.items);
  return list_;
}

void SceneCollector::describeAir(const View& view) {
  const Atmosphere plain;
  const Atmosphere& air = Atmosphere::current() ? *Atmosphere::current() : plain;
  const vec3 toSun = normalize(air.sunDirection);
  list_.reflections = air.reflections.get();
  list_.values = {.viewProjection = view.viewProjection(),
                  .shadowMatrix = shadowMatrix(view, toSun),
                  .haze = air.haze,
                  .eye = view.eye(),
                  .time = float(Time::time()),
                  .sunDirection = toSun,
                  .bend = air.bend,
                  .sunLight = air.sunLight,
                  .hazeDistance = air.hazeDistance,
                  .skyLight = air.skyLight,
                  .unscaledTime = float(Time::unscaledTime()),
                  .groundLight = air.groundLight};
}

void SceneCollector::addLamps(const View& view) {
  for (const Light* light : LiveList<Light>::items) {
    if (light->range <= 0 || light->intensity <= 0) continue;
    const vec3 color(light->color);
    // The colour is squared before the intensity scales it, so a channel of 0.5 counts as 0.25.
    list_.lamps.push_back(
        {view.toScene(light->object()->precisePosition()), light->range, color * color * light->intensity});
  }
}

void SceneCollector::addMesh(const MeshRenderer& renderer, const View& view) {
  mat4 model = view.toScene(*renderer.object());
  // Drops the translation, which puts the object at the eye, but keeps its rotation and scale.
  if (renderer.followsCamera) model[3] = vec4(0, 0, 0, 1);
  const Bounds box = transformed(renderer.mesh->bounds, model);
  // Measured to the nearest point of the box, so a long object keeps its detail while any end of
  // it is close.
  const float distance = length(box.closestPoint(vec3(0)));
  const Mesh* mesh = detailAt(renderer, distance);
  if (!mesh || mesh->indices.empty()) return;

  const DrawItem item{mesh, renderer.material.get(), model, box, distance, 0, mesh->indices.size()};
  if (renderer.followsCamera || view.sees(box)) list_.items.push_back(item);
  // Tested apart from the direct view, as an object outside the picture can still show in the
  // reflection. The item keeps its unmirrored model and box.
  if (renderer.mirrored && view.sees(transformed(box, list_.mirror))) {
    // A reflection is too faint to show fine detail.
    const bool hasCoarser = !renderer.farDetails.empty() && renderer.farDetails[0].mesh;
    const Mesh* coarse = hasCoarser ? renderer.farDetails[0].mesh.get() : mesh;
    list_.mirrored.push_back({coarse, item.material, model, box, distance, 0, coarse->indices.size()});
  }
  // Tested against the shadow map's cube and not the view, so that something behind the camera can
  // still cast a shadow into the picture.
  if (list_.shadows && renderer.castsShadow && touchesUnitCube(transformed(box, list_.values.shadowMatrix))) {
    list_.shadowCasters.push_back(item);
  }
}

void SceneCollector::addSprites(const Camera& camera, const View& view) {
  using renderQueue::kDecal, renderQueue::kTransparent;
  // The batch keeps a pointer to the view, which has to live until the last sprite is added.
  sprites_.begin(view);
  forEachShown<TrailRenderer>(camera, [&](const TrailRenderer& trail) {
    trail.draw(sprites_);
    sprites_.flush(list_.items, nullptr, trail.flat ? kDecal : kTransparent);
  });
  forEachShown<ParticleSystem>(camera, [&](const ParticleSystem& particles) {
    particles.draw(sprites_);
    sprites_.flush(list_.items, particles.texture, kTransparent);
  });
  // draw() comes before picture(), since it may paint a new one.
  forEachShown<TextMesh>(camera, [&](TextMesh& text) {
    text.draw(sprites_);
    sprites_.flush(list_.items, text.picture(), kTransparent);
  });
  // Flares share one draw call, a queue later than the other sprites.
  forEachShown<LensFlare>(camera, [&](const LensFlare& flare) { flare.draw(sprites_); });
  sprites_.flush(list_.items, nullptr, kTransparent + 1);
}

}  // namespace cc
