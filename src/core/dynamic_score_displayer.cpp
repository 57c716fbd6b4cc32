/*
 * Shows points as texts that rise and fade, taken from a fixed pool made in Start. Near misses and
 * wrecks both go through show, which picks the next text in turn and restarts the one shared
 * timer. Update keeps the newest text opaque while that timer runs and fades the rest, so a new
 * pop-up sends the one before it fading at once.
 */
#include "core/dynamic_score_displayer.h"

#include "core/player_handler.h"
#include "core/vantor_properties.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kLifeTime = 1;
constexpr float kSideOffset = 75;
constexpr float kRiseSpeed = 75;
constexpr float kFadeRate = 10;
constexpr int kWreckPoints = 100;

}  // namespace

void QJ_DynamicScoreDisplayer::OnEnable() {
  listen(QJ_PlayerHandler::OnNearMiss, &QJ_DynamicScoreDisplayer::OnNearMiss);
  listen(QJ_PlayerHandler::OnWreckOff, &QJ_DynamicScoreDisplayer::OnWreckOff);
}

void QJ_DynamicScoreDisplayer::Start() {
  for (int i = 0; i < kPopUps; ++i) {
    scoreTexts.push_back(instantiate(scoreText, object())->get<Text>());
    scoreTexts.back()->setAlpha(0);
  }
  // Taken before any text has moved, so it is the common starting place for all of them.
  defPos = scoreTexts.front()->object()->localPosition();
}

void QJ_DynamicScoreDisplayer::OnNearMiss(Ref<QJ_PlayerHandler> /*player*/, int points, Side side) {
  show(points, side == Side::Left ? -kSideOffset : side == Side::Right ? kSideOffset : 0);
  const AudioClip& whoosh = QJ_VantorProperties::Instance().nearMissAudioClip;
  const auto sound =
      newAudioSource(object(), {.name = whoosh.name(), .clip = whoosh, .playNow = true, .destroyWhenDone = true});
  sound->ignoreListenerPause = true;
  sound->ignoreListenerVolume = true;
  sound->volume = AudioListener::volume();  // a player who has turned the sound off hears nothing
}

void QJ_DynamicScoreDisplayer::OnWreckOff() { show(kWreckPoints, 0); }

void QJ_DynamicScoreDisplayer::show(int points, float offsetX) {
  // Starting from -1, the first pop-up uses text 0; after text 9 the count wraps to 0 and the
  // oldest is reused.
  index = (index + 1) % kPopUps;
  Text& popUp = *at(scoreTexts, index);
  popUp.text = fmt::format("+{}", points);
  popUp.object()->setLocalPosition(defPos + kRight * offsetX);
  timer = kLifeTime;
}

void QJ_DynamicScoreDisplayer::Update() {
  constexpr float kInvisible = 0.01f;
  timer = std::max(timer - Time::deltaTime(), 0.f);
  for (int i = 0; i < kPopUps; ++i) {
    Text& popUp = *scoreTexts[i];
    popUp.setAlpha(i == index && timer > 0 ? 1 : approach(popUp.color.a, 0.f, kFadeRate * Time::deltaTime()));
    // A text that has all but faded is switched off, which also ends its rise below.
    popUp.setEnabled(popUp.color.a > kInvisible);
    if (popUp.enabled())
      popUp.object()->setLocalPosition(popUp.object()->localPosition() + kUp * kRiseSpeed * Time::deltaTime());
  }
}

}  // namespace cc
