/*
 * Checks the renderer by drawing small scenes off screen and reading back pixels, draw calls or
 * errors. The fixture opens a small renderer with a camera, show puts a mesh in front of it, and
 * seenAt captures a new picture on each call, so a change to the scene shows in the next reading.
 * Plain unlit colours allow exact comparison. The warm-up tests call drawNow themselves, since
 * they are about the frames before the first picture.
 */
#include "platform/render/renderer.h"

#include <thread>

#include "content/models/mesh_builder.h"
#include "platform/render/later_materials.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "support/engine_test.h"

namespace cc {
namespace {

const ivec2 kSize{160, 90};
const ivec2 kMiddle = kSize / 2;
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kBlack{0, 0, 0, 1};

Color pixel(const Bitmap& picture, ivec2 at) {
  const uint8_t* bytes = &picture.pixels[(at.y * picture.size.x + at.x) * 4];
  return Color(bytes[0], bytes[1], bytes[2], bytes[3]) / 255.f;
}

// A square that faces a camera looking along +z.
MeshPtr card(Color color) {
  // The corners run clockwise as the camera sees them, which makes this side the front. In the
  // opposite order the card would be culled.
  return MeshBuilder().paint(color).quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, -kForward).build();
}

// Paints one triangle that reaches twice the overlay's width and height and so covers all of it.
// The vertices are white when a material is set, so as not to tint its result.
struct FlatOverlay : System {
  Overlay::Batch batch;

  void paint(Overlay& overlay) override {
    for (const vec2 corner : {vec2(0, 0), vec2(2, 0), vec2(0, 2)}) {
      overlay.vertices.push_back({corner * overlay.size, vec2(0), batch.material ? Color(1) : kBlue});
    }
    // The batch is copied on each paint, so a test can alter it between two captures.
    overlay.batches.push_back(batch);
  }
};

class RendererTest : public EngineTest {
 protected:
  // A test that relaunches the engine has to call openStudio again, as renderer and camera belong
  // to the old one.
  RendererTest() { openStudio(); }

  void openStudio() {
    renderer = &engine().install<Renderer>(WindowOptions{.size = kSize, .offscreen = true});
    camera = newObject("Camera")->add<Camera>();
  }

  static Ref<MeshRenderer> show(MeshPtr mesh, vec3 position, Material material = {"unlit"}) {
    const auto shown = addMesh({}, "Shape", std::move(mesh), std::make_shared<Material>(material));
    shown->object()->setPosition(position);
    return shown;
  }

  Color seenAt(ivec2 at = kMiddle) { return pixel(renderer->capture(), at); }

  Renderer* renderer;
  Ref<Camera> camera;
};

TEST_F(RendererTest, RightIsRightAndUpIsUpAndBacksAreHidden) {
  const auto shape = show(card(kRed), {4, 2, 10});
  const vec3 viewport = camera->worldToViewport({4, 2, 10});
  EXPECT_GT(std::min(viewport.x, viewport.y), 0.7f);
  // The viewport counts y upwards but the rows of a picture run downwards.
  const ivec2 at(vec2(viewport.x, 1 - viewport.y) * vec2(kSize));
  EXPECT_EQ(seenAt(at), kRed);

  // Mirroring reverses the order of the corners, yet the front has to stay visible. The half turn
  // further down shows the real back.
  shape->object()->setLocalScale({-1, 1, 1});
  EXPECT_EQ(seenAt(at), kRed);
  shape->object()->setEulerAngles({0, 180, 0});
  EXPECT_EQ(seenAt(at), kBlack);
}

TEST_F(RendererTest, APictureFiftyKilometresOutEqualsTheOneAtTheStart) {
  const auto rig = camera->object();
  rig->setEulerAngles({3, 7, 0});
  const auto ball = show(MeshBuilder().sphere(vec3(0), vec3(0.05f)).build(), {0.03f, 0, 0.4013f}, {"shiny"});
  // As a child of the rig the ball keeps its place before the camera, so both pictures must match
  // byte for byte.
  ball->object()->setParent(rig);
  const Bitmap atStart = renderer->capture();
  // Floats near 50000 are about 0.004 apart, so the 0.0017 survives only in double precision.
  rig->setPrecisePosition({0, 0, 50000.0017});
  EXPECT_EQ(renderer->capture().pixels, atStart.pixels);
}

TEST_F(RendererTest, DrawsOnlyWhatIsInViewAndSaysSoWithoutDrawing) {
  const auto air = newObject("Air")->add<Atmosphere>();
  const auto shape = show(card(kRed), {});
  // The card reaches 1 to either side. At x = 9 its edge is still in view and at x = 10 no longer.
  // The last two cases share a position, where the bend of the world alone brings the card into
  // view.
  const struct {
    vec3 position;
    float bend;
    bool visible;
  } cases[] = {{{0, 0, 10}, 0, true},         {{0, 0, -10}, 0, false}, {{9, 0, 10}, 0, true},
               {{10, 0, 10}, 0, false},       {{0, 0, 260}, 0, false}, {{-180, 0, 200}, 0, false},
               {{-180, 0, 200}, 0.001f, true}};
  for (const auto& [position, bend, visible] : cases) {
    shape->object()->setPosition(position);
    air->bend = bend;
    EXPECT_EQ(shape->isVisible(), visible) << position.x << ' ' << position.z;
    EXPECT_EQ(renderer->drawNow().drawCalls, int(visible));
  }
  // Takes the shape's layer out of the mask. The last case left the shape visible, so the mask
  // alone hides it now.
  camera->cullingMask = ~1u;
  EXPECT_FALSE(shape->isVisible());
  EXPECT_EQ(renderer->drawNow().drawCalls, 0);
}

TEST_F(RendererTest, ASlicedWarmUpShowsNothingUntilWarmAndKeepsWhatItRehearsesAlive) {
  show(card(kRed), {0, 0, 10});
  for (int i = 0; i < 40; ++i) {
    const char* const shaders[] = {"unlit", "lit", "shiny"};
    // These shapes stand behind the camera and give the warm-up shaders and blends to rehearse
    // without reaching the picture. Every second one is destroyed, so the scene drops meshes and
    // materials that the warm-up may still be using.
    const auto hidden = show(card(kBlue), {0, 0, -10}, Material{shaders[i % 3], Blend(i % 3)});
    if (i % 2) destroy(hidden->object());
  }
  int frames = 1;
  // No draw calls means that the renderer is still warming up. The limit of 100 frames turns an
  // endless warm-up into a failure.
  while (renderer->drawNow(Renderer::WarmUp::InSlices).drawCalls == 0) {
    EXPECT_FALSE(renderer->isWarm());
    // What the scene lets go of meanwhile must not be drawn from freed memory.
    runFrames();
    ASSERT_LT(++frames, 100);
  }
  EXPECT_TRUE(renderer->isWarm());
  EXPECT_EQ(seenAt(), kRed);
}

TEST_F(RendererTest, TheFirstPictureWaitsForTheWarmUpsChoresWhichTakeAFrameEachWhenTwoWouldOverrunASlice) {
  show(card(kRed), {0, 0, 10});
  constexpr int kChores = 3;
  // Longer than a slice, and longer than half of one.
  for (const int milliseconds : {60, 15}) {
    std::vector<int> done;
    for (int chore = 0; chore < kChores; ++chore) {
      // In the second round the renderer is already warm, and new chores must still be run before
      // the next picture.
      renderer->warmUpAlso([&done, chore, milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        done.push_back(chore);
      });
    }
    int frames = 1;
    runFrames();
    while (renderer->drawNow(Renderer::WarmUp::InSlices).drawCalls == 0) {
      EXPECT_FALSE(renderer->isWarm());
      // frames counts the draws so far, so this allows one chore for each of them on average. Two
      // chores of 15 milliseconds don't fit into a slice together.
      EXPECT_LE(std::ssize(done), frames) << milliseconds;
      runFrames();
      ASSERT_LT(++frames, 100);
    }
    EXPECT_EQ(done, std::vector<int>({0, 1, 2}));
    EXPECT_TRUE(renderer->isWarm());
    EXPECT_EQ(seenAt(), kRed);
  }
}

TEST_F(RendererTest, TheWarmUpCompilesTheShadersOfObjectsMadeLater) {
  show(card(kRed), {0, 0, 10});
  // An absent shader shows that the warm-up reached for it, as nothing in the scene draws with it yet.
  newObject("Spawner")->add<LaterMaterials>()->materials = {std::make_shared<Material>(Material{"absent"})};
  EXPECT_THROW(renderer->drawNow(), FatalError);
}

TEST_F(RendererTest, ChoosesDetailByDistanceAndBlendsBackToFront) {
  const auto shape = show(card(kRed), {0, 0, 10});
  // From 20 units on the blue card replaces the red one, and from 40 nothing is drawn. So 50 gives
  // black, 25 blue and 10 red.
  shape->farDetails = {{20, card(kBlue)}, {40, nullptr}};
  for (const auto& [distance, color] : {std::pair(50.f, kBlack), {25.f, kBlue}, {10.f, kRed}}) {
    shape->object()->setPosition({0, 0, distance});
    EXPECT_EQ(seenAt(), color);
  }
  const Material blended{"unlit", Blend::Alpha, Cull::Back, renderQueue::kTransparent};
  // The nearer card is made first. Drawn in the order of creation, the red one would cover it.
  show(card(kBlue), {0, 0, 4}, blended);
  show(card(kRed), {0, 0, 6}, blended);
  EXPECT_EQ(seenAt(), kBlue);
}

TEST_F(RendererTest, AMeshFollowsEditsAndOutlivesItsEngine) {
  MeshPtr mesh = card(kRed);
  show(mesh, {0, 0, 5});
  EXPECT_EQ(seenAt(), kRed);
  // The vertices are changed inside the mesh that the shape already shows, so the picture has to
  // follow without a new mesh being assigned.
  for (Vertex& vertex : mesh->vertices) vertex.color = kBlue;
  mesh->recalculateBounds();
  EXPECT_EQ(seenAt(), kBlue);

  relaunch();
  openStudio();
  // The mesh was already drawn by the old engine's renderer and now has to work with a new one.
  const auto shape = show(mesh, {0, 0, 5});
  EXPECT_EQ(seenAt(), kBlue);
  shape->mesh = card(kRed);
  // The shape has let go of the mesh by now, so the test's own reference is dropped on a thread
  // that doesn't draw.
  std::thread([&] { mesh.reset(); }).join();
  EXPECT_EQ(seenAt(), kRed);
}

TEST_F(RendererTest, EachQualityLevelScaleAndBlurChangesEdgesAndKeepsThePicture) {
  // The tilt gives the card slanted edges, where a change of smoothing shows.
  show(card(kRed), {0, 0, 5})->object()->setEulerAngles({0, 0, 20});
  show(card(kBlue), {5, 0, 8});
  const std::function<void()> changes[] = {[] {}, [] { screen::setQualityLevel(1); },
                                           [] { screen::setQualityLevel(2); }, [] { screen::setResolution(kSize / 2); },
                                           [&] { camera->object()->add<MotionBlur>(); }};
  Bitmap before;
  for (const auto& change : changes) {
    change();
    const Bitmap after = renderer->capture();
    EXPECT_EQ(pixel(after, kMiddle), kRed);
    // The changes add up, and each picture is compared with the one before it. The first has only
    // an empty bitmap to differ from.
    EXPECT_TRUE(after.pixels != std::exchange(before, after).pixels) << "change " << &change - changes;
  }
}

TEST_F(RendererTest, OnlyTheHighLevelCastsShadowsEvenFromOutOfView) {
  newObject("Air")->add<Atmosphere>()->sunDirection = {1, 0, -1};
  show(card(Color(1)), {0, 0, 10}, {"lit"});
  // From the card at (0, 0, 10) the blocker lies at (8, 0, -8), exactly along the sun's direction,
  // but beyond the edge of the view.
  const auto blocker = show(card(kRed), {8, 0, 2});
  blocker->castsShadow = true;
  const float sunlit = seenAt().r;
  screen::setQualityLevel(2);
  EXPECT_LT(seenAt().r, sunlit - 0.2f);
  // Three units up, the blocker leaves the line to the sun, and the full brightness has to return
  // exactly.
  blocker->object()->translate({0, 3, 0});
  EXPECT_EQ(seenAt().r, sunlit);
}

TEST_F(RendererTest, TheOverlayIsClippedAndCanBlurWhatLiesBehind) {
  show(card(kRed), {1, 0, 5});
  Overlay::Batch& batch = engine().system<FlatOverlay>().batch;
  // The triangle covers the whole overlay, so the clip alone keeps the blue to the top left
  // corner.
  batch = {.clip = {{0, 0}, {40, 20}}, .vertexCount = 3};
  EXPECT_EQ(seenAt({10, 10}), kBlue);
  EXPECT_EQ(seenAt({10, 80}), kBlack);

  // The card spans x from 0 to 2, so its left edge is in the middle of the picture and this pixel
  // lies just outside it. Red can get there only through the blur, and any value from 0.1 to 0.7
  // passes.
  const ivec2 besideTheEdge = kMiddle - ivec2(2, 0);
  EXPECT_EQ(seenAt(besideTheEdge), kBlack);
  batch.clip.max = kSize;
  batch.material = std::make_shared<Material>(Material{Overlay::kBackgroundBlur}.set("_Distortion", 1.25f));
  EXPECT_NEAR(seenAt(besideTheEdge).r, 0.4f, 0.3f);
}

TEST_F(RendererTest, APhotographIsClearAroundItsSubjectAndTheSameWhenTakenInBands) {
  // The card's lower edge is level with the camera, so the upper half of the photograph shows it
  // and row 22 must be transparent.
  show(card(kRed), {0, 1, 5});
  camera->background = Color(0);
  const Bitmap photo = renderer->photograph(camera, {32, 32});
  EXPECT_EQ(pixel(photo, {16, 10}), kRed);
  EXPECT_EQ(pixel(photo, {16, 22}), Color(0));

  constexpr int kBands = 3;
  for (int band = 0; band < kBands; ++band) {
    const std::optional<Bitmap> banded = renderer->photographBand(camera, {32, 32}, band, kBands);
    // The bands before the last return nothing, and the last one hands over the whole picture.
    ASSERT_EQ(banded.has_value(), band == kBands - 1);
    EXPECT_TRUE(!banded || banded->pixels == photo.pixels);
  }
}

TEST_F(RendererTest, AMissingOrMalformedShaderIsFatal) {
  const auto shape = show(card(kRed), {0, 0, 5});
  for (const char* shader : {"absent", "glossy"}) {
    // The same material is given another shader name, so the second one must be looked up anew
    // after the first has failed.
    shape->material->shader = shader;
    EXPECT_THROW(renderer->capture(), FatalError);
  }
}

}  // namespace
}  // namespace cc
