/*
 * Builds the main panel's promotion card, with pictures drawn in code and titles and links taken
 * from the service table. Each promotion gets one of three painted scenes, picked by its position
 * and wrapped in a sprite with a shared frame and a shade behind the title. The pictures lie on
 * top of each other in one card, and CustomAdsScript holds them next to their links and handles
 * the click.
 */
#include "content/kit/brushes.h"
#include "content/screens/menu/shell_screens.h"
#include "platform/scene/noise.h"
#include "services/promotion_carousel.h"
#include "services/service_table.h"

namespace cc {
namespace {

using namespace brush;

const vec2 kPicture{220, 104};

// The first argument of the noise keeps the values apart: 1 for across, 2 for down, 3 for
// brightness. With the star's number as the second, a star gets the same place at each painting.
void paintStars(Painter& pen) {
  for (int star = 0; star < 40; ++star) {
    pen.color(white(0.3f + 0.6f * hashNoise(3, star)));
    pen.circle(vec2(hashNoise(1, star), hashNoise(2, star)) * kPicture, 0.8f).fill();
  }
}

// A paper plane with a comet's tail.
void paintComet(Painter& pen) {
  downward(pen, 0, kPicture.y, rgb(0x1A0F4A), rgb(0x8A2F9A)).paint();
  paintStars(pen);
  pen.color(rgb(0xFFB24A)).circle({34, 26}, 13).fill().color(rgb(0xFFE8A8)).ellipse({34, 26}, {22, 4}).stroke(1.5f);
  pen.linearGradient({20, 90}, {160, 40}, {{0, rgb(0xFF3CB4, 0)}, {1, rgb(0xFFE08A)}});
  pen.moveTo({10, 92})
      .curveTo({70, 84}, {110, 56}, {152, 34})
      .lineTo({164, 54})
      .curveTo({110, 76}, {70, 90}, {10, 92})
      .fill();
  pen.color(rgb(0xB8C4F0)).polygon({{206, 14}, {160, 46}, {162, 62}}).fill();
  pen.color(white(1)).polygon({{206, 14}, {138, 34}, {158, 44}}).polygon({{206, 14}, {166, 48}, {188, 60}}).fill();
}

// A lighthouse over the sea.
void paintTide(Painter& pen) {
  downward(pen, 0, 70, rgb(0x06284A), rgb(0x1FA8B8)).paint();
  paintStars(pen);
  pen.linearGradient({176, 0}, {20, 0}, {{0, rgb(0xFFF3C4, 0.9f)}, {1, rgb(0xFFF3C4, 0)}});
  pen.polygon({{176, 22}, {10, 2}, {10, 48}}).fill();
  pen.color(white(1)).polygon({{170, 28}, {182, 28}, {187, 78}, {165, 78}}).fill();
  pen.color(rgb(0xE0403A))
      .rect({168, 40}, {16, 9})
      .rect({166, 58}, {20, 9})
      .polygon({{168, 17}, {176, 8}, {184, 17}})
      .fill();
  pen.color(rgb(0xFFE08A)).rect({171, 17}, {10, 11}).fill();
  // The waves are painted from back to front, with base lines at 68, 79 and 90 and darkening of 0,
  // 0.3 and 0.6. Each covers the foot of the one before, and the shift of wave * 2 keeps their
  // crests out of step.
  for (float wave = 0; wave < 3; ++wave) {
    // The outline starts with the two bottom corners, right then left, so the crest added from
    // left to right closes it without crossing. Steps of 4 land exactly on the width of 220, so no
    // gap is left at the right edge.
    std::vector<vec2> crest{kPicture, {0, kPicture.y}};
    for (float x = 0; x <= kPicture.x; x += 4) crest.emplace_back(x, 68 + wave * 11 + 4 * std::sin(x / 11 + wave * 2));
    pen.color(darker(rgb(0x129AD4), 0.3f * wave)).polygon(crest).fill();
  }
}

// A letter on its way over snowy peaks.
void paintSummit(Painter& pen) {
  downward(pen, 0, kPicture.y, rgb(0xFF7A5A), rgb(0xFFE0A0)).paint();
  pen.color(rgb(0xFFF8D8)).circle({104, 46}, 20).fill();
  // The order is the depth: the lowest peak, at 58, comes last and stands in front, darkened by 58
  // / 110, about 0.53, against 0.16 for the highest. The flanks run 100 down from each peak, past
  // the picture's foot at 104, and the clip trims them.
  for (const vec2 peak : {vec2(48, 34), vec2(168, 18), vec2(110, 58)}) {
    pen.color(darker(rgb(0x5A5AB8), peak.y / 110))
        .polygon({peak, peak + vec2(100, 100), peak + vec2(-100, 100)})
        .fill();
    pen.color(white(1))
        .polygon({peak, peak + vec2(17, 17), peak + vec2(6, 13), peak + vec2(-2, 21), peak + vec2(-14, 14)})
        .fill();
  }
  // The pen stays moved and turned after this; pictureOf restores it before it paints the shade.
  pen.translate({76, 22}).rotate(-14).color(white(1)).rect({-14, -9}, {28, 18}, 2).fill();
  pen.color(rgb(0xE0403A)).line({{-13, -8}, {0, 2}, {13, -8}}).stroke(1.5f);
}

Sprite pictureOf(int promotion) {
  static constexpr std::array kPainters{paintComet, paintTide, paintSummit};
  // Promotions beyond the third start the pictures again: index 3 gives 3 % 3 = 0. The sprite's
  // key uses this number too, so promotions with the same picture have the same key.
  const size_t which = size_t(promotion) % kPainters.size();
  const auto paint = [which](Painter& pen, vec2) {
    // The clip comes before the save, so the later restore drops the painter's own changes but
    // keeps the rounded corners for the shade.
    pen.rect(vec2(0), kPicture, 9).clip().save();
    kPainters[which](pen);
    downward(pen.restore(), 52, kPicture.y, withAlpha(theme::kInk, 0), withAlpha(theme::kInk, 0.9f)).paint();
  };
  return spriteOf({.key = fmt::format("promotion {}", which), .paint = paint, .shape = kPicture});
}

}  // namespace

Widget addPromotions(Widget parent) {
  const Widget card = parent.cardButton("main.promotion", kPicture + 6.f);
  // With no promotions the caller still gets a widget that it can place, only hidden and with
  // neither carousel nor click handler.
  if (serviceTable().promotions.empty()) return card.hidden();

  const Ref<CustomAdsScript> carousel = card->add<CustomAdsScript>();
  for (const ServiceTable::Promotion& promotion : serviceTable().promotions) {
    // The number of pictures so far is the index of this promotion, so it must be read before the
    // push below. Pictures and links grow together, and index n in one belongs to index n in the
    // other.
    const Widget picture = card.image(pictureOf(int(carousel->adsImgs.size())), kPicture);
    picture.heading(promotion.title, 22).at(anchor::kBottomLeft, {12, 5}).width(kPicture.x - 24).shadow();
    carousel->adsImgs.push_back(picture);
    carousel->adsLinks.push_back(promotion.link);
  }
  card.caption("MORE FROM US", theme::kMuted).at(anchor::kTopLeft, {4, 24}).shadow();
  return card.onClick(carousel, &CustomAdsScript::GoToAdsLink);
}

}  // namespace cc
