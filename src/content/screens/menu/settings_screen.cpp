/*
 * Builds the settings dialog: two volume sliders, four rows of choices, a key guide and the
 * buttons to cancel or apply. SettingsPanel owns the behaviour, while the builders connect each
 * control to one of its members through member pointers. Slider moves reach the panel at once.
 * Whichever way the dialog closes, its disabling runs applySavedVolumes.
 */
#include "content/screens/menu/shell_screens.h"
#include "menu/animation/event_listeners.h"
#include "menu/settings_panel.h"

namespace cc {
namespace {

using namespace theme;

// Sliders and tab rows share this width, so their left edges line up: three tabs get 170 each, two
// get 255. On a line of 760 it leaves 250 for the icon and label.
constexpr float kControlWidth = 510;

// A labelled line of the panel; the control goes at its right end.
Widget addLine(const Widget& lines, char32_t glyph, std::string text) {
  const Widget line = lines.group("line", {760, kSmallestControl});
  line.icon(glyph).color(kCyan).at(anchor::kLeft);
  line.label(std::move(text), 22).at(anchor::kLeft, {44, 0});
  return line;
}

void addChoice(const Widget& line, Ref<SettingsPanel> settings, SettingsPanel::Choice SettingsPanel::*choice,
               const std::vector<Widget::Option>& options) {
  // The member pointer lets one function serve every choice. It is resolved against the panel at
  // each tap, so the lambda needs no reference to the Choice itself.
  const auto choose = [settings, choice](int index) { (*settings.*choice).choose(index); };
  const Widget tabs = line.choice(options, choose, kControlWidth / float(options.size())).at(anchor::kRight);
  // The markers are gathered in the order of the tabs, so indicator n belongs to the index n
  // passed to choose. The row must therefore contain nothing but tabs.
  for (const Ref<Object>& tab : tabs->children()) (*settings.*choice).indicators.push_back(tab->find("selected"));
}

void addVolumes(const Widget& lines, Ref<SettingsPanel> settings) {
  // The handlers take no argument, so the slider's new value is dropped here. The panel holds both
  // sliders in its own fields.
  const auto slider = [&](char32_t glyph, std::string text, std::string name, void (SettingsPanel::*changed)()) {
    return addLine(lines, glyph, std::move(text))
        .slider(std::move(name), kControlWidth)
        .at(anchor::kRight)
        .onChange([settings, changed](float) { (*settings.*changed)(); });
  };
  settings->volumeSlider = slider(icon::kSound, "SOUND", "settings.volume", &SettingsPanel::UpdateVolume);
  settings->musicSlider = slider(icon::kMusic, "MUSIC", "settings.music", &SettingsPanel::UpdateMusicVolume);
}

void addChoices(const Widget& lines, Ref<SettingsPanel> settings) {
  // An option's place in its list is the index that the panel receives: LOW is 0, HIGH is 2. Add
  // or reorder options only together with the code that interprets the index.
  addChoice(addLine(lines, icon::kDisplay, "GRAPHICS"), settings, &SettingsPanel::qualitySettings,
            {{"quality.low", "LOW"}, {"quality.medium", "MEDIUM"}, {"quality.high", "HIGH"}});
  addChoice(addLine(lines, icon::kTraffic, "TRAFFIC"), settings, &SettingsPanel::difficultySettings,
            {{"difficulty.low", "LOW"}, {"difficulty.medium", "MEDIUM"}, {"difficulty.hard", "HARD"}});
  addChoice(addLine(lines, icon::kSteering, "STEERING"), settings, &SettingsPanel::steeringSettings,
            {{"settings.tilt", "TILT"}, {"settings.buttons", "BUTTONS"}});
  addChoice(addLine(lines, icon::kSpeed, "THROTTLE"), settings, &SettingsPanel::throttleSettings,
            {{"settings.auto", "AUTO"}, {"settings.pedal", "PEDAL"}});
}

}  // namespace

void addSettings(MenuScene& scene) {
  const Ref<SettingsPanel> settings = scene.addFeature<SettingsPanel>();
  const Dialog dialog = scene.dialogs.dialog("settings", "SETTINGS", {860, 650});
  scene.menu->setPanel(Panel::Settings, dialog);
  // The button belongs to the top bar, so the top bar must be built before the settings.
  Widget(scene.menu->topBarSettingsBtn).onClick(settings, &SettingsPanel::GoToSettings);
  // The back key closes the panel without its buttons.
  dialog.root->add<EventListener>()->OnDisableListener.subscribe(settings, applySavedVolumes);

  const Widget lines = dialog.body.column(10).at(anchor::kTop, {0, -92});
  addVolumes(lines, settings);
  addChoices(lines, settings);
  dialog.body
      .caption(
          "At a desk: arrows or WASD drive, Space NOS, E gear up, H lights, C camera, P pause, Enter the gold "
          "button, Esc back, F11 full screen",
          kMuted)
      .wrap({780, 44})
      .at(anchor::kBottom, {0, 114});
  dialog.button("settings.close", "CANCEL").onClick(settings, &SettingsPanel::CloseSettings);
  dialog.button("settings.apply", "APPLY", Style::Primary).onClick(settings, &SettingsPanel::ApplySettings);
}

}  // namespace cc
