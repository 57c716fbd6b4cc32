/*
 * Fills in the note's words, shows it at full strength for 2.5 seconds, then fades it out over 0.3
 * and switches it off.
 */
#include "garage/voucher_note.h"

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace cc {
namespace {

constexpr float kShownSeconds = 2.5f, kFadeSeconds = 0.3f;

}  // namespace

// The table is indexed by the enum's value, so its order must follow that of Look.
std::string_view nameOf(Look look) {
  constexpr std::string_view kNames[] = {"DECAL", "RIMS", "PAINT", "NEON", "TINT"};
  return kNames[int(look)];
}

std::string_view upgradeName(int track) {
  constexpr std::string_view kNames[] = {"ENGINE UPGRADE", "GEARBOX UPGRADE", "TYRES UPGRADE", "BRAKES UPGRADE"};
  return kNames[track];
}

void VoucherNote::show(std::string_view item) {
  if (!ins) return;
  ins->text->text = fmt::format("FREE {}: A VOUCHER PAID FOR IT", item);
  const Ref<CanvasGroup> note = ins->note;
  // A second voucher may pay while the note is still up; the earlier fade must not go on to dim
  // and hide the new words.
  tween::killAll(note);
  note->alpha = 1;
  note->object()->setActive(true);
  // Unscaled, so the note still goes away while game time is stopped.
  tween::fade(note, 0, kFadeSeconds).delay(kShownSeconds).unscaled().onComplete(note, [note] {
    note->object()->setActive(false);
  });
}

}  // namespace cc
