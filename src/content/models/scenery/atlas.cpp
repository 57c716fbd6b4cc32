/*
 * Paints the shared picture and tells the mesh builders where in it to look. kStrips and board()
 * are the one source of the layout: the painter uses them to place its cells, and layoutOf(),
 * directionSign() and advert() turn the same numbers into texture coordinates, so moving a strip
 * there moves both. The painter draws each cell around its own origin and takes its random choices
 * from one seeded Dice, so adding or dropping a roll changes the cells painted after it.
 */
#include "content/models/scenery/atlas.h"

#include "content/models/scenery/noise.h"
#include "platform/render/painter.h"

namespace cc::scenery {
namespace {

constexpr ivec2 kSize{1024, 2048};
constexpr float kBay = 64;
constexpr float kShop = 128;
constexpr vec2 kBoard{256, 128};
constexpr float kBoardsTop = 1664;

// In pixels. The height is that of the whole strip, so a cell measures kSize.x / bays by height /
// floors: 64 by 64 for Windows, 128 by 128 for Shops.
struct Rows {
  float top;
  float height;
  int bays;
  int floors;
};
// Indexed by the value of Strip, so the rows must keep the order of the enum. The last strip ends
// at 1536 + 128 = 1664, where the boards begin; three rows of four boards, 128 high, then reach
// exactly 2048.
constexpr std::array<Rows, 10> kStrips{{{0, 256, 16, 4},
                                        {256, 256, 16, 4},
                                        {512, 256, 16, 4},
                                        {768, 256, 16, 4},
                                        {1024, 64, 16, 1},
                                        {1088, 64, 16, 1},
                                        {1152, 128, 8, 1},
                                        {1280, 128, 8, 1},
                                        {1408, 128, 8, 1},
                                        {1536, 128, 8, 1}}};

// Four boards to a row, so board 5 has its corner at (256, 1792). The result is drawn in by one
// pixel on each side, so that filtering at an edge does not pick up the neighbouring board.
Rect board(int index) {
  const vec2 corner(float(index % 4) * kBoard.x, kBoardsTop + float(index / 4) * kBoard.y);
  return {(corner + 1.f) / vec2(kSize), (corner + kBoard - 1.f) / vec2(kSize)};
}

class AtlasPainter {
 public:
  explicit AtlasPainter(bool night) : night_(night) {}

  Bitmap paint() {
    for (const Strip strip : {Strip::Windows, Strip::Glass, Strip::Balconies, Strip::Ribbon}) {
      eachCell(strip, [&](int bay, int floor) { towerBay(strip, bay, floor); });
    }
    eachCell(Strip::Cottage, [&](int, int) { houseBay(false); });
    eachCell(Strip::Timber, [&](int, int) { houseBay(true); });
    eachCell(Strip::Shops, [&](int bay, int) { shop(bay); });
    eachCell(Strip::MoreShops, [&](int bay, int) { shop(bay + 8); });
    eachCell(Strip::Hedge, [&](int, int) { hedge(); });
    eachCell(Strip::Crowd, [&](int, int) { crowd(); });
    for (int i = 0; i < kDirectionSigns + kAdverts; ++i) {
      // board() gives a corner one pixel inside the true one; the - 1 undoes that, so the paint
      // covers the margin too.
      pen_.save().translate(board(i).min * vec2(kSize) - 1.f).rect({0, 0}, kBoard).clip();
      i < kDirectionSigns ? direction(i) : poster(i - kDirectionSigns);
      pen_.restore();
    }
    return pen_.bitmap();
  }

 private:
  // Runs paintCell once per cell with the origin moved to the cell's top left corner. The clip
  // keeps leaves, text and the like from spilling into the next cell, and the save and restore
  // keep one cell's transform out of the next.
  template <class Paint>
  void eachCell(Strip strip, Paint paintCell) {
    const Rows rows = kStrips[size_t(strip)];
    const vec2 cell(kSize.x / rows.bays, rows.height / float(rows.floors));
    for (int floor = 0; floor < rows.floors; ++floor) {
      for (int bay = 0; bay < rows.bays; ++bay) {
        pen_.save().translate(vec2(bay, floor) * cell + vec2(0, rows.top)).rect({0, 0}, cell).clip();
        paintCell(bay, floor);
        pen_.restore();
      }
    }
  }

  // At night it dims red and green more than blue, which leaves the walls dark and bluish. Colours
  // that should keep their brightness bypass it.
  Color wall(uint32_t hex) const { return night_ ? rgb(hex) * vec4(0.17f, 0.18f, 0.33f, 1) : rgb(hex); }
  void patch(Color color, vec2 corner, vec2 size) { pen_.color(color).rect(corner, size).fill(); }

  void towerBay(Strip strip, int bay, int floor) {
    static constexpr std::array kWalls{0xF4EFE6, 0x5A8FB8, 0xF6F0E8, 0xE8EDF2};
    static constexpr std::array<vec4, 4> kPanes{{{14, 14, 36, 36}, {2, 12, 60, 48}, {7, 8, 50, 40}, {1, 16, 62, 34}}};
    const vec4 pane = kPanes[size_t(strip)];
    const vec2 corner(pane.x, pane.y), size(pane.z, pane.w);
    const bool glass = strip == Strip::Glass;
    pen_.color(wall(kWalls[size_t(strip)])).paint();
    if (night_) {
      // bay / 4 gives four neighbouring bays on a floor the same odds of being lit, so light comes
      // in clusters. It runs from 0 to 3, and the step of 9 per strip keeps the strips' keys
      // apart.
      const bool lit = dice_.chance(0.2f + 0.5f * hash(floor, bay / 4 + int(strip) * 9));
      const Color light =
          glass ? dice_.color({0x90E0FF, 0x90E0FF, 0xFFF0C8}) : dice_.color({0xFFD890, 0xFFC070, 0xFFF0C8});
      patch(lit ? shade(light, dice_(0.6f, 1)) : rgb(0x111634), corner, size);
    } else {
      // Over the 16 bays the x passed to noise moves by 8, the same number as its last argument;
      // hedge() likewise pairs 128 / 32 with 4. Change the two together, since the strips have to
      // meet at the picture's sides.
      const float sheen =
          dice_(0, 0.3f) + (glass || strip == Strip::Ribbon ? 0.45f * noise(vec2(bay + floor, floor) / 2.f, 8) : 0);
      patch(blend(glass ? 0x3F8CC8 : 0x2C5680, 0x9FD8F4, sheen), corner, size);
      pen_.linearGradient({0, 8}, {0, 30}, {{0, rgb(0x0A1830, glass ? 0.1f : 0.5f)}, {1, rgb(0x0A1830, 0)}});
      pen_.rect(corner, size).fill();
    }
    if (strip == Strip::Windows) pen_.color(wall(0xFFFFFF)).rect({10, 50}, {44, 4}).rect({31, 14}, {2, 36}).fill();
    if (strip == Strip::Balconies) {
      // The parapet hides the lower part of the pane, which ends at 48, and a shadow fills the
      // rest of the cell below it.
      patch(wall(0xFFFFFF), {0, 40}, {kBay, 16});
      patch(rgb(0x102040, 0.3f), {0, 56}, {kBay, 8});
    }
  }

  void houseBay(bool timber) {
    pen_.color(wall(timber ? 0xA8683C : 0xFAF4E8)).paint();
    if (timber) {
      for (float y = 0; y < kBay; y += 8) patch(rgb(0x40200C, 0.45f), {0, y}, {kBay, 1.5f});
    }
    // The patches go from back to front. The shutters span x = 10 to 54 and the white frame 18 to
    // 46, which leaves 8 pixels of shutter on either side, and the pane then leaves a 2 pixel
    // frame at its sides.
    patch(timber ? rgb(0xB82C2C) : dice_.color({0x2C7C5C, 0x3868A8, 0xA84830}), {10, 16}, {44, 30});
    patch(wall(0xFFFFFF), {18, 14}, {28, 34});
    patch(timber ? blend(0xFFC860, 0xFFE8A8, dice_()) : blend(0x2C5680, 0x6CA0C8, dice_()), {20, 16}, {24, 30});
    pen_.color(wall(0xFFFFFF)).rect({31, 16}, {2, 30}).rect({20, 29}, {24, 2}).fill();
    patch(timber ? rgb(0xFFFFFF) : dice_.color({0xE8486C, 0xF0A020, 0x58A840}), {16, 46}, {32, 5});
  }

  void shop(int index) {
    static constexpr std::array kNames{"DINER", "SURF",  "CAFE",   "CLUB",  "PIZZA",  "GYM",    "HOTEL", "TACOS",
                                       "SUSHI", "BOOKS", "GELATO", "MUSIC", "BAKERY", "ARCADE", "TYRES", "JUICE"};
    static constexpr std::array kTrims{0xFF5A5A, 0x18B8B0, 0xFFA018, 0xFF4FB0, 0x48B848, 0x3C84F0, 0x9858E8};
    const Color trim = rgb(kTrims[index % kTrims.size()]);
    pen_.color(wall(0xF0E6D8)).paint();
    const Color lit = dice_.color({0xFFD890, 0xFFC070, 0xFFF0C8, 0x90E0FF});
    pen_.linearGradient({0, 55}, {0, 122}, {{0, night_ ? lit : rgb(0x1C3048)}, {1, rgb(night_ ? 0xE08850 : 0x5088A8)}});
    pen_.rect({10, 55}, {108, 67}).fill();
    pen_.color(wall(0xFFFFFF)).rect({dice_(36, 54), 55}, {3, 67}).rect({dice_(76, 92), 55}, {3, 67}).fill();
    for (int stripe = 0; stripe < 8; ++stripe) {
      // Odd stripes are white, except on shops whose index is a multiple of 3, whose awning is all
      // in the trim colour.
      const Color cloth = stripe % 2 && index % 3 ? Color(1) : trim;
      pen_.color(night_ ? cloth * vec4(0.45f, 0.45f, 0.75f, 1) : cloth)
          .rect({6 + 14.5f * float(stripe), 44}, {14.5f, 20}, 2)
          .fill();
    }
    patch(night_ ? rgb(0x140C28) : trim, {12, 8}, {104, 30});
    pen_.text(kNames[index], {kShop / 2, 32}, 25, Font::Heading, 0.5f);
    // strokeKeep leaves the text as the current path, so the white fill that follows covers the
    // inner half of the outline and leaves a coloured rim.
    if (night_) pen_.color(trim).strokeKeep(4);
    pen_.color(Color(1)).fill();
  }

  void hedge() {
    constexpr int kLeaves = 700;
    pen_.color(rgb(0x1E6030)).paint();
    for (int i = 0; i < kLeaves; ++i) {
      const vec2 place(dice_(0, kShop), dice_(0, kShop));
      const float clump = noise(place / 32.f + dice_(0, 0.3f), 4);
      // Leaves painted later may be lighter, as the random part grows with i, so bright ones lie
      // over dark ones. Flowers wait for the second half, or leaves would bury them, and gather
      // where the noise is high.
      const bool flower = clump > 0.62f && i > kLeaves / 2 && i % 2;
      pen_.color(flower ? blend(0xE83C8C, 0xFFA0C8, dice_())
                        : blend(0x236E30, 0x8CCC48, dice_() * float(i) / kLeaves + clump - 0.3f));
      pen_.circle(place, flower ? 2.4f : 3.6f).fill();
    }
  }

  void crowd() {
    pen_.color(rgb(0x38425C)).paint();
    for (float y = 0; y < kShop; y += 16) {
      // The bench goes down before its row, so that the bodies overlap it. Each row is 16 pixels
      // high and has 16 seats, of which about one in eight stays empty.
      patch(rgb(0x8C98B0), {0, y + 13}, {kShop, 3});
      for (float x = 4; x < kShop; x += 8) {
        if (dice_.chance(0.12f)) continue;
        const vec2 seat(x + dice_(-1, 1), y + dice_(0, 2));
        pen_.color(dice_.color({0xE83030, 0xFFFFFF, 0xFFC629, 0x2878E8, 0x22D8FF, 0xFF7A1A}))
            .rect(seat + vec2(-3, 6), {6, 8}, 2)
            .fill();
        pen_.color(blend(0xF4CCA8, 0x7C4C30, dice_())).circle(seat + vec2(0, 3.5f), 2.3f).fill();
      }
    }
  }

  void direction(int index) {
    static constexpr std::array kPlaces{"NORTH", "CENTRE", "AIRPORT", "LAKESIDE"};
    pen_.color(rgb(index == 2 ? 0x1C5CC0 : 0x0C8A64)).paint().color(Color(1));
    pen_.rect({6, 6}, kBoard - 12.f, 8).stroke(5).text(kPlaces[index], {128, 56}, 44, Font::Label, 0.5f).fill();
    pen_.polygon({{120, 68}, {136, 68}, {136, 90}, {154, 90}, {128, 114}, {102, 90}, {120, 90}}).fill();
  }

  void poster(int index) {
    struct Poster {
      const char* brand;
      const char* slogan;
      uint32_t from;
      uint32_t to;
    };
    static constexpr std::array<Poster, kAdverts> kPosters{{{"FIZZO", "ICE COLD POP", 0xFF3355, 0xFF8A1A},
                                                            {"GRIPMAX", "HOLD THE LINE", 0x14203C, 0x2858C8},
                                                            {"KOVA", "RACING OIL", 0x0C9C5C, 0x88D018},
                                                            {"WAVE 88", "ALL NIGHT RADIO", 0x7828E0, 0xFF3CB4},
                                                            {"MOTEL", "NEXT EXIT", 0x0898C8, 0x20D8C0},
                                                            {"JOLTIX", "FULL CHARGE", 0xFF7A1A, 0xFFC020},
                                                            {"NOODLE", "OPEN LATE", 0xC81040, 0x701890},
                                                            {"SKYHOP", "FLY FOR LESS", 0x1460E0, 0x22C8FF}}};
    const Poster& poster = kPosters[index];
    pen_.linearGradient({0, 0}, kBoard, {{0, rgb(poster.from)}, {1, rgb(poster.to)}}).paint();
    pen_.color(rgb(0xFFFFFF, 0.16f)).rect({150, 0}, {36, 128}, 0, 50).rect({198, 0}, {14, 128}, 0, 50).fill();
    pen_.color(Color(1)).text(poster.brand, {128, 70}, 52, Font::Heading, 0.5f);
    pen_.text(poster.slogan, {128, 104}, 22, Font::Label, 0.5f).fill();
  }

  bool night_;
  Painter pen_{kSize};
  Dice dice_{21};
};

}  // namespace

// The top and bottom are drawn in by a pixel against bleeding from the strips above and below:
// Windows runs from 1/2048 to 255/2048. The sides need no margin, because a strip continues across
// them.
StripLayout layoutOf(Strip strip) {
  const Rows rows = kStrips[size_t(strip)];
  return {rows.bays, rows.floors, (rows.top + 1) / kSize.y, (rows.top + rows.height - 1) / kSize.y};
}

Rect directionSign(int index) { return board(index); }
// Adverts follow the direction signs, so advert(0) is board 4, the first of the second row.
Rect advert(int index) { return board(kDirectionSigns + index); }

// Repeat is needed because a wall may start at any bay and run past the picture's right side.
Texture paintAtlas(bool night) { return {AtlasPainter(night).paint(), Texture::Wrap::Repeat, true}; }

}  // namespace cc::scenery
