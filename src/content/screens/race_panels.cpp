/*
 * Builds the panels that offer, follow and settle a race, and stores them in the options handler,
 * whose methods their buttons call. The invitation, the distance bar and the result are made for
 * each mode; a track run adds its finish dialog, while other runs add the outrun win dialog, the
 * player's own invitation and the challenge button. Much of the work starts when a hidden panel is
 * switched on: its sound, its timer and the choice between win and loss.
 */
#include <fmt/format.h>

#include "content/kit/brushes.h"
#include "content/kit/ui.h"
#include "content/scenes/run_parts.h"
#include "content/screens/race_purse.h"
#include "content/sounds/sounds.h"
#include "core/options_handler.h"
#include "modes/ai_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/render/painter.h"
#include "platform/scene/animator.h"
#include "platform/tween/tween_animation.h"

namespace cc {
namespace {

using namespace anchor;
using namespace theme;

constexpr float kResultSeconds = 3.5f;
constexpr float kGaugeSide = 104;

void popsIn(Widget widget) {
  widget->add<TweenAnimation>([object = widget.object()](TweenAnimation&) {
    // Shrinks the object inside the callback, so each run starts from 0.6 again. The tween ignores
    // the game's time scale, so a panel still grows to full size while the run stands still.
    object->setLocalScale(vec3(0.6f));
    return tween::scale(object, vec3(1), 0.3f).ease(Ease::OutBack).unscaled();
  });
}

void playsWhenShown(Widget widget, Sound sound) {
  const auto speaker = widget->add<AudioSource>();
  speaker->clip = clip(sound);
  speaker->playOnEnable = true;
  // Lets the sound through while the listener is paused, as it may be when a panel stops the run.
  speaker->ignoreListenerPause = true;
}

// A thick ring in one colour, for the distance gauge's fill.
Sprite gaugeRing(Color color) {
  // The key holds the colour, which keeps the red ring and the green one apart. The radius gives
  // up half the stroke on each side: at 104 it is 45, so a stroke of 14 covers 38 to 52 and stays
  // within the sprite.
  return spriteOf({fmt::format("race.gauge.{}", brush::keyOf(color)), [color](Painter& painter, vec2 size) {
                     painter.ellipse(size / 2.f, (size - 14.f) / 2.f).color(color).stroke(14);
                   }});
}

void addInvitation(const RunScene& scene) {
  QJ_OptionsHandler& options = *scene.options;
  const Widget box = Widget(scene.menus).card({640, 260}, kGold).named("Invitation").at(0, 10).hidden();
  options.aiInvitationPanel = box;
  popsIn(box);
  playsWhenShown(box, Sound::Notice);
  box.image(sprites::token(icon::kFlag, kGold), 92).at(kTopLeft, {24, -22});
  box.heading("CHALLENGE!", kTitleText).color(kGold).at(kTopLeft, {132, -28});
  options.aiInvitationText = box.label("").wrap({470, 60}).at(kTopLeft, {134, -90});
  box.caption("Lead by 100 m to win 100 coins. Trail by 100 m and you lose.", kMuted).at(0, -20);
  // Takes the Back key as a refusal. The player's own invitation refuses through the same method
  // but binds no key.
  box.button("race.decline", "DECLINE")
      .size({220, 76})
      .at(-150, -78)
      .key(Key::Back)
      .onClick(scene.options, &QJ_OptionsHandler::OnAiInvitationDecline);
  box.mainButton("race.accept", "RACE!")
      .size({300, 76})
      .at(116, -78)
      .withIcon(icon::kFlag)
      .onClick(scene.options, &QJ_OptionsHandler::OnAiInvitationAccept);
}

// The player's own challenge asks while the road runs on, so it keeps clear of the car and the controls.
void addPlayerInvitation(const RunScene& scene) {
  QJ_OptionsHandler& options = *scene.options;
  const Widget panel = Widget(scene.menus).group("PlayerInvitation", {600, 250}).at(kTop, {0, -110}).hidden();
  options.playerInvitationPanel = panel;
  popsIn(panel);
  playsWhenShown(panel, Sound::Notice);
  // The card fills the lower 190 of the group's 250, which leaves 60 above it for the rival's
  // plate, 48 high.
  const Widget box = panel.card({600, 190}, kGold).at(kBottom);
  box.image(sprites::token(icon::kFlag, kGold), 80).at(kTopLeft, {22, -20});
  box.heading("RACE THEM?", kTitleText).color(kGold).at(kTopLeft, {120, -22});
  box.caption("Lead by 100 m to win 100 coins. Trail by 100 m and you lose.", kMuted).at(kTopLeft, {122, -84});
  box.button("race.cancel", "NOT NOW")
      .size({200, 68})
      .at(-140, -52)
      .onClick(scene.options, &QJ_OptionsHandler::OnAiInvitationDecline);
  box.mainButton("race.start", "RACE!")
      .size({280, 68})
      .at(124, -52)
      .withIcon(icon::kFlag)
      .onClick(scene.options, &QJ_OptionsHandler::PlayerInviteRacers);

  const Widget rival = panel.image(sprites::plate(Style::Danger), {300, 48}).named("Rival").at(kTop).hidden();
  rival.caption("VS", kWhite).at(kLeft, {20, 0});
  options.playerInvitationText = rival.heading("", 26).named("race.rival").at(12, 0).width(220);
}

// Shown only while a racer a little ahead can be raced, and hidden while the player's own invitation asks.
class ChallengeOffer : public Component {
 public:
  Ref<Object> button;

 private:
  void Update() override {
    const QJ_OptionsHandler& options = *QJ_OptionsHandler::instance;
    // While the invitation shows, the search for a racer is skipped altogether. The panel read
    // here is made by addPlayerInvitation, so the button belongs only in runs that have both.
    button->setActive(!options.playerInvitationPanel->activeSelf() && options.racerToChallenge());
  }
};

void addChallengeButton(const RunScene& scene) {
  const Widget offer = Widget(scene.stats).group("Challenge", {260, 64}).at(kTop, {0, -84});
  const Widget button = offer.mainButton("race.challenge", "CHALLENGE")
                            .size({260, 64})
                            .withIcon(icon::kFlag)
                            .pulsing()
                            .onClick(scene.options, &QJ_OptionsHandler::ChallengeRacer);
  // The component sits on the group, which stays active, and not on the button: once the button
  // was off, it could not bring itself back.
  offer->add<ChallengeOffer>()->button = button;
  button->setActive(false);
}

// The leader message shows with the bar each time; the race hides it when it ends.
void addDistanceBar(const RunScene& scene) {
  QJ_OptionsHandler& options = *scene.options;
  const Widget bar = Widget(scene.hud).group("DistanceBar", {kGaugeSide, kGaugeSide}).at(kTop, {0, -70}).hidden();
  options.distanceBar = bar;
  bar.image(sprites::roundFace(kBlue), kGaugeSide - 10);
  bar.image(sprites::ring(14), kGaugeSide).color(withAlpha(kMuted, 0.25f));
  // Both rings are made up front so that the handler can swap them on the gauge, which starts
  // green. They are as thick as the faint ring beneath, so the fill lies exactly on it.
  options.RedSprite = gaugeRing(kDanger);
  options.GreenSprite = gaugeRing(kGreen);
  options.DistanceImage = bar.image(options.GreenSprite, kGaugeSide).named("race.gauge");
  options.DistanceImage->fill = Image::Fill::Radial;
  options.DistanceImage->fillStartDegrees = 0;
  bar.caption("OUTRUN", kWhite).at(0, 20);
  options.DistanceText = bar.number("+0", 30).named("race.distance").at(0, -8).width(86);

  const Widget message = bar.group("Message", {240, 32}).at(0, -74);
  options.Message = message;
  // The two tags lie on one spot and both start hidden, so at most one should be on at a time.
  message.tag("YOU LEAD", Style::Primary, {170, 32}).hidden();
  message.tag("RIVAL AHEAD", Style::Danger, {170, 32}).hidden();
  const auto show = bar->add<Animator>();
  show->defaultState = "Show";
  // A state of no length whose single event, at time 0, turns the message on again.
  show->states["Show"] = {.length = 0, .events = {{0, [message] { message->setActive(true); }}}};
}

constexpr float kResultBesideReward = -40;  // the result's offset while the reward shows on its right

// The result sounds a win or a loss by whether the reward shows with it, and stands in the middle without one.
class ResultChime : public Component {
 public:
  Ref<Object> reward;
  Ref<Object> result;

 private:
  void OnEnable() override {
    // The reward's own flag is read once, at the moment the panel comes on, so it must be set
    // before the panel is shown. Set afterwards, a win would sound as a loss and stand in the
    // middle.
    const bool won = reward->activeSelf();
    get<AudioSource>()->playOneShot(clip(won ? Sound::Win : Sound::Lose));
    result->setLocalPosition({won ? kResultBesideReward : 0, 0, 0});
  }
};

void addResult(const RunScene& scene) {
  QJ_OptionsHandler& options = *scene.options;
  const Widget panel = Widget(scene.overlays).panel({560, 150}).named("RaceResult").at(0, 150).hidden();
  options.raceEndPanel = panel;
  popsIn(panel);
  // Has no clip of its own: ResultChime fetches this source from the same object and plays the
  // chosen sound through it, so it can't be left out.
  panel->add<AudioSource>()->ignoreListenerPause = true;
  options.raceEndText =
      panel.heading("", 26).align(Text::Align::Center).wrap({500, 110}).named("race.result").at(kResultBesideReward, 0);
  const Widget reward = panel.group("Reward", {150, 60}).at(anchor::kRight, {-20, 0});
  options.raceEndReward = reward;
  const auto chime = panel->add<ResultChime>();
  // These are set while the panel is still hidden, before the chime's OnEnable needs them.
  chime->reward = reward;
  chime->result = options.raceEndText->object();
  reward.image(sprites::goldCoins(), 56).at(kLeft);
  reward.number("+100", 32).color(kGold).at(anchor::kRight);

  const auto timer = panel->add<Animator>();
  // The panel closes itself after 3.5 real seconds, even if the game's time is stopped.
  timer->unscaledTime = true;
  timer->defaultState = "Show";
  timer->states["Show"] = {.length = kResultSeconds,
                           .events = {{kResultSeconds, [panel] { panel->setActive(false); }}}};
}

Dialog winDialog(const RunScene& scene, std::string title) {
  const Dialog dialog = Ui(Widget(scene.menus)).dialog("RaceWon", std::move(title), {620, 320});
  // Both win dialogs are stored in this one field. That works because addRacePanels builds just
  // one of them for a run.
  scene.options->winRacepanal = dialog;
  popsIn(dialog.body);
  playsWhenShown(dialog.body, Sound::Win);
  // Behind the panel, so that it rises from the title's plate rather than washing over the title.
  const Widget shine = Widget(dialog.body->parent()).shine(300).at(0, 170);
  shine->setSiblingIndex(dialog.body->siblingIndex());
  return dialog;
}

void addOutrunWin(const RunScene& scene) {
  const Dialog dialog = winDialog(scene, "OUTRUN WON!");
  dialog.body.caption("YOU BEAT", kMuted).at(0, 72);
  scene.options->opponentName = dialog.body.heading("", kHeadingText).named("racewin.opponent").at(0, 40);
  addRacePurse(dialog.body).at(0, -10);
  dialog.buttons.mainButton("racewin.continue", "DRIVE ON")
      .withIcon(icon::kPlay)
      .onClick(scene.options, &QJ_OptionsHandler::ResetCam);
}

void addTrackWin(RunScene& scene) {
  const Dialog dialog = winDialog(scene, "FINISH!");
  // Kept in the scene and not in the options handler, which is why this function alone of the
  // builders needs a scene it may change.
  scene.racePlace = dialog.body.heading("", kHeadingText).named("racewin.place").at(0, 30);
  dialog.body.caption("The grid is waiting for another go", kMuted).at(0, -16);
  dialog.buttons.button("racewin.menu", "MENU")
      .withIcon(icon::kHome)
      .onClick(scene.options, &QJ_OptionsHandler::MainMenu);
  dialog.buttons.mainButton("racewin.again", "RACE AGAIN")
      .withIcon(icon::kRestart)
      .onClick(scene.options, &QJ_OptionsHandler::RestartGame);
}

}  // namespace

// Needs the options handler and the scene's roots in place. Outside track mode the player's
// invitation is built before the challenge button, whose update reads it.
void addRacePanels(RunScene& scene) {
  addInvitation(scene);
  addDistanceBar(scene);
  addResult(scene);
  if (scene.mode == GameMode::Track) {
    addTrackWin(scene);
  } else {
    addOutrunWin(scene);
    addPlayerInvitation(scene);
    addChallengeButton(scene);
  }
}

}  // namespace cc
