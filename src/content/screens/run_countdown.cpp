/*
 * Builds the 3, 2, 1, GO! and the two animation clips that run it. countdownClip turns the beats
 * into timed events that call Countdown::show, which swaps the face for the GO!, plays the sound
 * and drains the ring over one second. Tweens and animator run on unscaled time so that they keep
 * step. The animator is left disabled and handed to the options handler together with the root.
 */
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/sounds/sounds.h"
#include "core/options_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"
#include "world/fade_pulse.h"

namespace cc {
namespace {

using namespace theme;

constexpr int kBeats = 3;
constexpr float kGoSeconds = 0.7f;
constexpr float kLevelIntroSeconds = 5;  // a level shows its objective first
constexpr float kGlowSeconds = 0.6f;
constexpr float kGlowAlpha = 0.55f;

// A set of handles that the clips' events keep by copy, so it lives on after addCountdown returns.
struct Countdown {
  Widget face;
  Widget ring;
  Widget number;
  Widget go;
  Ref<AudioSource> speaker;

  // 0 is the start itself.
  void show(int count) const {
    face->setActive(count > 0);
    go->setActive(count == 0);
    const Widget shown = count > 0 ? face : go;
    shown->setLocalScale(vec3(1.5f));
    tween::scale(shown, vec3(1), 0.3f).ease(Ease::OutBack).unscaled();
    speaker->playOneShot(clip(count > 0 ? Sound::CountdownBeep : Sound::CountdownGo));
    if (count == 0) return;

    number.get<Text>()->text = std::to_string(count);
    const Ref<Image> arc = ring;
    arc->color = count == 1 ? kGold : count == 2 ? kOrange : kDanger;
    // The last drain lasts a whole beat and may not have ended, and two tweens would fight over
    // the fill.
    tween::killAll(arc);
    tween::value(arc, 1, 0, 1, [arc](float left) { arc->setFillAmount(left); }).ease(Ease::Linear).unscaled();
  }
};

AnimationClip countdownClip(const Countdown& countdown, float delay) {
  // One empty second comes before the first number. Without delay 3, 2 and 1 come at 1, 2 and 3
  // seconds, GO! at 4 and its end at 4.7; with the level's 5 all of it is 5 later.
  const float start = delay + kBeats + 1;
  AnimationClip animation{.length = start + kGoSeconds};
  for (int count = kBeats; count >= 0; --count) {
    animation.events.push_back({start - count, [countdown, count] { countdown.show(count); }});
  }
  animation.events.push_back({animation.length, [countdown] { countdown.go->setActive(false); }});
  return animation;
}

// Behind the numbers: it brightens with the first beat and fades out before the start.
void addGlow(Widget root) {
  const Widget glow = root.image(sprites::glow(), 460).named("CountdownGlow").color(withAlpha(kGold, 0)).additive();
  const Ref<Image> image = glow;
  const auto fade = glow->add<TweenAnimation>(
      [image](TweenAnimation& self) { return tween::fade(image, self.endValue * kGlowAlpha, self.duration); });
  fade->duration = kGlowSeconds;
  glow->add<NewBehaviourScript>()->dt = fade;
}

}  // namespace

void addCountdown(RunScene& scene) {
  const Widget root = Widget(scene.overlays).group("Countdown", {200, 200}).at(0, 110);
  // Its beats match only the countdown that starts with the run.
  if (scene.mode != GameMode::Drag && scene.mode != GameMode::Challenge) addGlow(root);
  Countdown countdown;
  countdown.face = root.image(sprites::roundFace(kWhite), 170).hidden();
  countdown.ring = countdown.face.image(sprites::ring(10), 196);
  countdown.ring.get<Image>()->fill = Image::Fill::Radial;
  countdown.ring.get<Image>()->fillStartDegrees = 0;
  countdown.number = countdown.face.number("", 120).named("countdown.number").at(-3, 0);
  countdown.go = root.heading("GO!", 150).named("countdown.go").color(kGreen).outline().hidden();
  countdown.speaker = root->add<AudioSource>();

  const auto animator = root->add<Animator>();
  animator->setEnabled(false);
  animator->unscaledTime = true;  // a race's countdown runs in slow motion
  // The clips copy `countdown`, so its widgets and speaker must be set before this.
  animator->states["CountDown"] = countdownClip(countdown, 0);
  animator->states["LevelCountDown"] = countdownClip(countdown, kLevelIntroSeconds);
  // Drag gets no default state, though both clips are there by name.
  if (scene.mode != GameMode::Drag) {  // which has its start lights
    animator->defaultState = scene.mode == GameMode::Challenge ? "LevelCountDown" : "CountDown";
  }
  scene.options->countdown = root;
  scene.options->countDownAnimator = animator;
}

}  // namespace cc
