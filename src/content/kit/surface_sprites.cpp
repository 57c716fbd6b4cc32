/*
 * Paints the interface's surfaces and soft round pictures in code. The public functions build a
 * key from their parameters and pass it on with a closure that paints for the size it is given.
 * Most go through surface(), which adds slices and a margin, or through soft() and softMask(),
 * which fix the number of pixels. Within a closure the painter carries the path and the paint from
 * call to call, so a gradient set by downward() applies to the fill or stroke that follows.
 */
#include "content/kit/brushes.h"
#include "content/kit/sprites.h"

namespace cc::sprites {
namespace {

using namespace theme;
using namespace brush;

// Caps the lean of tall surfaces, so that the slanted part stays within kSlantedEnds: a lean of 24
// and a corner of 9 make 33, less than 44.
constexpr float kGreatestLean = 24;
const vec2 kSlantedEnds{44, 0};
const vec2 kUprightEnds{24, 0};

struct Finish {
  Color top;
  Color bottom;
  Color edge;
  Color lip;
  // Clear unless a style sets it. plate() takes an alpha above zero as the sign that it needs room
  // for a glow.
  Color glow{0};
};

Finish finishOf(Style style) {
  switch (style) {
    case Style::Primary: return {rgb(0xFFDC3C), rgb(0xFF8414), rgb(0xFFF2B0), rgb(0xA84400), withAlpha(kOrange, 0.4f)};
    case Style::Secondary: return {rgb(0x2C4078), rgb(0x131D3C), rgb(0x9DB8F0, 0.5f), rgb(0x060A18)};
    case Style::Cyan: return {rgb(0x1FB8F0), rgb(0x1650C8), rgb(0xBFF2FF), rgb(0x0B2A78)};
    case Style::Danger: return {rgb(0xFF5C74), rgb(0xCC1238), rgb(0xFFC2CC), rgb(0x700820)};
    case Style::Green: return {rgb(0x4CDC6C), rgb(0x129440), rgb(0xC8FFD4), rgb(0x085424)};
    case Style::Violet: return {rgb(0xB070FF), rgb(0x5C24D0), rgb(0xE4D0FF), rgb(0x301078)};
    // Leaves the switch for the grey finish below. Without a default label, a compiler can warn
    // about a style that has no case.
    case Style::Disabled: break;
  }
  return {rgb(0xD0D8E8), rgb(0x98A4BC), rgb(0xF0F4FF, 0.6f), rgb(0x30384C)};
}

// A leaning box that stays inside `size`.
Painter& slanted(Painter& painter, vec2 corner, vec2 size, float radius) {
  // The lean adds to the width of the rectangle, so it is taken off first: a size.x of 200 with a
  // lean of 20 gives a box of 180 whose slant fills the rest.
  const float lean = std::min(size.y * kSkew, kGreatestLean);
  return painter.rect(corner, {size.x - lean, size.y}, radius, lean);
}

Sprite surface(std::string key, vec2 slice, float margin, std::function<void(Painter&, vec2)> paint) {
  return spriteOf({.key = std::move(key), .paint = std::move(paint), .margin = margin, .slice = slice});
}

Sprite soft(std::string key, ivec2 pixels, std::function<void(Painter&, vec2)> paint) {
  return spriteOf({.key = std::move(key), .paint = std::move(paint), .softPixels = pixels});
}

// White, as opaque as `alphaAt` says; its point runs from -1 to 1 across the picture.
Sprite softMask(std::string key, int pixels, float (*alphaAt)(vec2 point)) {
  // A plain function pointer cannot capture anything, so a mask has no hidden parameter that its
  // key would have to name.
  return soft(std::move(key), ivec2(pixels), [alphaAt](Painter& painter, vec2 size) {
    // The half moves to the pixel's centre, which keeps the picture symmetrical: of 64 pixels the
    // first lies at -0.984 and the last at 0.984.
    painter.eachPixel([&](ivec2 pixel, Color) { return white(alphaAt((vec2(pixel) + 0.5f) / size * 2.f - 1.f)); });
  });
}

void paintBackdrop(Painter& painter, vec2 size) {
  downward(painter, 0, size.y, rgb(0x18265A), rgb(0x070B1C)).paint();
  const auto light = [&](vec2 at, float reach, Color color) {
    // Fades to the same colour without alpha, so the light changes in strength but not in hue. Its
    // reach is a share of the width, not of the height.
    painter.radialGradient(size * at, size.x * reach, {{0, color}, {1, withAlpha(color, 0)}}).paint();
  };
  light({0.16f, 0.08f}, 0.5f, rgb(0x1C78F0, 0.32f));
  light({0.95f, 0.95f}, 0.5f, rgb(0x7A3CFF, 0.26f));
  // Left edge and width of a stripe, both as shares of the picture's width: at 640 wide, the
  // second starts at 108.8 and is 9.6 wide.
  for (const vec2 stripe :
       {vec2(0.05f, 0.1f), vec2(0.17f, 0.015f), vec2(0.6f, 0.16f), vec2(0.78f, 0.03f), vec2(0.83f, 0.01f)}) {
    painter.rect({size.x * stripe.x, 0}, {size.x * stripe.y, size.y}, 0, size.y * kSkew);
    downward(painter, 0, size.y, rgb(0x6CC8FF, 0.07f), rgb(0x6CC8FF, 0.005f)).fill();
  }
}

}  // namespace

Sprite plate(Style style) {
  const Finish finish = finishOf(style);
  constexpr float kGlowReach = 14;
  // The glow reaches 14 beyond the plate, so a glowing style needs a margin of 16. The others make
  // do with 6.
  const float margin = finish.glow.a > 0 ? kGlowReach + 2 : 6;
  return surface(fmt::format("plate {}", int(style)), kSlantedEnds, margin, [finish](Painter& painter, vec2 size) {
    // Plates lower than 44 get no lip or glow, and a smaller corner and a thinner edge.
    const bool isTag = size.y < 44;
    const float radius = isTag ? 5 : 9;
    if (!isTag) {
      // The lip is the same shape, a sixteenth of the height lower. The face then covers all but
      // its lower edge, which is 4 units on a plate 64 high.
      halo(slanted(painter, {-0.8f, size.y / 16}, size, radius), finish.glow, kGlowReach).color(finish.lip).fill();
    }
    downward(slanted(painter, {0, 0}, size, radius), 0, size.y, finish.top, finish.bottom).fillKeep();
    // The shine drops to nothing between 48 and 50 percent of the height, which draws an edge
    // across the middle of the face.
    painter.linearGradient({0, 0}, {0, size.y}, {{0, white(0.16f)}, {0.48f, white(0.05f)}, {0.5f, white(0)}})
        .fillKeep();
    painter.color(finish.edge).stroke(isTag ? 1 : 1.8f);
  });
}

Sprite panel(float opacity) {
  return surface(fmt::format("panel {}", opacity), kSlantedEnds, 1, [opacity](Painter& painter, vec2 size) {
    downward(slanted(painter, {0, 0}, size, 7), 0, size.y, withAlpha(kNavy, opacity), withAlpha(kInk, opacity));
    painter.fillKeep().color(white(0.2f)).stroke(1.3f);
  });
}

Sprite card(Color accent) {
  return surface("card " + keyOf(accent), kUprightEnds, 1, [accent](Painter& painter, vec2 size) {
    downward(painter.rect({0, 0}, size, 12), 0, size.y, rgb(0x223460, 0.9f), withAlpha(kInk, 0.9f)).fillKeep();
    // The tint lies over the navy and is gone at 85 percent of the height. The default accent has
    // no alpha, so this then adds nothing and the edge below turns white.
    downward(painter, 0, size.y * 0.85f, withAlpha(accent, accent.a * 0.5f), withAlpha(accent, 0)).fillKeep();
    const Color edge = accent.a > 0 ? withAlpha(lighter(accent, 0.2f), 0.85f) : white(0.22f);
    downward(painter, 0, size.y, edge, withAlpha(edge, 0.14f)).stroke(1.5f);
  });
}

Sprite dialogFrame() {
  constexpr float kShadowReach = 22, kHeader = 76, kRadius = 16;
  return surface("dialog", {100, 0}, kShadowReach, [](Painter& painter, vec2 size) {
    halo(painter.rect({0, 0}, size, kRadius), rgb(0x1C78F0, 0.3f), kShadowReach);
    // The clip keeps the square header and its stripes inside the rounded corners. It is saved
    // first, so that the border can be stroked without it.
    downward(painter, 0, size.y, rgb(0x20305E), kInk).fillKeep().save().clip();
    downward(painter.rect({0, 0}, {size.x, kHeader}), 0, kHeader, rgb(0x2450B0), rgb(0x182E70)).fill();
    for (const float x : {18.f, 44.f, 62.f}) {
      // Stripes get thinner towards the middle: 15.5, 9 and 4.5 wide.
      const float width = 20 - x / 4;
      painter.rect({x, 0}, {width, kHeader}, 0, kHeader * kSkew);
      // The matching stripe on the right. The lean is subtracted too, since it widens the stripe,
      // so both keep the same distance from their side.
      painter.rect({size.x - x - width - kHeader * kSkew, 0}, {width, kHeader}, 0, kHeader * kSkew);
      painter.color(withAlpha(kCyan, 0.16f)).fill();
    }
    // The restore lifts the clip, which would otherwise cut off the outer half of the border.
    painter.rect({0, kHeader}, {size.x, 2}).color(kCyan).fill().restore();
    downward(painter.rect({0, 0}, size, kRadius), 0, size.y, rgb(0x8CDCFF, 0.8f), rgb(0x5C78C0, 0.5f)).stroke(1.6f);
  });
}

Sprite frame() {
  constexpr float kReach = 10;
  return surface("frame", vec2(24), kReach + 1, [](Painter& painter, vec2 size) {
    // The halo is strongest next to the box, where all its strokes overlap, and keeps the path for
    // the solid border.
    halo(painter.rect({0, 0}, size, 12), white(0.45f), kReach).color(kWhite).stroke(3);
  });
}

Sprite rounded(float radius) {
  // The slice is one more than the radius, so that it takes in the whole corner. The radius is
  // part of the key because the corner depends on it.
  return surface(fmt::format("rounded {}", radius), vec2(radius + 1), 0, [radius](Painter& painter, vec2 size) {
    painter.rect({0, 0}, size, radius).color(kWhite).fill();
  });
}

Sprite slant() {
  return surface("slant", kSlantedEnds, 0, [](Painter& painter, vec2 size) {
    slanted(painter, {0, 0}, size, 3).color(kWhite).fill();
  });
}

Sprite barFill(Color from, Color to, int segments) {
  return surface(
      fmt::format("bar {} {} {}", keyOf(from), keyOf(to), segments), vec2(0), 0, [=](Painter& painter, vec2 size) {
        constexpr float kSegmentGap = 3.5f;
        // The added gap makes up for the last segment, which has none after it. A bar of 100 by 12
        // in four segments leans 3 and has a pitch of 25.125, so the last segment ends at 75.375 +
        // 21.625 + 3 = 100. There has to be at least one segment.
        const float lean = std::min(size.y, size.x) / 4, pitch = (size.x - lean + kSegmentGap) / float(segments);
        // All segments form one path, so the gradient runs along the whole bar and does not start
        // again in each.
        for (int i = 0; i < segments; ++i) painter.rect({pitch * float(i), 0}, {pitch - kSegmentGap, size.y}, 2, lean);
        painter.linearGradient({0, 0}, {size.x, 0}, {{0, from}, {1, to}}).fillKeep();
        downward(painter, 0, size.y * 0.6f, white(0.25f * from.a), white(0)).fill();
      });
}

Sprite banner(Color color) {
  return soft("banner " + keyOf(color), {128, 110}, [color](Painter& painter, vec2 size) {
    const auto strip = [&](float top, float height, Color middle) {
      // The ends keep the hue and lose just the alpha. The strip has its full colour over the
      // middle half of the width.
      const Color end = withAlpha(middle, 0);
      painter.rect({0, top}, {size.x, height});
      painter.linearGradient({0, 0}, {size.x, 0}, {{0, end}, {0.25f, middle}, {0.75f, middle}, {1, end}}).fill();
    };
    strip(1, size.y - 2, withAlpha(darker(color, 0.5f), 0.9f));
    strip(1, size.y / 2, withAlpha(color, 0.18f));
    strip(1, 3, lighter(color, 0.35f));
    strip(size.y - 4, 3, lighter(color, 0.35f));
  });
}

Sprite ribbon(Color color) {
  return surface("ribbon " + keyOf(color), {80, 0}, 1, [color](Painter& painter, vec2 size) {
    // At a height of 50 the tails hang 9 lower, the band is 41 high and a tail is 30 wide. The cap
    // of 44 keeps the folded part, 1.6 times as wide, at 70.4 or less, within the slice of 80.
    const float drop = size.y * 0.18f, tail = std::min(size.y * 0.6f, 44.f), band = size.y - drop;
    // The right tail is the left one mirrored: the origin moves to the right edge and x is
    // flipped.
    for (const float side : {1.f, -1.f}) {
      painter.save().translate({side > 0 ? 0 : size.x, 0}).scale({side, 1});
      // The last corner cuts the notch, halfway down the tail. The part beyond x = tail lies
      // behind the band, which is painted last.
      painter.polygon(
          {{0, drop}, {tail * 1.6f, drop}, {tail * 1.6f, size.y}, {0, size.y}, {tail * 0.45f, drop + band / 2}});
      painter.color(darker(color, 0.3f)).fill();
      // The darker triangle below the band is the fold that joins it to the tail.
      painter.polygon({{tail, band}, {tail * 1.6f, band}, {tail * 1.6f, size.y}})
          .color(darker(color, 0.65f))
          .fill()
          .restore();
    }
    downward(painter.rect({tail, 0}, {size.x - 2 * tail, band}, 3), 0, band, lighter(color, 0.2f),
             darker(color, 0.15f));
    painter.fillKeep().color(withAlpha(lighter(color, 0.6f), 0.8f)).stroke(1.5f);
  });
}

Sprite fade() {
  // y grows downwards, so the minus sign makes the top opaque.
  return softMask("fade", 64, [](vec2 point) { return glm::smoothstep(-1.f, 1.f, -point.y); });
}

Sprite topBar() {
  return soft("top bar", {128, int(kTopBarHeight)}, [](Painter& painter, vec2 size) {
    downward(painter, 0, size.y, rgb(0x141E3A, 0.96f), rgb(0x080D1C, 0.93f)).paint();
    painter.rect({0, size.y - 2}, {size.x, 2});
    painter.linearGradient({0, 0}, {size.x, 0}, {{0, kCyan}, {1, rgb(0x7A3CFF, 0.3f)}}).fill();
  });
}

Sprite pageBackdrop() {
  // The first gradient of paintBackdrop covers the whole picture, which is what lets it be marked
  // opaque.
  return spriteOf({.key = "page", .paint = paintBackdrop, .softPixels = {640, 360}, .opaque = true});
}

Sprite disc() {
  return surface("disc", vec2(0), 0,
                 [](Painter& painter, vec2 size) { painter.ellipse(size / 2.f, size / 2.f).color(kWhite).fill(); });
}

Sprite ring(float thickness) {
  return surface(fmt::format("ring {}", thickness), vec2(0), 0, [thickness](Painter& painter, vec2 size) {
    // The radius is smaller by half the thickness, so the stroke's outer edge touches the
    // rectangle: a size of 40 and a thickness of 4 give a radius of 18 and a ring from 16 to 20.
    painter.ellipse(size / 2.f, (size - thickness) / 2.f).color(kWhite).stroke(thickness);
  });
}

Sprite roundFace(Color accent, bool lit) {
  constexpr float kReach = 13;
  return surface(fmt::format("round {} {}", keyOf(accent), lit), vec2(0), lit ? kReach : 1,
                 [=](Painter& painter, vec2 size) {
                   const float radius = std::min(size.x, size.y) / 2 - 1;
                   // A white accent lights up in cyan, while the border keeps to white.
                   const Color light = accent == kWhite ? kCyan : accent;
                   painter.circle(size / 2.f, radius);
                   if (lit) {
                     downward(halo(painter, withAlpha(light, 0.55f), kReach), 0, size.y, withAlpha(light, 0.92f),
                              darker(light, 0.55f));
                   } else {
                     downward(painter, 0, size.y, rgb(0x24345C, 0.74f), withAlpha(kInk, 0.84f));
                   }
                   painter.fillKeep().color(withAlpha(lit ? kWhite : accent, 0.85f)).stroke(2.5f);
                   painter.circle(size / 2.f, radius - 6).color(white(0.13f)).stroke(1.2f);
                 });
}

Sprite gloss() {
  return surface("gloss", vec2(0), 1, [](Painter& painter, vec2 size) {
    painter.ellipse(size / 2.f, size / 2.f);
    painter.linearGradient({0, 0}, {0, size.y},
                           {{0, white(0.5f)}, {0.55f, white(0)}, {0.56f, Color(0)}, {1, {0, 0, 0, 0.25f}}});
    painter.fillKeep().color(white(0.35f)).stroke(1.2f);
  });
}

Sprite glow() {
  // Beyond the inscribed circle the smoothstep is clamped to 0, so the power never gets a negative
  // base and the corners stay clear. Halfway out the alpha is about 0.38.
  return softMask("glow", 96,
                  [](vec2 point) { return std::pow(glm::smoothstep(0.f, 1.f, 1 - glm::length(point)), 1.4f); });
}

Sprite rays() {
  return softMask("rays", 256, [](vec2 point) {
    // Has to be a whole number, or the beams would not meet where atan2 jumps from 180 to -180
    // degrees.
    constexpr float kRays = 14;
    const float beam = glm::smoothstep(-0.15f, 0.45f, std::sin(std::atan2(point.y, point.x) * kRays));
    return beam * clamp01(1 - glm::length(point));
  });
}

Sprite vignette() {
  // The distance is 1 at the middle of an edge and about 1.41 in a corner, which gives an alpha of
  // roughly 0.41 and 0.99.
  return softMask("vignette", 96, [](vec2 point) { return glm::smoothstep(0.65f, 1.45f, glm::length(point)); });
}

}  // namespace cc::sprites
