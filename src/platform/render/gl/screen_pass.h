#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/gl/target.h"

namespace cc::gl {

// Effects that read one finished picture and write another.
class ScreenPass {
 public:
  explicit ScreenPass(Device& device);

  void stretch(const Target& from, const Target& to);
  void smoothEdges(const Target& from, const Target& to);
  // Lays streaks over the outer part of the picture and leaves its middle alone.
  void streak(const Target& picture, float amount);
  // A small, soft copy of `from`.
  const Target& blur(const Target& from, float strength);

 private:
  void run(const Material& effect, const Mesh& shape, const Target& from, const Target& to);

  Device& device_;
  Mesh whole_;
  Mesh rim_;
  Target copy_{Target::Kind::Color};
  Target half_{Target::Kind::Color};
  Target quarter_{Target::Kind::Color};
  Target across_{Target::Kind::Color};
};

}  // namespace cc::gl
