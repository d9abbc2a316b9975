/*
 * Builds small scenes on a fresh engine and checks object paths, sibling order, rectangle geometry
 * and link opening; a separate test maps locale names to languages. The fixture registers an empty
 * scene, loads it and plays one frame, so a test body starts with an active scene to add objects
 * to. The URL opener is set on Application, not on the fixture's engine, so the test that replaces
 * it clears it again.
 */
#include <gtest/gtest.h>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

using namespace engine;

namespace {

struct ObjectsFixture : ::testing::Test {
  ManualClock clock;
  // Declared after the clock so that it is destroyed first: the engine is given a pointer to that
  // clock.
  std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineConfig{.clock = &clock});
  Scene* scene = nullptr;
  void SetUp() override {
    engine->Scenes().Register("S", [](Scene&) {});
    engine->Scenes().LoadSceneAsync("S");
    engine->Frame(0);
    scene = engine->Scenes().GetActiveScene();
  }
};

TEST_F(ObjectsFixture, PathsFindAndSiblingOrder) {
  GameObject& canvas = scene->CreateGameObject("IncomeCanvas", true);
  GameObject& a = canvas.CreateChild("EarnArea");
  GameObject& b = canvas.CreateChild("Tip");
  EXPECT_EQ(scene->Find("IncomeCanvas/EarnArea"), &a);
  EXPECT_EQ(a.Path(), "IncomeCanvas/EarnArea");
  EXPECT_EQ(scene->Find("IncomeCanvas/Missing"), nullptr);
  b.SetSiblingIndex(0);
  EXPECT_EQ(canvas.GetChild(0), &b);
  b.transform().SetAsLastSibling();
  EXPECT_EQ(canvas.GetChild(1), &b);
  b.SetParent(&a);
  EXPECT_EQ(scene->Find("IncomeCanvas/EarnArea/Tip"), &b);
  a.SetParent(&b);  // a cycle is refused
  EXPECT_EQ(a.parent(), &canvas);
}

TEST_F(ObjectsFixture, RectTransformAnchorsPivotAndScreenPoints) {
  GameObject& root = scene->CreateGameObject("Canvas", true);
  RectTransform* canvas = root.rectTransform();
  canvas->Place({0, 0}, {540, 960}, {1080, 1920});  // centre of a 1080x1920 screen
  GameObject& child = root.CreateChild("Button");
  RectTransform* r = child.rectTransform();
  r->Place({1, 0}, {-100, 50}, {200, 100}, {0.5f, 0.5f});  // near the bottom-right corner
  const Rect w = r->WorldRect();
  // Anchor 1 of the 1080 width, moved by -100, puts the pivot at x 980; half the 200 width to its
  // left gives 880. In y, 0 + 50 - 50 gives 0, so the button covers 880 to 1080 by 0 to 100.
  EXPECT_FLOAT_EQ(w.x, 1080 - 100 - 100);
  EXPECT_FLOAT_EQ(w.y, 0);
  EXPECT_FLOAT_EQ(w.width, 200);
  EXPECT_TRUE(r->ContainsScreenPoint({970, 60}));
  EXPECT_FALSE(r->ContainsScreenPoint({500, 60}));
  Vector2 local;
  // Local points are measured from the pivot, here at (980, 50), not from a corner.
  ASSERT_TRUE(r->ScreenPointToLocalPointInRectangle({980, 50}, local));
  EXPECT_FLOAT_EQ(local.x, 0);
  EXPECT_FLOAT_EQ(local.y, 0);

  GameObject& fill = root.CreateChild("Fill");
  fill.rectTransform()->StretchToParent(10, 20, 30, 40);
  const Rect f = fill.rectTransform()->WorldRect();
  // The insets go left, right, bottom, top: the width loses 10 + 20 and the height 30 + 40.
  EXPECT_FLOAT_EQ(f.x, 10);
  EXPECT_FLOAT_EQ(f.width, 1080 - 30);
  EXPECT_FLOAT_EQ(f.y, 30);
  EXPECT_FLOAT_EQ(f.height, 1920 - 70);

  root.transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_FLOAT_EQ(r->WorldRect().width, 100);
  child.transform().SetPosition({100, 100, 0});
  EXPECT_FLOAT_EQ(child.transform().position().x, 100);
}

TEST_F(ObjectsFixture, UrlOpenerAcceptsOnlyKnownSchemes) {
  std::vector<std::string> opened;
  Application::SetUrlOpener([&](const std::string& u) { opened.push_back(u); });
  LogCapture logs;
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {{"https://example.org/privacy", true},
               {"http://example.org", true},
               {"mailto:support@example.org", true},
               {"market://details?id=com.example", true},
               {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},
               {"https://", false},
               {"https://x\n--version", false},
               {"", false}};
  for (const Case& c : cases) EXPECT_EQ(Application::OpenURL(c.url), c.ok) << c.url;
  // One call per accepted case: a refused link must not reach the opener.
  EXPECT_EQ(opened.size(), 4u);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Refused to open a link"));
  // The opener refers to the local vector, so it must not stay set after this test.
  Application::SetUrlOpener(nullptr);
}

TEST(Application, TheLanguageOfALocale) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {{"de_DE.UTF-8", "German"},   {"pt_BR", "Portuguese"},    {"pt_PT.UTF-8", "Portuguese"},
               {"es_MX", "Spanish"},        {"ja_JP.eucJP", "Japanese"}, {"EN_us", "English"},
               {"sr_RS@latin", "SerboCroatian"}, {"uk_UA.UTF-8", "Ukrainian"}, {"zh_CN", "Chinese"},
               {"xx_YY", "Unknown"},         {"C", "English"},           {"C.UTF-8", "English"},
               {"POSIX", "English"},         {"", "English"}};
  // Territory, encoding and letter case leave the language as it is; C, POSIX and an empty locale
  // count as English.
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

}  // namespace
