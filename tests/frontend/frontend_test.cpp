// The front end drawn offscreen into PNGs, and a real window under Xvfb taking a mouse click.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/draw.h"
#include "frontend/window.h"
#include "host/game_host.h"
#include "platform/charts/chart_view.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "tests/support/harness.h"
#include "tests/support/processes.h"

// libdbus, which SDL's X11 driver starts, keeps a buffer until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

using engine::Color;
using engine::Rect;

// The game booted as usual, plus a scene of the test's own, drawn above anything else.
class TestGame {
 public:
  // Boots the host, registers the scene and plays it in, so the test can draw or click as soon as
  // this returns. `build` is copied into the registered function, but whatever it captures by
  // reference must outlive the scene's loading, or the game itself if a listener keeps it.
  TestGame(std::function<void(engine::GameObject& canvas)> build, bool headless = true) {
    host::HostConfig config;
    config.saveDir = temp_.Path().string();
    config.dataDir = std::string(GM_SOURCE_DIR) + "/data";
    config.offline = true;
    config.seed = 1;
    config.headless = headless;
    config.logToFile = false;
    host_ = std::make_unique<host::GameHost>(config);
    host_->Boot();
    host_->Engine().Scenes().Register("FrontendTest", [build](engine::Scene& scene) {
      engine::GameObject& root = scene.CreateGameObject("TestCanvas", true);
      auto& canvas = root.AddComponent<ui::Canvas>();
      canvas.scaleMode = ui::CanvasScaleMode::ConstantPixelSize;  // canvas units are pixels
      canvas.sortingOrder = 1000;
      build(root);
    });
    host_->Engine().Scenes().LoadSceneAsync("FrontendTest");
    // The load is asynchronous: frames have to be played for the scene to be there when the
    // constructor returns.
    host_->PlayFrames(2);
  }
  host::GameHost& Host() { return *host_; }

 private:
  // Declared before host_ so that the save folder is removed only after the host is gone.
  testsupport::TempDir temp_;
  std::unique_ptr<host::GameHost> host_;
};

// A child of parent laid out at a rect given in the parent's pixels from its lower-left corner.
engine::GameObject& Box(engine::GameObject& parent, const char* name, Rect r) {
  engine::GameObject& g = parent.CreateChild(name);
  // Positions add up through nesting: {50, 50, 150, 150} inside a parent placed at {20, 20} covers
  // 70 to 220 on both axes of the canvas.
  g.rectTransform()->Place({0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
  return g;
}

ui::Image& ImageBox(engine::GameObject& parent, const char* name, Rect r, Color c) {
  auto& image = Box(parent, name, r).AddComponent<ui::Image>();
  image.SetColor(c);
  return image;
}

// Pixels are four bytes each, in rows from the top of the picture down.
struct Png {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // The pixel around an engine point (y up).
  Color At(engine::Vector2 p) const {
    // Rows count from the top while engine points count from the bottom: at height 320, y = 50
    // reads row 269. The point must lie inside the picture, as nothing here checks it; y = 320
    // would give row -1.
    const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
    const unsigned char* px = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Color::FromRgba8(px[0], px[1], px[2], px[3]);
  }
};

// Asking stb for 4 channels gives RGBA whatever the file holds, which the indexing in At relies
// on. A file that cannot be read or decoded gives nullopt; otherwise the pixels are copied and
// stb's buffer is freed here.
std::optional<Png> ReadPng(const std::string& path) {
  Png png;
  int channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
  if (!data) return std::nullopt;
  png.rgba.assign(data, data + static_cast<size_t>(png.width) * png.height * 4);
  stbi_image_free(data);
  return png;
}

// Allows three 8-bit steps in each colour channel, so 130 passes for 128 and 132 does not. Alpha
// is not compared.
bool Near(Color a, Color b) {
  const float tolerance = 3.0f / 255.0f;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Color c) {
  return "(" + std::to_string(std::lround(c.r * 255)) + ", " + std::to_string(std::lround(c.g * 255)) + ", " +
         std::to_string(std::lround(c.b * 255)) + ")";
}

// The probes below are written for this size: a smaller picture could put some of them outside it,
// where At must not read.
constexpr int kWidth = 240, kHeight = 320;
// The four test colours differ by far more than the tolerance of Near, so a probe cannot take one
// for another.
constexpr Color kBase = Color::FromRgba8(128, 128, 128);
constexpr Color kRed = Color::FromRgba8(220, 30, 40);
constexpr Color kGreen = Color::FromRgba8(20, 200, 60);
constexpr Color kBlue = Color::FromRgba8(30, 60, 230);

// The point is in canvas pixels, y up. Keep it well inside a shape, since blended edge pixels
// match neither colour.
struct Probe {
  engine::Vector2 at;
  Color expected;
};

struct ScreenshotCase {
  const char* name;
  std::function<void(engine::GameObject& canvas)> build;
  std::vector<Probe> probes;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const ScreenshotCase& c, std::ostream* os) { *os << c.name; }

class ScreenshotTest : public testing::TestWithParam<ScreenshotCase> {};

TEST_P(ScreenshotTest, PixelsShowTheUi) {
  const ScreenshotCase& c = GetParam();
  TestGame game([&](engine::GameObject& canvas) {
    // Built first, so it lies under what the case adds and covers the booted game: a probe where
    // the case draws nothing must read kBase.
    ImageBox(canvas, "Base", {0, 0, kWidth, kHeight}, kBase);
    c.build(canvas);
  });
  testsupport::TempDir out;
  const std::string path = out / "shot.png";
  std::string error;
  ASSERT_TRUE(frontend::RenderScreenshot(game.Host(), path, kWidth, kHeight, error)) << error;
  const std::optional<Png> png = ReadPng(path);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, kWidth);
  EXPECT_EQ(png->height, kHeight);
  for (const Probe& p : c.probes)
    EXPECT_TRUE(Near(png->At(p.at), p.expected))
        << "at (" << p.at.x << ", " << p.at.y << "): " << Describe(png->At(p.at)) << ", expected "
        << Describe(p.expected);
}

// The last argument names each test after its case, so the names must be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Frontend, ScreenshotTest,
    testing::Values(
        ScreenshotCase{"TwoImages",
                       [](engine::GameObject& canvas) {
                         // Red covers x 20 to 80 and y 30 to 70, blue x 140 to 220 and y 220 to
                         // 280, so the third probe at (120, 150) is in neither.
                         ImageBox(canvas, "Red", {20, 30, 60, 40}, kRed);
                         ImageBox(canvas, "Blue", {140, 220, 80, 60}, kBlue);
                       },
                       {{{50, 50}, kRed}, {{180, 250}, kBlue}, {{120, 150}, kBase}}},
        ScreenshotCase{"LaterSiblingCovers",
                       [](engine::GameObject& canvas) {
                         // The squares span 20 to 140 and 60 to 180. (100, 100) lies in both and
                         // shows the later one; (40, 40) and (160, 160) lie in one each.
                         ImageBox(canvas, "Under", {20, 20, 120, 120}, kRed);
                         ImageBox(canvas, "Over", {60, 60, 120, 120}, kGreen);
                       },
                       {{{100, 100}, kGreen}, {{40, 40}, kRed}, {{160, 160}, kGreen}}},
        ScreenshotCase{"HigherSortingOrderDrawsOnTopThoughBuiltFirst",
                       [](engine::GameObject& canvas) {
                         engine::GameObject& top = Box(canvas, "TopCanvas", {0, 0, kWidth, kHeight});
                         auto& topCanvas = top.AddComponent<ui::Canvas>();
                         topCanvas.overrideSorting = true;
                         // Has to exceed the 1000 that TestGame gives the outer canvas. By sibling
                         // order alone the red image, built later, would cover the blue one.
                         topCanvas.sortingOrder = 2000;
                         ImageBox(top, "Top", {40, 40, 100, 100}, kBlue);
                         ImageBox(canvas, "Bottom", {40, 40, 100, 100}, kRed);
                       },
                       {{{90, 90}, kBlue}}},
        ScreenshotCase{"MaskClipsChildren",
                       [](engine::GameObject& canvas) {
                         engine::GameObject& viewport = Box(canvas, "Viewport", {20, 20, 100, 100});
                         viewport.AddComponent<ui::RectMask2D>();
                         // The content spans 70 to 220 on the canvas and the viewport ends at 120:
                         // (95, 95) is inside both, (160, 160) only in the part cut off.
                         ImageBox(viewport, "Content", {50, 50, 150, 150}, kGreen);
                       },
                       {{{95, 95}, kGreen}, {{160, 160}, kBase}}},
        ScreenshotCase{"TransparentGroupHidesItsSubtree",
                       [](engine::GameObject& canvas) {
                         engine::GameObject& panel = Box(canvas, "Panel", {0, 0, 200, 200});
                         // Set on the parent only: the child's own colour stays opaque, so the
                         // base showing at (70, 70) proves that the group's alpha reaches down the
                         // tree.
                         panel.AddComponent<ui::CanvasGroup>().alpha = 0;
                         ImageBox(panel, "Hidden", {20, 20, 100, 100}, kRed);
                       },
                       {{{70, 70}, kBase}}},
        ScreenshotCase{"HorizontalFillShowsItsShare",
                       [](engine::GameObject& canvas) {
                         ui::Image& bar = ImageBox(canvas, "Bar", {20, 100, 200, 40}, kBlue);
                         bar.type = ui::ImageType::Filled;
                         // Half of the 200 pixels starting at x = 20 ends at x = 120, so the probe
                         // at 60 is filled and the one at 180 is not. The case leaves direction
                         // and origin at their defaults.
                         bar.SetFillAmount(0.5f);
                       },
                       {{{60, 120}, kBlue}, {{180, 120}, kBase}}},
        ScreenshotCase{"RadialFillFromTheTopClockwise",
                       [](engine::GameObject& canvas) {
                         ui::Image& dial = ImageBox(canvas, "Dial", {20, 100, 200, 200}, kGreen);
                         dial.type = ui::ImageType::Filled;
                         dial.fillMethod = ui::FillMethod::Radial360;
                         // The dial's centre is (120, 200). A quarter turn clockwise from the top
                         // covers the points right of and above it, such as (170, 250).
                         dial.fillOrigin = 2;
                         dial.SetFillAmount(0.25f);
                       },
                       // The top-right quarter is filled; the others are not.
                       {{{170, 250}, kGreen}, {{70, 250}, kBase}, {{170, 150}, kBase}}},
        ScreenshotCase{"RingChartSegmentsClockwiseFromTwelve",
                       [](engine::GameObject& canvas) {
                         auto& ring = Box(canvas, "Ring", {20, 60, 200, 200})
                                          .AddComponent<charts::ChartView>()
                                          .Show<charts::RingChart>();
                         // The box is centred on (120, 160) with a half width of 100, so the hole
                         // reaches out to about 50. The side probes sit 75 from the centre, in the
                         // middle of the band. Equal values give each segment half the turn.
                         ring.SetInnerRadiusRatio(0.5f);
                         ring.AddSegment({"first", 1, kRed});
                         ring.AddSegment({"second", 1, kBlue});
                       },
                       // The first half runs down the right side; the hole shows what is below.
                       {{{195, 160}, kRed}, {{45, 160}, kBlue}, {{120, 160}, kBase}}}),
    [](const testing::TestParamInfo<ScreenshotCase>& info) { return std::string(info.param.name); });

TEST(ScreenshotText, DrawsGlyphsInsideTheTextRect) {
  const Rect rect{20, 200, 200, 60};
  TestGame game([&](engine::GameObject& canvas) {
    // White text on black makes brightness alone tell glyph from background, which is why the
    // count below reads just the red channel.
    ImageBox(canvas, "Base", {0, 0, kWidth, kHeight}, Color::Black());
    auto& text = Box(canvas, "Label", rect).AddComponent<ui::Text>();
    text.SetText("Gold 42");
    text.fontSize = 32;
    text.SetColor(Color::White());
  });
  testsupport::TempDir out;
  std::string error;
  ASSERT_TRUE(frontend::RenderScreenshot(game.Host(), out / "text.png", kWidth, kHeight, error)) << error;
  const std::optional<Png> png = ReadPng(out / "text.png");
  ASSERT_TRUE(png);
  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // The pixel's centre: the half keeps the point off the rect's border, and At cuts it back to
      // the same x and y.
      const engine::Vector2 p{x + 0.5f, y + 0.5f};
      if (png->At(p).r < 0.7f) continue;
      (rect.Contains(p) ? inside : outside)++;
    }
  // The count must lie between 100 and 200 * 60 / 4 = 3000: enough to show that something was
  // drawn, too few for solid boxes.
  EXPECT_GT(inside, 100);
  // Glyphs, not the boxes they sit in: a letter covers well under half of its box.
  EXPECT_LT(inside, static_cast<int>(rect.width * rect.height / 4)) << inside;
  EXPECT_EQ(outside, 0);
}

TEST(ScreenshotErrors, ReportsAFileThatCannotBeWritten) {
  TestGame game([](engine::GameObject&) {});
  std::string error;
  EXPECT_FALSE(frontend::RenderScreenshot(game.Host(), "/nonexistent-folder/shot.png", 100, 100, error));
  // The message has to name the path, so that the user can tell which file failed.
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

// ---- The window under Xvfb ------------------------------------------------------------------

// Clicks like a player would: pushes an SDL mouse press and release at the target's centre
// in the window's second frame.
class SyntheticClick : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  void Update() override {
    // The order of the tests matters: until SDL's video is up the first one returns before the
    // counter moves, so the frames TestGame plays without a window do not count. As the counter
    // equals 2 once, there is one click however long the window runs.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || ++windowFrames_ != 2) return;
    // SDL counts y from the top. The button's centre is (180, 340), so on a screen 1000 pixels
    // high the event goes to y = 660.
    const engine::Vector2 at = frontend::FlipY(target->rectTransform()->WorldRect().Center(),
                                               static_cast<float>(engine::Screen::height()));
    // A click takes both halves at the same spot. SDL_PushEvent copies the event into the queue,
    // so the local one may go out of scope.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
      SDL_PushEvent(&e);
    }
  }

 private:
  int windowFrames_ = 0;
};

TEST(Window, MouseClickReachesAButton) {
  // Declared first, so that the X server outlives the game that opens a window on it.
  testsupport::Xvfb x;
  if (x.Display().empty()) GTEST_SKIP() << "Xvfb could not be started";
  testsupport::ScopedEnv display("DISPLAY", x.Display());
  // Set before RunWindow, because SDL reads the variable when its video starts; without it SDL
  // could choose another driver than the one under test.
  testsupport::ScopedEnv driver("SDL_VIDEODRIVER", "x11");
  // Xvfb has no GPU: "accelerated" would be Mesa's software rasteriser, whose JIT threads and
  // leaks swamp the sanitizer run. SDL's own software renderer takes the same code path here.
  testsupport::ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
  // The software renderer draws into the window's surface, which SDL may still present through an
  // accelerated texture. Turning that off keeps OpenGL out of this path too.
  testsupport::ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");

  // Declared before the game, as the button's listener holds a reference to it.
  int clicks = 0;
  TestGame game(
      [&](engine::GameObject& canvas) {
        // The button's click comes through the event system, so the scene brings one of its own.
        canvas.CreateChild("EventSystem", false).AddComponent<ui::EventSystem>();
        engine::GameObject& button = Box(canvas, "Button", {100, 300, 160, 80});
        button.AddComponent<ui::Image>().SetColor(kBlue);
        button.AddComponent<ui::Button>().onClick.AddListener([&] { ++clicks; });
        canvas.AddComponent<SyntheticClick>().target = &button;
      },
      /*headless=*/false);
  frontend::WindowOptions options;
  // Ends the window loop by itself. The click goes out in the second frame, which leaves the
  // others for it to arrive.
  options.frames = 10;
  options.fast = true;
  EXPECT_EQ(frontend::RunWindow(game.Host(), options), 0);
  // Exactly one: the click was neither lost nor delivered twice.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
