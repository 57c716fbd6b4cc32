/*
 * Lays widgets out on a canvas, paints them into an overlay and checks the triangles, rectangles
 * and text lines that result. Nothing is compared with stored pictures: shapes are judged by area
 * and centre of mass, texts by their laid out lines. Each call of the helpers paints or lays out
 * anew, so a change to a widget shows in the next call.
 */
#include "platform/render/renderer.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/image_drawing.h"
#include "platform/ui/text_layout.h"
#include "support/canvas_test.h"

namespace cc {
namespace {

class Drawing2D : public CanvasTest {
 protected:
  static Overlay painted() {
    Overlay overlay;
    engine().system<CanvasSystem>().paint(overlay);
    return overlay;
  }

  // The area of the painted triangles, and their centre of mass.
  static std::pair<float, vec2> coverage() {
    const std::vector<Overlay::Vertex> vertices = painted().vertices;
    float total = 0;
    vec2 moment{0};
    for (size_t i = 0; i < vertices.size(); i += 3) {
      const vec2 a = vertices[i].position, b = vertices[i + 1].position, c = vertices[i + 2].position;
      // Half the determinant of two sides, made positive so that the winding does not matter.
      // Triangles that overlap are counted twice.
      const float area = std::abs(glm::determinant(glm::mat2(b - a, c - a))) / 2;
      total += area;
      moment += (a + b + c) / 3.f * area;
    }
    // The lower bound avoids dividing by zero when nothing was painted.
    return {total, moment / std::max(total, 1.f)};
  }

  static TextLayout laidOut(const Widget& text) { return {*text.get<Text>(), text.get<RectTransform>()->rect()}; }
};

TEST_F(Drawing2D, TheCanvasFitsAnyWindowAndAnchorsKeepToItsEdges) {
  // The scale is the smaller of the two ratios to 1280 by 720. For 2340 by 1080 they are 1.83 and
  // 1.5, for 1024 by 768 they are 0.8 and 1.07.
  for (const auto& [window, scale] : {std::pair{ivec2(1280, 720), 1.f}, {{2340, 1080}, 1.5f}, {{1024, 768}, 0.8f}}) {
    relaunch();
    engine().install<Renderer>(WindowOptions{.size = window, .offscreen = true});
    // Offsets count y upwards while window points count it downwards, so +10 lifts the corner off
    // the bottom edge.
    Ui("Canvas").hotspot("corner", {100, 50}).at(anchor::kBottomRight, {-20, 10});
    const Rect rect = inspection::controls().at(0).rect;
    EXPECT_LT(glm::distance(rect.size(), vec2(100, 50) * scale), 0.01f);
    EXPECT_LT(glm::distance(rect.max, vec2(window) - vec2(20, 10) * scale), 0.01f);
  }
}

TEST_F(Drawing2D, RowsCloseUpOverHiddenChildrenAndNest) {
  const Widget column = ui.column(10);
  const Widget row = column.row(20);
  row.hotspot("a", {100, 60});
  row.hotspot("gone", {100, 60}).hidden();
  row.hotspot("b", {100, 60});
  column.hotspot("c", {100, 30});
  // Without the hidden child the row is 100 + 20 + 100 = 220 wide, which puts the centres at -60
  // and 60. The column is 60 + 10 + 30 = 100 high, with the row centred at -20 and "c" at 35.
  EXPECT_EQ(inspection::aimAt("a").point, kMiddle + vec2(-60, -20));
  EXPECT_EQ(inspection::aimAt("b").point, kMiddle + vec2(60, -20));
  EXPECT_EQ(inspection::aimAt("c").point, kMiddle + vec2(0, 35));
}

TEST_F(Drawing2D, FillsCoverTheirShareOnTheRightSide) {
  struct Case {
    Image::Fill fill;
    float amount, sweep;
    vec2 center;  // from the middle, y down
  };
  const Ref<Image> image = ui.image({}, 100);
  image->fillStartDegrees = 0;
  // A fifth from the left covers x from -50 to -30, centre -40. A quarter sweep starts at the top
  // and turns clockwise into the upper right, and a negative sweep turns the other way, so half of
  // it fills the left.
  for (const Case& test : {Case{Image::Fill::FromLeft, 0.2f, 0, {-40, 0}},
                           {Image::Fill::FromBottom, 0.5f, 0, {0, 25}},
                           {Image::Fill::Radial, 0.25f, 360, {25, -25}},
                           {Image::Fill::Radial, 0.5f, -360, {-25, 0}},
                           {Image::Fill::Radial, 1, 360, {0, 0}}}) {
    image->fill = test.fill;
    image->fillSweepDegrees = test.sweep;
    image->setFillAmount(test.amount);
    const auto [area, center] = coverage();
    EXPECT_NEAR(area, 100 * 100 * test.amount, 1);
    EXPECT_LT(glm::distance(center, kMiddle + test.center), 0.1f);
  }
}

TEST_F(Drawing2D, OnlyAPageThatCoversTheWindowHidesTheScene) {
  ui.label("Behind");
  const Screen page = ui.page("page");
  page.root->setActive(true);
  EXPECT_TRUE(painted().hidesScene);
  EXPECT_TRUE(inspection::texts().empty());
  // Uncovers a strip of the window at the left, so the scene has to be drawn again.
  page.body->setLocalPosition({300, 0, 0});
  EXPECT_FALSE(painted().hidesScene);
  page.body->setLocalPosition(vec3(0));
  // Still covers the window, but the scene shows through it.
  page.root.opacity(0.5f);
  EXPECT_FALSE(painted().hidesScene);
  EXPECT_EQ(painted().vertices.back().color.a, 0.5f);
}

TEST_F(Drawing2D, APicturePaintedAheadIsTakenAtItsSizeAndNotPaintedAgain) {
  int paints = 0;
  const Sprite sky = spriteOf({.key = "sky", .paint = [&](Painter&, vec2) { ++paints; }, .opaque = true});
  // Gives back a job, which is run here at once and paints at the size of the canvas. The
  // stretched image needs the same size and takes that result, while 300 by 200 needs a painting
  // of its own.
  paintingAhead(sky.drawing, Canvas::size())();
  ASSERT_EQ(paints, 1);
  const Ref<Image> image = ui.image(sky, vec2(0)).stretch();
  painted();
  EXPECT_EQ(paints, 1);
  image->object()->setActive(false);
  ui.image(sky, {300, 200});
  painted();
  EXPECT_EQ(paints, 2);
}

TEST_F(Drawing2D, TextStaysInsideItsRectangle) {
  const std::string words = "Come back tomorrow for an extraordinarily long reward";
  const TextLayout shrunk = laidOut(ui.label(words).width(200));
  EXPECT_EQ(shrunk.lines.size(), 1u);
  EXPECT_NEAR(shrunk.bounds().size().x, 200, 0.1f);

  const TextLayout wrapped = laidOut(ui.label(words).wrap({200, 50}));
  // The space at which a line breaks is dropped, not carried to the next line.
  EXPECT_TRUE(wrapped.lines.at(1).characters.front() != ' ');
  EXPECT_LE(wrapped.bounds().size().x, 200);
  EXPECT_LE(wrapped.bounds().size().y, 50);

  const Widget cut = ui.label(words + "\nOK").width(200);
  cut.get<Text>()->overflow = Text::Overflow::Cut;
  // Each line is cut by itself, so the short second line keeps its text without an ellipsis.
  EXPECT_EQ(laidOut(cut).lines.at(0).characters.back(), U'…');
  EXPECT_TRUE(laidOut(cut).lines.at(1).characters == U"OK");

  cut.get<Text>()->overflow = Text::Overflow::CutStart;
  const std::u32string kept = laidOut(cut).lines.at(0).characters;
  EXPECT_EQ(kept.front(), U'…');
  // Cutting from the start keeps the end of the text.
  EXPECT_TRUE(kept.ends_with(U" long reward"));
  EXPECT_LE(laidOut(cut).bounds().size().x, 200);
}

TEST_F(Drawing2D, AnyScriptAndAnySizeIsDrawn) {
  // Mixes scripts in both directions, an emoji, bytes that are not valid UTF-8 and something like
  // markup, at a huge size. The widgets below add a card larger than the canvas, an image smaller
  // than a pixel and a text without visible characters.
  ui.heading("Ж日本語 مرحبا 😀 \xFF\x80 <b>", 900).outline().shadow();
  ui.card({5000, 3000});
  ui.image(sprites::goldCoin(), 0.2f);
  ui.label("\n");
  EXPECT_FALSE(painted().vertices.empty());
}

}  // namespace
}  // namespace cc
