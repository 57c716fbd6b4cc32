/*
 * Draws each wheel mesh on the CPU into a square bitmap and offers it as a sprite. rimPicture
 * feeds the mesh, triangle by triangle, to a FaceOnView, which keeps the outermost sample of each
 * pixel, and files the bitmap under the rim's number. The sprite and the load jobs both go through
 * rimPicture, so a job asks for the same key that rim() asks for later.
 */
#include "content/models/vehicle/wheels.h"
#include "content/screens/garage/thumbnails.h"
#include "garage/car_table.h"
#include "platform/base/content_cache.h"
#include "platform/render/painter.h"

namespace cc::thumbnails {
namespace {

constexpr int kPixels = 256;     // several times the size on screen, which smooths the edges
constexpr float kReach = 1.04f;  // tyre radii from the middle of the picture to its edge

float cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// Lit from the top left, with a glint.
Color shade(Color color, vec3 normal) {
  // x runs along the axle towards the viewer, y is up, and negative z is the left of the picture.
  const vec3 toLight = glm::normalize(vec3(0.7f, 0.6f, -0.4f));
  const float lit = std::max(0.f, glm::dot(normalizedOrZero(normal), toLight));
  // Unlit colour keeps 40% of its strength. A grey of 0.5 facing the light gets 0.5 * 1.25 + 0.22
  // = 0.845. Alpha is 1, so covered pixels are opaque.
  return {glm::min(vec3(color) * (0.4f + 0.85f * lit) + 0.22f * std::pow(lit, 10.f), vec3(1)), 1};
}

// A wheel seen along its axle, drawn with a depth buffer.
class FaceOnView {
 public:
  void draw(const Vertex& a, const Vertex& b, const Vertex& c) {
    const vec2 pa = project(a), pb = project(b), pc = project(c);
    // Twice the area, with a sign that depends on the winding. Dividing the shares by it makes
    // them positive inside for either winding, so no face is culled and depth alone decides.
    const float area = cross(pb - pa, pc - pa);
    if (std::abs(area) < 1e-3f) return;
    // Clamped to the picture, since the loops index samples_ without a check.
    const ivec2 from = glm::max(ivec2(glm::min(pa, glm::min(pb, pc))), 0);
    const ivec2 to = glm::min(ivec2(glm::max(pa, glm::max(pb, pc))), kPixels - 1);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const vec2 point = vec2(x, y) + 0.5f;
        const vec3 share =
            vec3(cross(pb - point, pc - point), cross(pc - point, pa - point), cross(pa - point, pb - point)) / area;
        if (share.x < 0 || share.y < 0 || share.z < 0) continue;
        const float height = glm::dot(share, vec3(a.position.x, b.position.x, c.position.x));
        Sample& sample = samples_[y * kPixels + x];
        if (height > sample.height) sample = {height, shade(a.color, mat3(a.normal, b.normal, c.normal) * share)};
      }
    }
  }

  Bitmap bitmap() const {
    return Painter(ivec2(kPixels))
        .eachPixel([this](ivec2 pixel, Color) { return samples_[pixel.y * kPixels + pixel.x].color; })
        .bitmap();
  }

 private:
  struct Sample {
    float height = -kWheelHalfWidth;
    Color color{0};
  };

  static vec2 project(const Vertex& vertex) {
    // A tyre radius of 1 lands at (1 / 1.04 + 1) * 128 = 251, about 5 pixels from the edge. y is
    // negated because rows count downwards.
    return (vec2(vertex.position.z, -vertex.position.y) / kReach + 1.f) * (kPixels / 2.f);
  }

  std::vector<Sample> samples_{kPixels * kPixels};
};

std::shared_ptr<const Bitmap> rimPicture(int number) {
  return cached(fmt::format("rim thumbnail {}", number), [number] {
    const std::vector<MeshPtr> wheels = garageWheels(Fineness::Race);
    const MeshPtr& wheel = at(wheels, number - 1);
    const auto corner = [&](size_t index) { return wheel->vertices[wheel->indices[index]]; };
    FaceOnView view;
    // Written as i + 2 < size so that an empty index list cannot wrap below zero, and a trailing
    // incomplete triple is skipped.
    for (size_t i = 0; i + 2 < wheel->indices.size(); i += 3) view.draw(corner(i), corner(i + 1), corner(i + 2));
    return view.bitmap();
  });
}

}  // namespace

Sprite rim(int number) {
  return spriteOf(
      {.key = fmt::format("rim {}", number),
       .paint = [picture = rimPicture(number)](Painter& pen, vec2 size) { pen.draw(*picture, vec2(0), size); },
       .shape = vec2(100)});
}

LoadJobs rimJobs() {
  LoadJobs jobs;
  for (int number = 1; number <= kRims; ++number) jobs.push_back([number] { rimPicture(number); });
  return jobs;
}

}  // namespace cc::thumbnails
