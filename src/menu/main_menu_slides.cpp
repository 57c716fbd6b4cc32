/*
 * Slides panels in and out and plays the small scale effects of the menu. GenericAnimPlayFunc ends
 * a running slide of the same object before it starts another, so slides_ holds at most one entry
 * per object. Every slide ends in endSlide, whether it has run out or is cut short, and that puts
 * the body back at rest and updates the touch blocker.
 */
#include <algorithm>

#include "menu/animation/animation_handler.h"
#include "menu/main_menu.h"
#include "platform/tween/tween.h"

namespace cc {
namespace {

constexpr float kEffectSeconds = 0.25f;

void placeBody(Ref<Object> panel, int x) {
  const Ref<Object> body = panel->child(0);
  body->setLocalPosition({x, body->localPosition().y, 0});
}

}  // namespace

bool MainMenuScript::isOn(Panel which) const { return panel(which) && panel(which)->activeSelf(); }

bool MainMenuScript::isAnyOn(std::initializer_list<Panel> panels) const {
  return std::ranges::any_of(panels, [this](Panel which) { return isOn(which); });
}

void MainMenuScript::switchPanel(Panel which, bool on) {
  if (!panel(which)) return;
  // Ended first, or the running routine would later switch the panel on or off again by itself.
  endSlide(panel(which));
  panel(which)->setActive(on);
}

void MainMenuScript::GenericAnimPlayFunc(Ref<Object> obj, int startPoint, int endPoint, bool funcType) {
  if (!obj) return;
  endSlide(obj);
  // Closing a panel that still waits out its opening delay cancels the opening above and stops
  // here, as the panel was never switched on.
  if (!funcType && !obj->activeSelf()) return;
  slides_.push_back({obj, startRoutine(runSlide(obj, startPoint, endPoint, funcType))});
  slideBlocker->setActive(true);
}

Routine MainMenuScript::runSlide(Ref<Object> obj, int startPoint, int endPoint, bool opening) {
  if (opening) {
    // The object stays off during this delay, so isOn answers false for a panel that has only been
    // asked to open.
    co_await Seconds(AnimationHandler::kOpeningDelay);
    PlayBtnSound(MenuSound::Slide);
    obj->setActive(true);
  }
  placeBody(obj, startPoint);
  tween::moveLocal(obj->child(0), tween::kX, float(endPoint), animWaitTime);
  co_await Seconds(animWaitTime);
  if (!opening) {
    PlayBtnSound(MenuSound::Slide);
    obj->setActive(false);
  }
  // Comes last because it stops this very routine. A closed panel is already off, so its body's
  // jump back to the middle is not seen.
  endSlide(obj);
}

// A body at rest is always on screen, so that its panel can also be switched on without a slide.
void MainMenuScript::endSlide(Ref<Object> obj) {
  const auto slide = std::ranges::find(slides_, obj, &Slide::panel);
  if (slide == slides_.end()) return;
  stopRoutine(slide->routine);
  slides_.erase(slide);
  // The tween goes before the body is placed, or it would carry it away from the middle again.
  tween::killAll(obj->child(0));
  placeBody(obj, panelDestAxis);
  // When two panels change places, the end of the first slide leaves the blocker on for the
  // second.
  slideBlocker->setActive(isSliding());
}

void MainMenuScript::changeScreen(Panel from, Panel to) {
  // Going forward, the old screen moves from 0 to -1800 and the new one from 1800 to 0. Going
  // back, they move to 1800 and from -1800.
  slideOut(from, isGoingBack ? screenPanelRightAxis : screenPanelLeftAxis);
  slideIn(to, isGoingBack ? screenPanelLeftAxis : screenPanelRightAxis);
}

void MainMenuScript::ClosePanel(Panel which) {
  // With the detail open over the leaderboard, only the detail closes, so the top bar is left as
  // it is.
  if (isOn(Panel::Leaderboard) && !isOn(Panel::LeaderboardDetail)) TurnOnSettingsBtn();
  slideOut(which, panelLeftAxis);
}

void MainMenuScript::ShowPanelOpeningEffect() {
  // A call while the effect shows neither restarts it nor adds a second timer.
  if (panelOpeningEffect->activeSelf()) return;
  panelOpeningEffect->setActive(true);
  after(kEffectSeconds, [this] { panelOpeningEffect->setActive(false); });
}

void MainMenuScript::ScaleX_PanelAnim(Ref<Object> obj, float finalScale, float initialScale, float animTime) {
  obj->setLocalScale({initialScale, obj->localScale().y, obj->localScale().z});
  tween::scale(obj, tween::kX, finalScale, animTime);
}

void MainMenuScript::DeScaleX_UIAnim(Ref<Object> obj, float finalScale, float initialScale) {
  obj->setLocalScale({initialScale, obj->localScale().y, obj->localScale().z});
  tween::scale(obj, tween::kX, finalScale, animWaitTime).onComplete(obj, [obj] { obj->setActive(false); });
}

void MainMenuScript::ScalingPanelAnim(Ref<Object> obj, vec3 finalScale, vec3 initialScale) {
  obj->setLocalScale(initialScale);
  tween::scale(obj, finalScale, animWaitTime);
}

Routine MainMenuScript::WaitForCardDescaling(Ref<Object> obj, float maxSize) {
  constexpr float kShrinkSeconds = 0.15f, kTurnSeconds = 0.5f;
  PlayBtnSound(MenuSound::Slide);
  co_await Seconds(animWaitTime);
  // The card snaps to its large size, is back at 1 after 0.15 seconds and goes on turning until
  // 0.5.
  obj->setLocalScale(vec3(maxSize));
  tween::scale(obj, vec3(1), kShrinkSeconds);
  tween::spinLocal(obj, {0, 180, 0}, {0, 360, 0}, kTurnSeconds);
}

}  // namespace cc
