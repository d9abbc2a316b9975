// The shop: a full screen above the main screens with a header (back, title, tickets) and a
// vertical scroll of its seven sections, each a column of product cards; and the HUD's shop
// button that opens it.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/screen_events.h"
#include "core/ui/widgets.h"
#include "monetisation/iap/product_configs.h"
#include "monetisation/iap/shop/iap_shop_ui.h"
#include "monetisation/iap/shop/shop_button.h"
#include "monetisation/iap/shop/shop_buttons.h"
#include "monetisation/iap/shop/special_offer_timer.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_scene_parts.h"

namespace scenes {

using namespace build;
namespace Buttons = IAP::UI::ShopButtons;
namespace Configs = IAP::Configs;

namespace {

// Used twice, as the header's height and as the top inset of the scroll view, so the list always
// starts right below the header.
constexpr float kHeaderHeight = 310;
constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 230;
constexpr float kCardSpacing = 20;
constexpr float kPremiumCardHeight = 260;
constexpr float kSectionTitleHeight = 100;
// Shared by the price button and the special offer's ribbon, which keeps them aligned. It also
// sets where text must stop: 1000 - 30 - 270 - 20 = 680.
constexpr float kBuyWidth = 270;
// Where a card's text column ends: before the price button, with a margin.
constexpr float kTextRight = kCardWidth - 30 - kBuyWidth - 20;

// Turns a short asset name into a resource path: "Tickets_40" loads "IAP/Products/Tickets_40".
std::shared_ptr<const Configs::IAPProductConfig> Product(const std::string& asset) {
  return Configs::LoadProductConfig("IAP/Products/" + asset);
}

// A section: its title, then its cards top to bottom; sized for `cards` cards of `cardHeight`.
engine::RectTransform& MakeSection(engine::GameObject& content, const std::string& name, const std::string& titleKey,
                                   int cards, float cardHeight = kCardHeight) {
  // The height is fixed here from the count, not measured from the cards added later, so `cards`
  // must match what the caller adds. Three premium cards give 100 + 3 x (260 + 20) = 940. Every
  // card counts a spacing, so 20 stays free below the last one.
  const float height = kSectionTitleHeight + static_cast<float>(cards) * (cardHeight + kCardSpacing);
  engine::GameObject& section = MakeRect(content, name, {{0.5f, 1}, {0, 0}, {kCardWidth, height}});
  MakeCaption(section, "Title", {{0, 1}, {10, 0}, {kCardWidth - 20, kSectionTitleHeight}, {0, 1}}, titleKey, 50,
              palette::Gold, ui::TextAnchor::MiddleLeft)
      .bold = true;
  auto& layout = section.AddComponent<ui::VerticalLayoutGroup>();
  // Leaves the title's height free above the first card.
  layout.padding.top = kSectionTitleHeight;
  layout.spacing = kCardSpacing;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  // The cards set their own width and height; the layout must only stack them.
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  return *section.rectTransform();
}

// A product card: a panel with an icon at the left, a title and detail lines, and the price
// button at the right that carries the product's button component.
struct Card {
  // These are plain pointers to objects that live in the scene. A Card owns nothing and is dropped
  // once its section is built.
  engine::GameObject* panel = nullptr;
  ui::Button* buy = nullptr;
  ui::Text* price = nullptr;
};

// Builds the parts that all products share and returns those the caller still has to fill. The
// price label is left empty for the component that Bind adds.
Card MakeCard(engine::RectTransform& section, const std::string& name, const std::string& sprite,
              engine::Color iconColor, float height = kCardHeight, float iconSize = 150) {
  ui::Image& panel = MakeImage(section.gameObject(), name, {{0.5f, 1}, {0, 0}, {kCardWidth, height}}, palette::Panel);
  // Touches beside the price button pass through the panel, so a drag that starts on a card can
  // reach the scroll area behind it.
  panel.raycastTarget = false;
  engine::GameObject& p = panel.gameObject();
  // An empty sprite name means no icon. The premium cards rely on this to put a wide picture there
  // instead.
  if (!sprite.empty()) MakeIcon(p, "Icon", {{0, 0.5f}, {40, 0}, {iconSize, iconSize}, {0, 0.5f}}, iconColor, sprite);
  ui::Button& buy =
      MakeButton(p, "BuyButton", {{1, 0.5f}, {-30, 0}, {kBuyWidth, 110}, {1, 0.5f}}, "", palette::Green, 36);
  return {&p, &buy, buy.gameObject().Find("Label")->GetComponent<ui::Text>()};
}

// The card's text column between the icon and the price button.
ui::Text& MakeLine(Card& card, const std::string& name, float y, const std::string& text, int fontSize,
                   engine::Color color, float left = 230, float height = 60) {
  // The width follows from the left edge, so the text always ends at 680: the default left of 230
  // gives 450, and a left of 300 gives 380. The y is measured from the card's middle, positive
  // upwards.
  return MakeText(*card.panel, name, {{0, 0.5f}, {left, y}, {kTextRight - left, height}, {0, 0.5f}}, text, fontSize,
                  color, ui::TextAnchor::MiddleLeft);
}

// Puts a product component of the given kind on the card's price button and links it to its
// product and price label. It returns the concrete type so that the caller can fill the fields
// only that kind has.
template <class Kind>
Kind& Bind(Card& card, std::shared_ptr<const Configs::IAPProductConfig> config) {
  Kind& button = card.buy->gameObject().AddComponent<Kind>();
  // The pointer was taken by value and is moved on, so a caller that passes a copy keeps its own.
  button._productConfig = std::move(config);
  button._productPriceText = card.price;
  return button;
}

void BuildPremiumCards(engine::GameObject& content, IAP::UI::IAPShopUI& shop) {
  const char* cards[][2] = {{"Card_Gold", "ShopScreen.Product.PremiumCards.Gold"},
                            {"Card_Platinum", "ShopScreen.Product.PremiumCards.Platinum"},
                            {"Card_Black", "ShopScreen.Product.PremiumCards.Black"}};
  // The count of 3 has to follow the table above, as the section's height is computed from it.
  engine::RectTransform& section =
      MakeSection(content, "PermanentBoost", "ShopScreen.Section.PremiumCards", 3, kPremiumCardHeight);
  shop._permanentBoostContainer = &section;
  // The asset name serves three purposes: the card object's name, the picture under
  // "Sprites/Cards/" and the product to load.
  for (const auto& [asset, titleKey] : cards) {
    Card card = MakeCard(section, asset, "", palette::TextLight, kPremiumCardHeight);
    MakeImage(*card.panel, "CardImage", {{0, 0.5f}, {30, 0}, {200, 126}, {0, 0.5f}}, engine::Color::White(),
              std::string("Sprites/Cards/") + asset)
        .raycastTarget = false;
    // The left edge of 250 clears the card picture, which ends at 230.
    Localize(MakeLine(card, "Title", 85, "", 42, palette::TextLight, 250), titleKey).bold = true;
    auto& button = Bind<Buttons::IAPButtonPermanentBoost>(card, Product(asset));
    // Each bonus has room for two lines: some languages say it at length.
    button._tapBonusText = &MakeLine(card, "TapBonus", 15, "", 28, palette::TextLight, 300, 72);
    // Both bonus lines are 72 high and centred on their y, so the first spans 51 to -21 and this
    // one -29 to -101. That leaves 8 between them and stays inside the card's half height of 130.
    button._incomeBonusText = &MakeLine(card, "IncomeBonus", -65, "", 28, palette::TextLight, 300, 72);
    // Each check mark has the same y as its bonus line. It ends at x = 292, just before the text
    // at 300.
    button._checkMarkTap = &MakeIcon(*card.panel, "CheckTap", {{0, 0.5f}, {250, 15}, {42, 42}, {0, 0.5f}},
                                     palette::Green, "Icons/Check");
    button._chackMarkIncome = &MakeIcon(*card.panel, "CheckIncome", {{0, 0.5f}, {250, -65}, {42, 42}, {0, 0.5f}},
                                        palette::Green, "Icons/Check");
  }
}

// The ticket packs and the auto-clickers share one card shape: an icon, a title and the amount.
Buttons::IAPButtonBase& MakeAmountCard(engine::RectTransform& section, const std::string& name,
                                       const std::string& asset, bool special) {
  // The kind is read from the asset's name: anything that starts with "Tickets" becomes a ticket
  // card and everything else an auto-clicker. The test uses `asset` because `name` may carry a
  // prefix, as in "Offer_Tickets_40".
  const bool tickets = asset.starts_with("Tickets");
  Card card = MakeCard(section, name, tickets ? "Icons/Ticket" : "Icons/Autoclicker", palette::Gold);
  Localize(MakeLine(card, "Title", 40, "", 36, palette::TextLight),
           tickets ? "ShopScreen.Product.Ticket.Title" : "ShopScreen.Product.Autoclicker.Title");
  ui::Text& amount = MakeLine(card, "Amount", -30, "", 52, palette::Gold, 230, 80);
  amount.bold = true;
  // The two branches create different component types; the base pointer lets the offer code below
  // treat them alike.
  Buttons::IAPButtonBase* button = nullptr;
  if (tickets) {
    auto& b = Bind<Buttons::IAPButtonRewardAdSkips>(card, Product(asset));
    b._skipsAmount = &amount;
    button = &b;
  } else {
    auto& b = Bind<Buttons::IAPButtonAutoclicker>(card, Product(asset));
    b._durationText = &amount;
    button = &b;
  }
  if (special) {
    // The offer's timer in a ribbon above the price.
    button->_isSpecialOffer = true;
    // The timer shares the price button's object with the product component, while its two texts
    // sit in the ribbon.
    auto& timer = card.buy->gameObject().AddComponent<IAP::SpecialOfferTimer>();
    ui::Image& ribbon =
        MakeImage(*card.panel, "Ribbon", {{1, 1}, {-30, -14}, {kBuyWidth, 84}, {1, 1}}, palette::Boost);
    ribbon.raycastTarget = false;
    timer._timerTextTop = &MakeText(ribbon.gameObject(), "TimerTop", {{0.5f, 1}, {0, -2}, {kBuyWidth - 10, 44}, {0.5f, 1}},
                                    "", 34, palette::TextLight);
    timer._timerTextTop->bold = true;
    timer._timerTextBot = &MakeText(ribbon.gameObject(), "TimerBottom",
                                    {{0.5f, 0}, {0, 2}, {kBuyWidth - 10, 38}, {0.5f, 0}}, "", 24, palette::TextLight);
    // Moves the price button down to make room for the ribbon. Measured from the middle of the
    // 230-high card, the ribbon spans 101 to 17 and the button now spans 3 to -107. In its usual
    // place the button would reach up to 55, under the ribbon.
    card.buy->rectTransform()->anchoredPosition = {-30, -52};
    button->_specialOfferTimer = &timer;
  }
  return *button;
}

void BuildSpecialOffers(engine::GameObject& content, IAP::UI::IAPShopUI& shop) {
  // The largest packs, each on its own cooldown.
  const char* offers[] = {"Tickets_40", "AutoClicker_120"};
  // Both products are also sold in the ordinary sections further down. The "Offer_" prefix keeps
  // the object names apart, and only these cards go into the shop's list of special offers.
  engine::RectTransform& section = MakeSection(content, "SpecialOffers", "ShopScreen.Section.SpecialOffers", 2);
  shop._specialOffersContainer = &section;
  for (const char* asset : offers)
    shop._specialOffers.emplace_back(&MakeAmountCard(section, std::string("Offer_") + asset, asset, true));
}

// Serves both the auto-clickers and the ticket packs. The container is a reference to one of the
// shop's own fields, so assigning it here is what later gives the section its shortcut.
void BuildAmountSection(engine::GameObject& content, engine::Ref<engine::RectTransform>& container,
                        const std::string& name, const std::string& titleKey, const std::vector<std::string>& assets) {
  // The count comes from the list itself, so adding an asset resizes the section: three packs give
  // 100 + 3 x 250 = 850.
  engine::RectTransform& section = MakeSection(content, name, titleKey, static_cast<int>(assets.size()));
  container = &section;
  for (const std::string& asset : assets) MakeAmountCard(section, asset, asset, false);
}

void BuildStarterPack(engine::GameObject& content, IAP::UI::IAPShopUI& shop) {
  // This card is taller to hold the long description, which spans 80 to -150 around the middle;
  // the title above it spans 145 to 85, and half the card is 165.
  constexpr float kHeight = 330;
  engine::RectTransform& section =
      MakeSection(content, "StarterPack", "ShopScreen.Section.StarterPack", 1, kHeight);
  shop._starterPackContainer = &section;
  Card card = MakeCard(section, "StarterPack", "Icons/Gift", palette::Gold, kHeight);
  Localize(MakeLine(card, "Title", 115, "", 44, palette::Gold), "ShopScreen.Product.StarterPack.Title").bold = true;
  ui::Text& description = MakeLine(card, "Description", -35, "", 28, palette::TextLight, 230, 230);
  description.wrap = true;
  auto& button = Bind<Buttons::IAPButtonStarterPack>(card, Product("StarterPack"));
  button._descriptionText = &description;
}

// A page dot of the specialist carousel: a disc with a gold centre while its page shows.
engine::Prefab DotTemplate() {
  return engine::Prefab{"Dot", [](engine::GameObject& root) {
                          root.rectTransform()->sizeDelta = {44, 44};
                          ui::Image& ring = root.AddComponent<ui::Image>();
                          ring.SetColor(palette::PanelLight);
                          ring.SetSprite("Icons/Badge");
                          ui::Toggle& toggle = root.AddComponent<ui::Toggle>();
                          // The ring stays visible in both states; the toggle's graphic is the
                          // gold centre, which shows only while the toggle is on.
                          toggle.targetGraphic = &ring;
                          toggle.graphic = &MakeIcon(root, "Fill", {{0.5f, 0.5f}, {0, 0}, {28, 28}}, palette::Gold,
                                                     "Icons/Badge");
                        }};
}

// The specialists side by side in a carousel that snaps to one card, with its page dots below.
void BuildSpecialists(engine::GameObject& content, IAP::UI::IAPShopUI& shop) {
  // This order is the order of the cards in the row and of the buttons in the shop's list.
  const char* assets[] = {"Specialist_Mechanic", "Specialist_Medic", "Specialist_Logistician", "Specialist_Engineer",
                          "Specialist_BusinessAnalyst"};
  constexpr float kDotsHeight = 50;
  // The section holds one carousel and one row of dots, but the height formula expects equal
  // cards. Passing two of half their joint height gives 100 + 2 x (140 + 20) = 420, which is the
  // title, 230 for the cards, 50 for the dots and two spacings of 20.
  engine::RectTransform& section =
      MakeSection(content, "Specialists", "ShopScreen.Section.Specialists", 2, (kCardHeight + kDotsHeight) / 2);
  shop._specialistsContainer = &section;

  engine::GameObject& view = MakeRect(section.gameObject(), "Carousel", {{0.5f, 1}, {0, 0}, {kCardWidth, kCardHeight}});
  // Clips the row to the width of one card, so neighbouring specialists stay hidden until scrolled
  // in.
  view.AddComponent<ui::RectMask2D>();
  view.AddComponent<ui::Image>().SetColor(engine::Color::Clear());  // catches drags between the cards
  ui::ScrollRect& scroll = view.AddComponent<ui::ScrollRect>();
  scroll.vertical = false;
  // With no glide after a drag, where the row comes to rest is left to the ScrollSnap added below.
  scroll.inertia = false;
  engine::GameObject& row = view.CreateChild("Content");
  engine::RectTransform& rowRect = *row.rectTransform();
  // The row is pinned to the view's left edge and stretched to its height. With the pivot also at
  // the left, it grows to the right as cards are added.
  rowRect.anchorMin = {0, 0};
  rowRect.anchorMax = {0, 1};
  rowRect.pivot = {0, 0.5f};
  rowRect.sizeDelta = {0, 0};
  auto& rowLayout = row.AddComponent<ui::HorizontalLayoutGroup>();
  rowLayout.childAlignment = ui::TextAnchor::MiddleLeft;
  rowLayout.childControlWidth = rowLayout.childControlHeight = false;
  rowLayout.childForceExpandWidth = rowLayout.childForceExpandHeight = false;
  // The row takes its width from its cards: five of 1000 make 5000. Each card is as wide as the
  // view, so one page is one card.
  row.AddComponent<ui::ContentSizeFitter>().horizontalFit = ui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &rowRect;

  for (const char* asset : assets) {
    // The cast gives null if the product didn't load or is of another type. The card is then still
    // built, without picture or texts, and its button gets a null config.
    auto config = std::dynamic_pointer_cast<const Configs::IAPSpecialistsConfig>(Product(asset));
    Card card = MakeCard(rowRect, asset, config ? config->Avatar : "", engine::Color::White(), kCardHeight, 170);
    // Passes a copy of the pointer, so `config` can still be read below.
    auto& button = Bind<Buttons::IAPButtonSpecialist>(card, config);
    if (config) {
      // One line each, cut with an ellipsis when a language runs long.
      ui::Text& name = Localize(MakeLine(card, "Name", 50, "", 40, palette::TextLight), config->NameLocalizationKey);
      name.bold = true;
      name.wrap = false;
      Localize(MakeLine(card, "Specialty", -10, "", 30, palette::TextDim), config->SpecialtyLocalizationKey).wrap =
          false;
      MakeLine(card, "Bonus", -65, "+" + std::to_string(config->BoostValue) + "%", 40, palette::Green).bold = true;
    }
    // Added for each asset, even one without a config, so the index in this list stays equal to
    // the card's position in the row.
    shop._specialistButtons.emplace_back(&button);
  }

  engine::GameObject& dots = MakeRect(section.gameObject(), "Dots", {{0.5f, 1}, {0, 0}, {kCardWidth, kDotsHeight}});
  auto& dotsLayout = dots.AddComponent<ui::HorizontalLayoutGroup>();
  dotsLayout.spacing = 24;
  dotsLayout.childAlignment = ui::TextAnchor::MiddleCenter;
  dotsLayout.childControlWidth = dotsLayout.childControlHeight = false;
  dotsLayout.childForceExpandWidth = dotsLayout.childForceExpandHeight = false;
  // No dots are made here: the paginator gets the prefab for them and the group that ties their
  // toggles together. It has to exist before the ScrollSnap, which points to it.
  auto& paginator = dots.AddComponent<Game::UI::Components::Paginator>();
  paginator.dotsGroup = &dots.AddComponent<ui::ToggleGroup>();
  paginator.dotPrefab = DotTemplate();

  auto& snap = view.AddComponent<Game::UI::Components::ScrollSnap>();
  snap.content = &rowRect;
  snap.paginator = &paginator;
  snap.snapTime = 0.3f;
  snap.longSnapTime = 0.45f;
  snap.stayOnCurrentElementLimit = 0.05f;
  // BuildShop reads this field when it sets up the swipe overlay, so the specialists must be built
  // before that.
  shop._specialistsScrollSnap = &snap;
}

void BuildNoAds(engine::GameObject& content, IAP::UI::IAPShopUI& shop) {
  engine::RectTransform& section = MakeSection(content, "NoAds", "ShopScreen.Section.NoAds", 1);
  shop._noAdsContainer = &section;
  Card card = MakeCard(section, "NoAds", "Icons/NoAds", palette::BadgeRed);
  Localize(MakeLine(card, "Title", 40, "", 44, palette::TextLight), "ShopScreen.Product.NoAds.Title").bold = true;
  auto& button = Bind<Buttons::IAPButtonNoAds>(card, Product("NoAds"));
  // The line starts empty and is handed to the button component; only the title above it has a
  // fixed key.
  button._descriptionText = &MakeLine(card, "Description", -30, "", 34, palette::TextDim);
}

void BuildShopHeader(engine::GameObject& root, IAP::UI::IAPShopUI& shop) {
  ui::Image& header = MakeImage(root, "Header", {{0.5f, 1}, {0, 0}, {1080, kHeaderHeight}, {0.5f, 1}}, palette::Panel);
  engine::GameObject& h = header.gameObject();
  ui::Button& back = MakeIconButton(h, "CloseButton", {{0, 1}, {30, -30}, {120, 120}, {0, 1}}, "Icons/Back");
  // Going back switches off the whole canvas root, the same object that the HUD's shop button is
  // given.
  back.onClick.AddListener([target = engine::Ref<engine::GameObject>(&root)] {
    if (target) target->SetActive(false);
  });
  MakeCaption(h, "Title", {{0, 1}, {180, -30}, {360, 120}, {0, 1}}, "ShopScreen.Title", 64, palette::Gold,
              ui::TextAnchor::MiddleLeft)
      .bold = true;
  // On the 1080-wide header the title ends at x = 540, this icon covers 650 to 710 and the ticket
  // count starts at 720. The icon and the count are both centred 90 below the top.
  MakeIcon(h, "TicketIcon", {{1, 1}, {-370, -60}, {60, 60}, {1, 1}}, palette::Gold, "Icons/Ticket");
  shop._ticketsText = &MakeText(h, "TicketsText", {{1, 1}, {-30, -30}, {330, 120}, {1, 1}}, "", 38, palette::TextLight,
                                ui::TextAnchor::MiddleLeft);
}

// A row of shortcuts under the header, one per section, each scrolling to its section; a
// shortcut shows while its section does.
void BuildSectionTabs(engine::GameObject& root, IAP::UI::IAPShopUI& shop) {
  // The header is looked up by name and used unchecked, so BuildShopHeader must have run. The
  // shortcuts take the lowest 130 of its 310, below the back button, which ends 150 down.
  engine::GameObject& header = *root.Find("Header");
  engine::GameObject& bar = MakeRect(header, "Sections", {{0.5f, 0}, {0, 20}, {1040, 110}, {0.5f, 0}});
  auto& layout = bar.AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  layout.childControlWidth = layout.childControlHeight = false;
  layout.childForceExpandWidth = layout.childForceExpandHeight = false;
  // The table points at the shop's container fields and is read right away, so the sections must
  // be built first. Its order matches the order in which they are stacked. Seven shortcuts of 128
  // with gaps of 16 take 992 of the bar's 1040.
  const std::pair<engine::Ref<engine::RectTransform>*, const char*> tabs[] = {
      {&shop._permanentBoostContainer, "Icons/Card"},   {&shop._specialOffersContainer, "Icons/Offer"},
      {&shop._acceleratingItemsContainer, "Icons/Autoclicker"}, {&shop._starterPackContainer, "Icons/Gift"},
      {&shop._specialistsContainer, "Icons/Specialist"}, {&shop._noAdsContainer, "Icons/NoAds"},
      {&shop._rewardSkipsContainer, "Icons/Ticket"}};
  for (const auto& [section, sprite] : tabs) {
    // A section that was not built leaves its field empty and gets no shortcut.
    engine::RectTransform* target = section->get();
    if (!target) continue;
    ui::Button& tab = MakeIconButton(bar, target->gameObject().name() + "Tab", {{0.5f, 0.5f}, {0, 0}, {128, 100}},
                                     sprite, palette::PanelLight);
    // Copies the section's Ref into the listener instead of keeping the table's pointer, so a tap
    // doesn't depend on the local table or on later changes to the shop's field.
    tab.onClick.AddListener([shopRef = engine::Ref<IAP::UI::IAPShopUI>(&shop), sectionRef = *section] {
      if (shopRef) shopRef->OpenAndScrollTo(sectionRef.get());
    });
    // Pairs the section with its shortcut, so the shop can show or hide the two together.
    shop._sectionTabs.emplace_back(*section, &tab.gameObject());
  }
}

}  // namespace

// The order of the calls matters. The component comes first because every builder fills its
// fields; the sections appear in the order they are built; the shortcuts and the swipe overlay
// read fields that the section builders set. The shop is hidden only at the end.
void BuildShop(MainSceneParts& parts) {
  ui::Canvas& canvas = MakeCanvas(*parts.scene, "ShopCanvas", kShopSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  MakeFill(root, "Background").AddComponent<ui::Image>().SetColor(palette::Background);
  auto& shop = root.AddComponent<IAP::UI::IAPShopUI>();
  BuildShopHeader(root, shop);

  engine::GameObject& view = MakeFill(root, "View", 0, 0, 0, kHeaderHeight);
  ui::VerticalLayoutGroup& layout = MakeScrollList(view, 30);
  // Extra room so that the last section can be scrolled clear of the screen's bottom edge.
  layout.padding.bottom = 60;
  engine::GameObject& content = layout.gameObject();
  engine::RectTransform& rect = *content.rectTransform();
  // MakeScrollList has to run first: the ScrollRect is expected on the view and used without a
  // check.
  ui::ScrollRect& scroll = *view.GetComponent<ui::ScrollRect>();
  shop._scrollRect = &scroll;
  shop._viewport = view.rectTransform();
  shop._content = &rect;

  BuildPremiumCards(content, shop);
  BuildSpecialOffers(content, shop);
  BuildAmountSection(content, shop._acceleratingItemsContainer, "AcceleratingItems",
                     "ShopScreen.Section.Accelerating", {"AutoClicker_30", "AutoClicker_120"});
  BuildStarterPack(content, shop);
  BuildSpecialists(content, shop);
  BuildNoAds(content, shop);
  BuildAmountSection(content, shop._rewardSkipsContainer, "RewardSkips", "ShopScreen.Section.Tickets",
                     {"Tickets_5", "Tickets_15", "Tickets_40"});
  BuildSectionTabs(root, shop);
  // Over everything else: a swipe to the left closes the shop; one on the carousel only turns it.
  ui::Image& overlay = MakeImage(root, "SwipeOverlay", {}, engine::Color::Clear());
  overlay.rectTransform()->StretchToParent();
  auto& swipes = overlay.gameObject().AddComponent<ScreenEvents::ScreenSwipeListener>();
  // Swipes in both directions are left to the carousel when they are made on it. Otherwise,
  // turning to the next specialist would also count as the swipe that closes the shop.
  swipes.ignoreSwipeElements.push_back(
      {{ScreenEvents::SwipeDirection::Left, ScreenEvents::SwipeDirection::Right}, &shop._specialistsScrollSnap->gameObject()});
  // The direction is passed on unfiltered; the shop's method decides what to do with it.
  swipes.Swipped.Add([shopRef = engine::Ref<IAP::UI::IAPShopUI>(&shop)](ScreenEvents::SwipeDirection direction) {
    if (IAP::UI::IAPShopUI* s = shopRef.get()) s->ScreenSwipeListener_Swipped(direction);
  });
  root.SetActive(false);
  // Gives the builders that share `parts` access to the shop while its canvas is still hidden.
  parts.shop = &shop;

  // The HUD is optional. Without it the shop is still built and stored in `parts`, but no button
  // for it is made here.
  if (parts.hud) {
    ui::Button& open = MakeIconButton(parts.hud->gameObject(), "ShopButton", {{1, 1}, {-30, -16}, {110, 110}, {1, 1}},
                                      "Icons/Shop", palette::Gold);
    // This component sits on the HUD, not in the shop, because the shop's root is inactive while
    // closed and something outside it has to open it.
    auto& shopButton = open.gameObject().AddComponent<IAP::UI::ShopButton>();
    shopButton._shopScreen = &root;
    open.onClick.AddListener([target = engine::Ref<IAP::UI::ShopButton>(&shopButton)] {
      if (target) target->OnClick();
    });
  }
}

}  // namespace scenes
