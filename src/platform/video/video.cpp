/*
 * Plays one video at a time and draws it over the whole overlay. `play` replaces the entire
 * playback state, `beginFrame` advances the clock and decodes up to it, and `paint` converts and
 * draws the current picture. A null decoder means that nothing is playing, so resetting
 * `playback_` is how a video ends.
 */
#include "platform/video/video.h"

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/render/overlay.h"
#include "platform/scene/engine.h"
#include "platform/video/decoder.h"

namespace cc::video {
namespace {

class Player : public System {
 public:
  void play(const std::filesystem::path& file, ControlMode control, ScalingMode scaling) {
    playback_ = {Decoder::open(assetPath(file.string())), control, scaling};
    // Clock and picture end both start at 0, so this decodes the first picture at once. A file
    // that opens but yields no picture is therefore logged as unplayable too.
    if (isPlaying()) catchUp();
    if (!isPlaying()) logging::info(fmt::format("skipping the video {}, which cannot be played", file.string()));
  }

  bool isPlaying() const { return playback_.decoder != nullptr; }

 private:
  struct Playback {
    std::unique_ptr<Decoder> decoder;
    ControlMode control = ControlMode::CancelOnInput;
    ScalingMode scaling = ScalingMode::AspectFill;
    double clock = 0;
    double pictureEnds = 0;
    // Whether the decoded picture is already in the texture.
    bool converted = false;
    TexturePtr picture = std::make_shared<Texture>();
  };

  // After the input has been read, and over the canvas.
  int order() const override { return 1000; }

  void beginFrame(float realSeconds) override {
    if (!isPlaying()) return;
    playback_.clock += realSeconds;
    const bool touched = input::pointerPressed() || input::keyPressed(Key::Back) || input::keyPressed(Key::Enter);
    if (touched && playback_.control == ControlMode::CancelOnInput) {
      playback_ = {};
    } else {
      catchUp();
    }
  }

  void catchUp() {
    // With pictures of 0.04 seconds and the clock at 0.10, those ending at 0.04 and 0.08 are
    // passed and the one ending at 0.12 stays. Passed pictures are decoded but not converted.
    while (playback_.pictureEnds <= playback_.clock) {
      const std::optional<double> ends = playback_.decoder->next();
      if (!ends) {
        playback_ = {};
        return;
      }
      playback_.pictureEnds = *ends;
      playback_.converted = false;
    }
  }

  void paint(Overlay& overlay) override {
    if (!isPlaying()) return;
    if (!std::exchange(playback_.converted, true)) {
      playback_.decoder->copyTo(playback_.picture->bitmap);
      playback_.picture->gpu.stale = true;
    }
    // At least 1, so that a bitmap without a size does not divide by zero.
    const vec2 pixels = max(vec2(playback_.picture->bitmap.size), 1.f);
    const vec2 fit = overlay.size / pixels;
    // A 100 by 100 picture on a 1000 by 500 overlay has ratios 10 and 5: filling draws it 1000 by
    // 1000 and crops it, fitting draws it 500 by 500.
    const vec2 size =
        pixels * (playback_.scaling == ScalingMode::AspectFill ? std::max(fit.x, fit.y) : std::min(fit.x, fit.y));

    // Starting afresh drops whatever was painted into the overlay before.
    overlay = {.size = overlay.size, .hidesScene = true};
    // Two triangles that share the diagonal from (0, 0) to (1, 1).
    for (const vec2 corner : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1)}) {
      overlay.vertices.push_back({overlay.size * 0.5f + (corner - 0.5f) * size, corner, Color(1)});
    }
    overlay.batches.push_back({playback_.picture, nullptr, {vec2(0), overlay.size}, overlay.vertices.size()});
  }

  Playback playback_;
};

}  // namespace

void playFullScreen(const std::filesystem::path& file, ControlMode control, ScalingMode scaling) {
  engine().system<Player>().play(file, control, scaling);
}

bool isPlaying() { return engine().system<Player>().isPlaying(); }

}  // namespace cc::video
