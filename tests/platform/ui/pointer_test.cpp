/*
 * Feeds presses, moves, releases and wheel steps to the EventSystem and checks which handlers
 * answer, how buttons are tinted and how a ScrollRect moves its content. The tests build their
 * canvases from the fixture's boxes, measured from the parent's lower-left corner, so with a
 * 1080×1920 screen the numbers read as pixels and y grows upwards. State kept between PointerDown,
 * PointerMove and PointerUp decides whether a gesture ends as a click, a drag or nothing.
 * ClickObject and TapObject aim at one object and report a refusal through a string. Group changes
 * and deferred destruction need an engine frame before their effect is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/ui/ui_fixture.h"

namespace uitest {
namespace {

struct PointerFixture : UiFixture {};

TEST_F(PointerFixture, ClickObjectReachesOnlyVisibleUncoveredInteractableButtons) {
  GameObject& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  ButtonBox(canvas, "Ok", {100, 100, 200, 100}, clicks);
  ButtonBox(canvas, "Hidden", {400, 100, 200, 100}, clicks).gameObject().SetActive(false);
  ButtonBox(canvas, "Disabled", {700, 100, 200, 100}, clicks).SetInteractable(false);
  GameObject& locked = Box(canvas, "Locked", {0, 250, 1080, 100});
  // The button inside stays interactable by its own setting; the group above is what must stop it.
  locked.AddComponent<CanvasGroup>().interactable = false;
  ButtonBox(locked, "InGroup", {100, 0, 200, 100}, clicks);
  ButtonBox(canvas, "Covered", {100, 400, 200, 100}, clicks);
  // Created after the covered button, so it lies on top. It spans y 350 to 650 and hides the
  // button at 400 to 500, but only touches the Locked box, which ends at 350, so that case keeps
  // its own reason.
  ImageBox(canvas, "Blocker", {0, 350, 1080, 300});
  Box(canvas, "Label", {100, 700, 200, 100}).AddComponent<Text>().SetText("hi");
  // The image is the button's only graphic. With raycasts off nothing of the button can be hit,
  // though it is in plain view.
  ButtonBox(canvas, "Ghost", {400, 700, 200, 100}, clicks).GetComponent<Image>()->raycastTarget = false;
  GameObject& faded = Box(canvas, "Faded", {0, 850, 1080, 100});
  faded.AddComponent<CanvasGroup>().alpha = 0;
  ButtonBox(faded, "Invisible", {100, 0, 200, 100}, clicks);
  GameObject& passThrough = Box(canvas, "PassThrough", {0, 1000, 1080, 100});
  passThrough.AddComponent<CanvasGroup>().blocksRaycasts = false;
  ButtonBox(passThrough, "Unreachable", {100, 0, 200, 100}, clicks);
  ButtonBox(canvas, "Offscreen", {2000, 100, 200, 100}, clicks);
  GameObject& parentButton = ButtonBox(canvas, "Parent", {100, 1200, 400, 200}, clicks).gameObject();
  // Spans 10 to 390 by 10 to 190 of a 400 by 200 button, so it lies over the button's centre and
  // takes the hit there.
  ImageBox(parentButton, "Icon", {10, 10, 380, 180});

  struct Case {
    // An empty `why` means the click must succeed; otherwise it is the exact refusal text.
    std::string path, why;
  };
  const std::vector<Case> cases = {
      {"Canvas/Ok", ""},
      {"Canvas/Parent", ""},  // the hit lands on the icon, the click on the button
      {"Canvas/Hidden", "hidden"},
      {"Canvas/Disabled", "not interactable"},
      {"Canvas/Locked/InGroup", "not interactable"},
      {"Canvas/Covered", "covered by Canvas/Blocker"},
      {"Canvas/Label", "no click handler"},
      {"Canvas/Parent/Icon", "no click handler"},
      {"Canvas/Ghost", "no raycast target"},
      {"Canvas/Faded/Invisible", "hidden (transparent)"},
      {"Canvas/PassThrough/Unreachable", "blocked by a CanvasGroup"},
      {"Canvas/Offscreen", "hidden (off screen)"},
  };
  for (const Case& c : cases) {
    GameObject* target = scene->Find(c.path);
    ASSERT_NE(target, nullptr) << c.path;
    // One counter serves all the buttons, so the difference also shows a click that reached the
    // wrong one.
    const int before = clicks;
    // Filled beforehand to prove that a success clears the string and does not leave an older
    // reason in it.
    std::string why = "stale";
    const bool ok = events->ClickObject(*target, why);
    EXPECT_EQ(ok, c.why.empty()) << c.path;
    EXPECT_EQ(why, c.why) << c.path;
    EXPECT_EQ(clicks - before, ok ? 1 : 0) << c.path;
  }
  // A plain tap at the covered button's centre reaches the blocker instead.
  events->TapAt(Centre(*scene->Find("Canvas/Covered")));
  // The two clicks are those on Ok and Parent; the tap on the blocker added none.
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerFixture, TapObjectNeedsAPressHandler) {
  // Handles the press and nothing else, which separates TapObject, content with a press handler,
  // from ClickObject, which asks for a click handler.
  struct Presser : Behaviour, IPointerDownHandler {
    int downs = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
  };
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& area = ImageBox(canvas, "EarnArea", {0, 0, 500, 500}).gameObject();
  Presser& p = area.AddComponent<Presser>();
  std::string why;
  EXPECT_TRUE(events->TapObject(area, why));
  EXPECT_EQ(p.downs, 1);
  EXPECT_FALSE(events->ClickObject(area, why));
  EXPECT_EQ(why, "no click handler");
  GameObject& plain = ImageBox(canvas, "Plain", {600, 0, 100, 100}).gameObject();
  EXPECT_FALSE(events->TapObject(plain, why));
  EXPECT_EQ(why, "no pointer handler");
}

TEST_F(PointerFixture, PressReleaseAndHoverDriveTheButtonsTint) {
  GameObject& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& b = ButtonBox(canvas, "B", {100, 100, 200, 200}, clicks);
  Image& img = *b.GetComponent<Image>();
  const Vector2 c = Centre(b.gameObject());
  // The button covers 100 to 300 both ways, so its centre is (200, 200) and the point (900, 900)
  // used below lies outside it.
  events->PointerMove(c);
  EXPECT_EQ(b.currentSelectionState(), SelectionState::Highlighted);
  EXPECT_TRUE(events->IsPointerOverGameObject());
  events->PointerDown(c);
  EXPECT_EQ(img.tint(), b.colors.pressedColor);
  events->PointerUp({900, 900});  // released elsewhere: no click, no hover
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(b.currentSelectionState(), SelectionState::Normal);
  EXPECT_FALSE(events->IsPointerOverGameObject());
  events->PointerDown(c);
  events->PointerDown({900, 900});  // the release of the first press was lost: it ends unclicked
  EXPECT_FALSE(b.isPointerDown());
  events->PointerUp({900, 900});
  EXPECT_EQ(clicks, 0);
  b.SetInteractable(false);
  // SetInteractable takes effect on the tint at once, without a frame.
  EXPECT_EQ(img.tint(), b.colors.disabledColor);
  // The tint's alpha counts towards the image's effective alpha, so the disabled button is drawn
  // at half strength.
  EXPECT_FLOAT_EQ(img.EffectiveAlpha(), 0.5f);
}

TEST_F(PointerFixture, TheTintFollowsTheCanvasGroupsAboveAsTheyChange) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& panel = Box(canvas, "Panel", {0, 0, 1080, 500});
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  GameObject& locked = Box(canvas, "Locked", {0, 600, 1080, 500});
  locked.AddComponent<CanvasGroup>().interactable = false;
  int clicks = 0;
  Button& b = ButtonBox(panel, "B", {100, 100, 200, 200}, clicks);
  const Image& img = *b.GetComponent<Image>();
  engine->Frame(0.016);
  struct Case {
    std::string what;
    std::function<void()> change;
    bool disabled;
  };
  // The cases build on each other, so their order matters. For example, the button's own group,
  // told to ignore its parents, hides the lock above; destroying that group exposes the lock again
  // and the button turns disabled with no change to the group above.
  const std::vector<Case> cases = {
      {"the group made not interactable", [&] { group.interactable = false; }, true},
      {"the group disabled", [&] { group.SetEnabled(false); }, false},
      {"the group enabled", [&] { group.SetEnabled(true); }, true},
      {"the group made interactable", [&] { group.interactable = true; }, false},
      {"a group added on it", [&] { b.gameObject().AddComponent<CanvasGroup>().interactable = false; }, true},
      {"its own group made interactable", [&] { b.GetComponent<CanvasGroup>()->interactable = true; }, false},
      {"the group above locked", [&] { group.interactable = false; }, true},
      {"its own group ignoring its parents", [&] { b.GetComponent<CanvasGroup>()->ignoreParentGroups = true; }, false},
      {"its own group destroyed", [&] { Destroy(b.GetComponent<CanvasGroup>()); }, true},
      {"the group above unlocked", [&] { group.interactable = true; }, false},
      {"moved under a locked group", [&] { b.gameObject().SetParent(&locked); }, true},
      {"moved back", [&] { b.gameObject().SetParent(&panel); }, false},
  };
  for (const Case& c : cases) {
    c.change();
    // The groups are changed by plain assignment, destruction or reparenting; the frame gives the
    // button its chance to notice, and completes a pending destroy.
    engine->Frame(0.016);
    EXPECT_EQ(img.tint(), c.disabled ? b.colors.disabledColor : b.colors.normalColor) << c.what;
    EXPECT_EQ(b.IsInteractable(), !c.disabled) << c.what;
  }
  b.gameObject().SetActive(false);  // a disabled control's graphic is left untinted
  // Locking the group while the button is inactive must not tint it: the image stays white after
  // the frame.
  group.interactable = false;
  engine->Frame(0.016);
  EXPECT_EQ(img.tint(), Color::White());
}

TEST_F(PointerFixture, AButtonInAScrollRectClicksOnATapAndScrollsOnADrag) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& view = ImageBox(canvas, "Scroll", {0, 0, 1080, 1000}).gameObject();
  view.AddComponent<RectMask2D>();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = view.CreateChild("Content");
  RectTransform& cr = *content.rectTransform();
  // Stretched along the top edge of the view with its pivot at the top, the content shows its top
  // at y 0, and a larger y moves it up.
  cr.anchorMin = {0, 1};
  cr.anchorMax = {1, 1};
  cr.pivot = {0.5f, 1};
  cr.sizeDelta = {0, 3000};
  scroll.content = &cr;
  scroll.horizontal = false;
  // Without inertia the content stays where the release leaves it, so positions can be compared
  // exactly.
  scroll.inertia = false;
  int clicks = 0;
  Button& b = ButtonBox(content, "Row", {0, 0, 0, 0}, clicks);
  // The anchor point is the content's top centre, 100 lower: (540, 1000 - 100) = (540, 900), where
  // the presses below land.
  b.rectTransform()->Place({0.5f, 1}, {0, -100}, {400, 100});
  std::vector<Vector2> changes;
  scroll.onValueChanged.AddListener([&](Vector2 n) { changes.push_back(n); });
  engine->Frame(0.016);
  // Drops whatever the first layout reported, so the list holds only changes caused by the
  // gestures.
  changes.clear();

  struct Case {
    std::vector<float> moves;  // finger heights above the press, in order
    int clicks;
    float contentY;
  };
  // Content travel counts from where the drag began, not from the press: 120 - 20 = 100.
  // Downwards, -220 + 20 would give -200, but the content already rests at its top and stays at 0.
  const std::vector<Case> cases = {
      {{}, 1, 0},
      {{5, 9}, 1, 0},            // within the drag threshold: still a tap
      {{20, 120}, 0, 100},       // the drag starts at 20 and follows the finger from there
      {{-20, -220}, 0, 0},       // clamped at the top
  };
  for (const Case& c : cases) {
    cr.anchoredPosition = {0, 0};
    const Vector2 start{540, 900};
    clicks = 0;
    events->PointerDown(start);
    Vector2 at = start;
    // Each height is measured from the press, not from the previous move. `at` keeps the last
    // point, so the release adds no movement of its own.
    for (float dy : c.moves) events->PointerMove(at = start + Vector2{0, dy});
    events->PointerUp(at);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FLOAT_EQ(cr.anchoredPosition.y, c.contentY);
    EXPECT_FALSE(b.isPointerDown());
  }
  EXPECT_FALSE(changes.empty());

  cr.anchoredPosition = {0, 100};
  // The content can travel 3000 - 1000 = 2000. At 100 it has covered 0.05 of that, and as 1 stands
  // for the top the position is 1 - 0.05 = 0.95.
  EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.95f, 1e-5);
  events->Scroll({540, 500}, {0, -1});  // wheel down: content moves up
  EXPECT_FLOAT_EQ(cr.anchoredPosition.y, 100 + scroll.scrollSensitivity);
  scroll.SetVerticalNormalizedPosition(0);
  // Position 0 is the bottom, the full travel of 2000; the listener hears of it too, as its last
  // entry shows.
  EXPECT_FLOAT_EQ(cr.anchoredPosition.y, 2000);
  EXPECT_NEAR(changes.back().y, 0, 1e-5);
  scroll.SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(cr.anchoredPosition.y, 0);

  // Scrolled out of the viewport, the row can't be clicked.
  cr.anchoredPosition = {0, 1500};
  std::string why;
  // Lifted by 1500, the row is around y 2400, above the view's top at 1000 and the screen's at
  // 1920. The mask is the reason reported.
  EXPECT_FALSE(events->ClickObject(b.gameObject(), why));
  EXPECT_EQ(why, "hidden (clipped by a mask)");
}

TEST_F(PointerFixture, ADragOnAnObjectThatAlsoClicksIsNoClick) {
  struct Card : Behaviour, IPointerClickHandler, IBeginDragHandler, IDragHandler, IEndDragHandler {
    std::vector<std::string> log;
    void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
    void OnBeginDrag(PointerEventData& e) override { log.push_back("begin " + std::to_string(int(e.position.x))); }
    void OnDrag(PointerEventData& e) override { log.push_back("drag " + std::to_string(int(e.delta.x))); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  };
  GameObject& canvas = MakeCanvas("Canvas");
  Card& card = ImageBox(canvas, "Card", {0, 0, 500, 500}).gameObject().AddComponent<Card>();
  events->PointerDown({100, 100});
  events->PointerMove({105, 100});
  events->PointerUp({105, 100});
  // A move of 5 stays within the drag threshold, so no drag handler is called.
  EXPECT_EQ(card.log, (std::vector<std::string>{"click"}));
  card.log.clear();
  events->PointerDown({100, 100});
  events->PointerUp({130, 100});  // no moves reported in between: still a drag
  // The release itself has to start the drag: begin, one step carrying the whole 30 units, then
  // end, and no click.
  EXPECT_EQ(card.log, (std::vector<std::string>{"begin 130", "drag 30", "end"}));
}

TEST_F(PointerFixture, ShortContentStaysAtTheSideItsPivotNames) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& view = ImageBox(canvas, "Scroll", {0, 0, 1080, 1000}).gameObject();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = view.CreateChild("Content");
  content.rectTransform()->Place({0.5f, 1}, {0, 0}, {1080, 500}, {0.5f, 1});
  scroll.content = content.rectTransform();
  scroll.inertia = false;
  // Content of 500 in a view of 1000 has nowhere to go, so a drag either way must leave it at the
  // top.
  for (float dy : {150.0f, -150.0f}) {
    events->PointerDown({540, 500});
    events->PointerMove({540, 500 + dy / 10});
    events->PointerMove({540, 500 + dy});
    events->PointerUp({540, 500 + dy});
    EXPECT_FLOAT_EQ(content.rectTransform()->anchoredPosition.y, 0) << dy;
  }
  content.rectTransform()->pivot = {0.5f, 0};
  scroll.SetVerticalNormalizedPosition(0.5f);  // nothing to scroll: it settles at the bottom
  // Checked in world space because the anchor is still at the view's top: resting on the bottom,
  // the pivot is 1000 below it, so the anchored y is not 0.
  EXPECT_FLOAT_EQ(content.rectTransform()->WorldRect().y, 0);
}

TEST_F(PointerFixture, InertiaGlidesAfterReleaseAndStopsAtTheEdge) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& view = ImageBox(canvas, "Scroll", {0, 0, 1080, 1000}).gameObject();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = view.CreateChild("Content");
  content.rectTransform()->Place({0.5f, 1}, {0, 0}, {1080, 3000}, {0.5f, 1});
  scroll.content = content.rectTransform();
  engine->Frame(0.016);
  events->PointerDown({540, 100});
  events->PointerMove({540, 120});
  for (int i = 1; i <= 5; ++i) {
    // Steps of 50 every 0.02 seconds give the content an upward speed of about 2500 units a
    // second, for the release to carry on with.
    events->PointerMove({540, 120 + 50.0f * i});
    engine->Frame(0.02);
  }
  // Released at 120 + 5 * 50 = 370, the last point reported, so the speed comes from the moves
  // alone.
  events->PointerUp({540, 370});
  const float released = content.rectTransform()->anchoredPosition.y;
  EXPECT_GT(scroll.velocity().y, 0);
  engine->Frame(0.02);
  EXPECT_GT(content.rectTransform()->anchoredPosition.y, released);
  // Six seconds of frames, enough for the glide to die out; the travel limit is again 3000 - 1000
  // = 2000.
  for (int i = 0; i < 300; ++i) engine->Frame(0.02);
  EXPECT_FLOAT_EQ(scroll.velocity().y, 0);
  EXPECT_LE(content.rectTransform()->anchoredPosition.y, 2000);
}

TEST_F(PointerFixture, ObjectsDestroyedMidPressAreNotTouched) {
  GameObject& canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Button& b = ButtonBox(canvas, "B", {100, 100, 200, 200}, clicks);
  // Destroys the button from inside its own click. The object has to outlive the dispatch, which
  // deferring the destroy to the frame ensures.
  b.onClick.AddListener([&] { engine::Destroy(&b.gameObject()); });
  const Vector2 c = Centre(b.gameObject());
  events->PointerDown(c);
  events->PointerUp(c);
  EXPECT_EQ(clicks, 1);
  engine->Frame(0.016);  // the deferred destroy frees it
  EXPECT_EQ(scene->Find("Canvas/B"), nullptr);
  EXPECT_TRUE(events->RaycastAll(c).empty());

  int second = 0;
  Button& b2 = ButtonBox(canvas, "B2", {100, 100, 200, 200}, second);
  events->PointerDown(c);
  events->PointerMove({c.x + 1, c.y});
  engine::Destroy(&b2.gameObject());
  engine->Frame(0.016);
  // This move would start a drag if the press were still held, but its object is gone by now.
  events->PointerMove({c.x + 30, c.y});
  events->PointerUp(c);
  EXPECT_EQ(second, 0);
  // The press reference reads as null after the object is freed, so nothing follows a dangling
  // pointer.
  EXPECT_EQ(events->PointerData(0)->pointerPress.get(), nullptr);
}

TEST_F(PointerFixture, ExecuteEventsFindsTheFirstEnabledHandlerUpTheTree) {
  struct Clicks : Behaviour, IPointerClickHandler {
    int n = 0;
    void OnPointerClick(PointerEventData&) override { ++n; }
  };
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& outer = Box(canvas, "Outer", {0, 0, 100, 100});
  Clicks& outerClicks = outer.AddComponent<Clicks>();
  GameObject& inner = Box(outer, "Inner", {0, 0, 10, 10});
  Clicks& innerClicks = inner.AddComponent<Clicks>();
  GameObject& leaf = Box(inner, "Leaf", {0, 0, 1, 1});
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), &inner);
  innerClicks.SetEnabled(false);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), &outer);
  PointerEventData data;
  // Execute tries the given object alone and the leaf has no handler. ExecuteHierarchy climbs from
  // it, passes over the disabled handler on Inner and runs the one on Outer.
  EXPECT_FALSE(ExecuteEvents::Execute<IPointerClickHandler>(leaf, data));
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy<IPointerClickHandler>(leaf, data), &outer);
  EXPECT_EQ(outerClicks.n, 1);
  EXPECT_EQ(innerClicks.n, 0);
  EXPECT_EQ(ExecuteEvents::GetEventHandler<IScrollHandler>(leaf), nullptr);
}

}  // namespace
}  // namespace uitest
