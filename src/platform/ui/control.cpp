/*
 * Turns taps, drags and typed characters into new values and events. Controls list themselves
 * while enabled. Sliders and text entries store the new state, bring their visuals up to date and
 * raise their event last, so listeners find everything current.
 */
#include "platform/ui/control.h"

#include "platform/audio/audio_source.h"
#include "platform/base/utf8.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace cc {
namespace {

// On an object of its own, since a click often hides its button or ends the scene.
Ref<AudioSource> clickSource() {
  static Ref<AudioSource> source;
  if (source) return source;
  source = newAudioSource({}, {.name = "ButtonClicks"});
  source->ignoreListenerPause = true;
  keepAcrossLoads(source->object());
  return source;
}

}  // namespace

void Control::OnEnable() { LiveList<Control>::join(this); }
void Control::OnDisable() { LiveList<Control>::leave(this); }

void Button::tapped() {
  if (clickSound) clickSource()->playOneShot(clickSound);
  clicked.raise();
}

// Clamps on reading, so limits changed later hold at once. Reversed limits give minValue.
float Slider::value() const { return std::max(minValue, std::min(value_, maxValue)); }

void Slider::setValue(float value) {
  const float before = this->value();
  value_ = value;
  // Stores the clamped value: with a maximum of 1, setting 5 twice raises one event at most.
  value_ = this->value();
  showValue();
  if (value_ != before) valueChanged.raise(value_);
}

void Slider::showValue() const {
  const float fraction = maxValue > minValue ? (value() - minValue) / (maxValue - minValue) : 0;
  if (fill) fill->setFillAmount(fraction);
  if (knob) knob->anchorMin.x = knob->anchorMax.x = fraction;
}

void Slider::draggedTo(vec2 point) {
  const float width = get<RectTransform>()->rect().size().x;
  // The fill's margins do not count as travel: widths of 200 and 180 give an inset of 10, so a
  // point 100 from the left edge lies at 90 / 180, the middle.
  const float inset = fill ? (width - fill->get<RectTransform>()->rect().size().x) / 2 : 0;
  const float left = get<RectTransform>()->rect().min.x + inset;
  if (width > 2 * inset) setValue(approach(minValue, maxValue, (point.x - left) / (width - 2 * inset)));
}

void TextEntry::type(std::string_view typed) {
  // Works on whole code points, so a backspace never leaves part of a UTF-8 sequence and the limit
  // does not count bytes.
  std::u32string characters = utf8::decode(text);
  for (const char32_t character : utf8::decode(typed)) {
    if (character == '\b' && !characters.empty()) characters.pop_back();
    const bool printable = character >= ' ' && character != 0x7F;
    if (printable && int(characters.size()) < characterLimit) characters += character;
  }
  const std::string before = std::exchange(text, utf8::encode(characters));
  showText();
  if (text != before) changed.raise();
}

void TextEntry::showText() const {
  if (display) display->text = text;
  if (placeholder) placeholder->setEnabled(text.empty());
}

void TextEntry::OnEnable() {
  Control::OnEnable();
  if (editsWhenShown) tapped();
}

void TextEntry::tapped() { engine().system<CanvasSystem>().router.edit(this); }

}  // namespace cc
