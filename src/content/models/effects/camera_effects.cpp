/*
 * Makes the effects that fill the view, speed lines and confetti, as well as the confetti cannon.
 * Those for the camera are its children, keep their particles in its space and start hidden, so
 * showing the object is what runs them. The cannon shares the paper's look but waits for play()
 * instead.
 */
#include "content/models/effects/parts.h"

namespace cc::effects {
namespace {

Ref<Object> rushingLines(Ref<Object> camera, std::string name, std::vector<Color> colors) {
  const auto lines = addEmitter(camera, std::move(name), [&](ParticleSystem& lines) {
    lines.object()->setActive(false);
    lines.object()->setLocalPosition({0, 0, 7});
    lines.worldSpace = false;
    lines.rate = 240;
    // The ring passes between the camera and the road, and leaves the way ahead clear.
    lines.ringRadius = 2.3f;
    lines.box = {1.6f, 0.5f, 2};
    lines.spreadDegrees = 0;
    // Negative speeds send the lines back toward the camera. One born 7 ahead covers 4.4 to 6.6 in
    // its 0.22 seconds, so it is gone shortly before it gets there.
    lines.startSpeed = {-30, -20};
    lines.stretchSeconds = 0.05f;
    lines.startSize = {0.02f, 0.045f};
    lines.lifetime = {0.22f, 0.22f};
    lines.fadeIn = 0.5f;
    lines.endTint = Color(1);
    lines.startColors = std::move(colors);
  });
  return lines->object();
}

void makePaper(ParticleSystem& paper) {
  paper.texture = paperTexture();
  paper.blend = Blend::Alpha;
  // Paper keeps falling when the game's time is slowed or stopped.
  paper.unscaledTime = true;
  // Leaves room for the cannon's whole shot: a burst of 130 and 200 a second for 0.8 seconds make
  // 290.
  paper.maxParticles = 320;
  paper.burst = 130;
  paper.gravity = {0, -2.6f, 0};
  paper.drag = 2;
  paper.spin = {-300, 300};
  paper.flutter = 1.6f;
  paper.lifetime = {3, 3.6f};
  paper.endTint = Color(1);
  paper.startColors = {rgb(0xFFC629), rgb(0x22D8FF), rgb(0xFF3CB4), rgb(0x8AD818), rgb(0xFF7A1A), rgb(0xFFFFFF)};
}

}  // namespace

Ref<Object> speedLines(Ref<Object> camera) {
  return rushingLines(camera, "SpeedLines", {rgb(0xFFFFFF, 0.6f), rgb(0xA8E8FF, 0.6f)});
}

Ref<Object> goldenSpeedLines(Ref<Object> camera) {
  const Ref<Object> lines = rushingLines(camera, "GoldenSpeedLines", {rgb(0xFFC629), rgb(0xFFE890), rgb(0xFF9A1A)});
  // These are changed after the emitter is set up, which is early enough because its object is
  // still hidden.
  lines->get<ParticleSystem>()->blend = Blend::Alpha;
  lines->get<ParticleSystem>()->sizeScale = 1.4f;
  return lines;
}

Ref<Object> confetti(Ref<Object> camera) {
  const auto paper = addEmitter(camera, "Confetti", [](ParticleSystem& paper) {
    makePaper(paper);
    paper.object()->setActive(false);
    paper.object()->setLocalPosition({0, 2.2f, 3.5f});
    paper.worldSpace = false;
    paper.rate = 60;
    paper.box = {7, 0.4f, 2};
    paper.spreadDegrees = 180;
    paper.startSpeed = {0.5f, 5};
    paper.drift = {0, -2, 0};
    paper.startSize = {0.08f, 0.13f};
  });
  return paper->object();
}

Ref<ParticleSystem> confettiCannon(Ref<Object> parent) {
  return addEmitter(parent, "Confetti", [](ParticleSystem& paper) {
    makePaper(paper);
    // Clearing both flags makes it one shot for each play(), where the camera's confetti goes on
    // while it is shown.
    paper.playOnEnable = paper.looping = false;
    paper.duration = 0.8f;
    paper.rate = 200;
    paper.spreadDegrees = 24;
    paper.startSpeed = {8, 34};
    paper.startSize = {0.12f, 0.22f};
  });
}

}  // namespace cc::effects
