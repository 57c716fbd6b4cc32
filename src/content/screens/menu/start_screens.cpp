/*
 * Builds what the menu shows while it starts: a welcome dialog that asks for name and age, a
 * loading cover and a title card. addStartUp creates one MenuStartUp; the dialog and the loading
 * cover are registered with the menu as panels, while the title card is handed to MenuStartUp
 * itself. Both covers come from addCover, and the title card then gets its sound, typing and
 * falling logo by looking up the named parts.
 */
#include "content/screens/menu/shell_screens.h"
#include "content/screens/poster.h"
#include "content/sounds/sounds.h"
#include "core/scene_index.h"
#include "menu/animation/border_flare.h"
#include "menu/animation/simple_motions.h"
#include "menu/animation/type_writter.h"
#include "menu/menu_table.h"
#include "menu/start_up.h"
#include "platform/audio/audio_source.h"

namespace cc {
namespace {

using namespace theme;

constexpr int kLongestName = 200;  // characters; the top bar shows as many as fit

// Two sparks that chase each other round the frame.
void addBorderFlares(const Widget& frame) {
  for (const bool isFirst : {true, false}) {
    const auto flare = frame.image(sprites::glow(), {600, 1400}).color(kCyan).additive()->add<FlareBorderMovement>();
    flare->flareSpeed = 0.02f;
    flare->isFirst = isFirst;
    // Apart from isFirst, the direction is the one setting in which the two flares differ.
    flare->flareDirection = isFirst ? 1 : 3;
  }
}

void addWelcomePanel(const MenuScene& scene, Ref<MenuStartUp> startUp) {
  const Dialog dialog = scene.dialogs.dialog("welcome", "WELCOME, DRIVER", {700, 520});
  scene.menu->setPanel(Panel::Welcome, dialog);
  const Widget body = dialog.body;

  body.caption("YOUR NAME").at(anchor::kTopLeft, {60, -102});
  startUp->playerName = body.textEntry("welcome.name", "Enter your name here", 580).at(anchor::kTop, {0, -128});
  startUp->playerName->characterLimit = kLongestName;
  startUp->playerName->display->overflow = Text::Overflow::CutStart;  // the letters being typed stay in sight

  body.caption("YOUR AGE").at(anchor::kTopLeft, {60, -212});
  // The ids and the values passed to UserAgeGroup both run from 1 to 4, hence the one added to the
  // index: "18 - 29" is index 2 and passes 3. Selecting -1 matches none of the four, so no age is
  // suggested.
  body.choice(
          {{"welcome.age.1", "UNDER 13"},
           {"welcome.age.2", "13 - 17"},
           {"welcome.age.3", "18 - 29"},
           {"welcome.age.4", "30 +"}},
          [startUp](int group) { startUp->UserAgeGroup(group + 1); }, 146)
      .select(-1)
      .at(anchor::kTop, {0, -238});

  const Widget gift = body.row(16).at(0, -89);
  gift.label("To get you started:").width(190);
  gift.chip(sprites::goldCoin(), std::to_string(menuTable().freeGoldAmount), 160);
  gift.chip(sprites::silverCoin(), std::to_string(menuTable().freeSilverAmount), 130);

  addBorderFlares(body);
  dialog.buttons.mainButton("welcome.save", "LET'S GO").onClick(startUp, &MenuStartUp::SaveUserInfo);
}

// Used by addCover to place the logo and by addStartUp as the end of its fall, so a change here
// moves both alike.
constexpr vec2 kLogoPlace{0, 170};

// The splash's last picture, so that the menu seems to come straight out of it.
Screen addCover(const Ui& layer, std::string name, std::string words) {
  const Screen cover = layer.screen(std::move(name));
  cover.body.image(posterOf(sceneIndex::kMenu), vec2(0)).stretch().blocking();
  cover.body.image(sprites::logo(), {600, 240}).named("logo").at(kLogoPlace.x, kLogoPlace.y);
  // The part names "logo" and "words" are looked up in addStartUp, so rename them in both places.
  cover.body.heading(std::move(words), 30).named("words").at(anchor::kBottom, {0, 44}).shadow();
  cover.body.gauge(44, kGold, 5).at(anchor::kBottom, {0, 96}).spinning(1);
  return cover;
}

}  // namespace

void addStartUp(MenuScene& scene) {
  const Ref<MenuStartUp> startUp = scene.addFeature<MenuStartUp>();
  addWelcomePanel(scene, startUp);
  scene.menu->setPanel(Panel::CarLoading, addCover(scene.covers, "car loading", "ROLLING OUT THE CARS"));
  const Screen titleCard = addCover(scene.covers, "title card", "WELCOME BACK. THE ENGINES ARE WARMING UP");
  const Ref<Object> words = titleCard.body.part("words");
  words->add<AudioSource>()->clip = clip(Sound::Typewriter);
  words->add<TypeWritter>();
  // The logo drops into its place as the card comes up.
  const Ref<Object> logo = titleCard.body.part("logo");
  // The start overrides the place set by addCover: the logo begins at y 330 and falls to 170, with
  // x staying at 0.
  logo->setLocalPosition({kLogoPlace.x, kLogoPlace.y + 160, 0});
  const auto drop = logo->add<AnimateObject>();
  drop->valueX = kLogoPlace.x;
  drop->valueY = kLogoPlace.y;
  startUp->loadingAdScreen = titleCard;
}

}  // namespace cc
