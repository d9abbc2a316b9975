// How the built screens look to a player, in every language: each sprite has an image or art,
// each character of the tables has a glyph, no screen shows English in another language, every
// text reads against what is drawn under it and fits its rectangle. The screens are those of
// the gallery's scripted game, checked at each of its screenshots.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/script_runner.h"
#include "assets/vehicles/vehicle_config.h"
#include "companies/my_company.h"
#include "core/localization/localization_helper.h"
#include "core/localization/localization_switcher.h"
#include "frontend/renderer.h"
#include "monetisation/iap/iap_controller.h"
#include "platform/engine/resources.h"
#include "platform/localization/localization.h"
#include "platform/sdk/remote_config/app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/leagues/wealth_ranking_config.h"
#include "scenes/build/ui_builder.h"
#include "tests/support/harness.h"

namespace {

using engine::Color;
using scenes::build::palette::ContrastRatio;

const std::string kData = std::string(GM_SOURCE_DIR) + "/data";
// What the window clears to before it draws the UI.
constexpr Color kWindowBackground = Color::FromRgba8(18, 20, 26);
// The icon font package's own table of names and codepoints.
constexpr const char* kCodepointsFile = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Large text (18 pt and up, or 14 pt bold, at the reference screen's half scale) needs 3:1,
// the rest 4.5:1.
bool Readable(float ratio, int fontSize, bool bold) {
  const bool large = fontSize >= 48 || (bold && fontSize >= 38);
  return ratio >= (large ? 3.0f : 4.5f);
}

Color Over(Color top, Color below) {
  const float a = top.a;
  return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

std::string PathOf(const engine::GameObject& g) {
  return g.parent() ? PathOf(*g.parent()) + "/" + g.name() : g.name();
}

bool HasLetter(const std::string& text) {
  for (unsigned char c : text)
    if (std::isalpha(c) || c >= 0x80) return true;
  return false;
}

// The real game headless with the renderer's fonts and art loaded into an ImGui context of
// its own, so texts measure as they are drawn.
class Looks : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(NewGame());
    context_ = ImGui::CreateContext();
    renderer_ = std::make_unique<frontend::Renderer>(nullptr);
    std::string error;
    ASSERT_TRUE(renderer_->Init(error)) << error;
    ASSERT_TRUE(ImGui::GetIO().Fonts->Build());
  }
  void TearDown() override {
    renderer_.reset();
    game_.reset();
    if (context_) ImGui::DestroyContext(context_);
  }
  const frontend::SpriteArtBook& Art() const { return renderer_->art(); }
  const frontend::Fonts& Fonts() const { return renderer_->fonts(); }

  // A fresh game in its main scene, in place of the one before; with `seed`, on a save folder
  // that starts with that folder's files.
  bool NewGame(const std::string& seed = "") {
    game_.reset();
    saves_ = std::make_unique<testsupport::TempDir>();
    if (!seed.empty())
      for (const auto& file : std::filesystem::directory_iterator(seed))
        std::filesystem::copy_file(file.path(), saves_->Path() / file.path().filename());
    game_ = std::make_unique<testsupport::GameHarness>(testsupport::HarnessOptions{.saveDir = saves_->Path().string()});
    return game_->BootToMain();
  }
  testsupport::GameHarness& Game() { return *game_; }

  bool Resolves(const std::string& sprite) const {
    return sprite.empty() || engine::Resources::SpriteFile(sprite) || Art().Find(sprite);
  }

 private:
  std::unique_ptr<testsupport::TempDir> saves_;
  std::unique_ptr<testsupport::GameHarness> game_;
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<frontend::Renderer> renderer_;
};

// ---- The art table and the fonts

TEST_F(Looks, EveryIconIsTheFontsOwnGlyphOfThatName) {
  ASSERT_FALSE(Art().Entries().empty());
  std::map<std::string, uint32_t> named;
  const std::string table = ReadFile(kCodepointsFile);
  const std::regex entry(R"re("([a-z0-9_]+)": ([0-9a-f]+))re");
  for (std::sregex_iterator it(table.begin(), table.end(), entry), end; it != end; ++it)
    named[(*it)[1]] = static_cast<uint32_t>(std::stoul((*it)[2], nullptr, 16));
  for (const auto& [sprite, art] : Art().Entries()) {
    if (!art.codepoint) continue;
    EXPECT_TRUE(Fonts().HasIcon(art.codepoint)) << sprite << ": " << art.icon;
    if (!named.empty()) {
      EXPECT_EQ(named[art.icon], art.codepoint) << sprite << ": " << art.icon;
    }
  }
}

TEST_F(Looks, TheArtTableRejectsWhatItCannotDraw) {
  struct Case {
    const char* json;
    const char* error;
  };
  for (const Case& c : {Case{R"({"A": {"shape": "blob"}})", "unknown shape"},
                        Case{R"({"A": {"shape": "glyph"}})", "without a symbol"},
                        Case{R"({"A": {"icon": "info"}})", "both an icon name"},
                        Case{R"({"A": {"shape": "disc", "fill": ["red"]}})", "#RRGGBB"},
                        Case{R"({"A": {"icon": "info", "codepoint": "zz"}})", "hexadecimal"},
                        Case{R"([1])", "not a JSON object"}}) {
    frontend::SpriteArtBook book;
    std::string error;
    EXPECT_FALSE(book.Parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << ": " << error;
  }
}

TEST_F(Looks, EveryCharacterOfEveryTableHasAGlyph) {
  std::set<uint32_t> missing;
  for (std::string_view text : loc::Localization::Current().AllTexts()) {
    const std::u32string wide = [&] {
      std::u32string out;
      for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        uint32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (int k = 1; k < n && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        out += static_cast<char32_t>(c);
        i += n;
      }
      return out;
    }();
    for (char32_t c : wide)
      if (c >= 0x20 && !Fonts().HasGlyph(c)) missing.insert(c);
  }
  std::string list;
  for (uint32_t c : missing) {
    std::ostringstream hex;
    hex << std::hex << c;
    list += " U+" + hex.str();
  }
  EXPECT_TRUE(missing.empty()) << "no glyph for" << list;
}

TEST_F(Looks, ALongNameIsCutWithAnEllipsisWithinItsWidth) {
  const std::vector<ui::TextRun> runs{{"Grand Royal Beauty Saloon", Color::White(), true}};
  for (float width : {200.0f, 400.0f, 560.0f}) {
    const std::vector<ui::TextRun> cut = Fonts().Ellipsize(runs, 46, width);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_TRUE(cut[0].text.ends_with("\u2026")) << cut[0].text;
    EXPECT_LE(Fonts().Measure(cut, 46, 0).x, width) << cut[0].text;
  }
  EXPECT_EQ(Fonts().Ellipsize(runs, 46, 2000), runs);
}

TEST_F(Looks, EverySpriteTheDataNamesHasArt) {
  // Sprite paths in the configuration assets, and the card images the purchase states prefix.
  std::vector<std::string> sprites;
  for (const auto& file : std::filesystem::recursive_directory_iterator(kData + "/resources")) {
    if (file.path().extension() != ".json") continue;
    const nlohmann::json json = nlohmann::json::parse(ReadFile(file.path().string()), nullptr, false);
    if (!json.is_object()) continue;
    for (const auto& [key, value] : json.items()) {
      if (!value.is_string()) continue;
      const std::string text = value.get<std::string>();
      if (key == "CardImage") sprites.push_back("Sprites/Cards/" + text);
      if (key.find("Icon") != std::string::npos || key.find("Image") != std::string::npos ||
          key == "Avatar" || key.find("BackGround") != std::string::npos)
        if (key != "CardImage") sprites.push_back(text);
    }
  }
  ASSERT_GT(sprites.size(), 10u);
  for (const std::string& sprite : sprites) EXPECT_TRUE(Resolves(sprite)) << sprite;
  // Every one of the eighteen kinds has its tile and its backdrop, built or not yet.
  for (const char* kind : {"Salon", "Fabric", "Store", "ClothingBrand", "HoldingCompany", "SpaceCompany", "Clinic",
                           "VetClinic", "PlasticSurgery", "GasAndOil", "Construction", "Bank", "ITCompany", "Delivery",
                           "Taxi", "MMA", "AutoRepair", "MovieStudio"})
    for (const char* part : {"/Icon", "/Background"})
      EXPECT_TRUE(Resolves(std::string("Businesses/") + kind + part)) << kind << part;
}

// ---- The contrast rule

TEST(Contrast, TheOldScreensWorstPairsFailAndThePalettesPass) {
  namespace palette = scenes::build::palette;
  constexpr Color kGreyBlue = Color::FromRgba8(128, 146, 178);  // the business screen's old backdrop
  struct Case {
    const char* name;
    Color text, background;
    int fontSize;
    bool bold;
    float ratio;  // 0: not checked
    bool readable;
  };
  for (const Case& c : {
           Case{"yellow balance on grey-blue", palette::Gold, kGreyBlue, 60, false, 1.8f, false},
           Case{"white figures on the factory", Color::White(), kGreyBlue, 46, false, 3.2f, false},
           Case{"white price on the yellow level bar", Color::White(), palette::Gold, 30, true, 1.7f, false},
           Case{"light text on a panel", palette::TextLight, palette::Panel, 30, false, 0, true},
           Case{"dim text on a light panel", palette::TextDim, palette::PanelLight, 30, false, 0, true},
           Case{"gold on a light panel", palette::Gold, palette::PanelLight, 30, false, 0, true},
           Case{"ink on the gold bar", palette::Ink, palette::Gold, 30, true, 0, true},
           Case{"ink on its pale track", palette::Ink, palette::GoldTrack, 30, true, 0, true},
           Case{"a label on a green button", palette::TextOn(palette::Green), palette::Green, 30, false, 0, true},
           Case{"a count on a badge", palette::TextLight, palette::BadgeRed, 35, true, 0, true},
       }) {
    const float ratio = ContrastRatio(c.text, c.background);
    if (c.ratio > 0) {
      EXPECT_NEAR(ratio, c.ratio, 0.06f) << c.name;
    }
    EXPECT_EQ(Readable(ratio, c.fontSize, c.bold), c.readable) << c.name << ": " << ratio;
  }
}

// ---- The gallery's screens

// What the screens showed and what was wrong with them, one line each.
struct Findings {
  std::vector<std::string> sprites, fit, contrast, english;
};

// The drawn texts of one screenshot by object path, and the language they were in.
struct Screen {
  std::string language;
  std::map<std::string, std::string> texts;
};

// One gallery script (scripts/gallery/NAME.script, on a save folder seeded from
// scripts/gallery/NAME/ when it exists) in one language.
struct GalleryCase {
  std::string script;
  int language;
};

void PrintTo(const GalleryCase& c, std::ostream* os) { *os << c.script << " in language " << c.language; }

std::filesystem::path GalleryFolder() { return std::filesystem::path(GM_SOURCE_DIR) / "scripts" / "gallery"; }

// Every script of the gallery in every language the build checks. The sanitizer build checks
// English alone: it looks for memory faults, which the layout of seven more languages does not
// add to, and it would take as long again for each.
std::vector<GalleryCase> GalleryCases() {
  std::vector<std::string> scripts;
  for (const auto& file : std::filesystem::directory_iterator(GalleryFolder()))
    if (file.path().extension() == ".script") scripts.push_back(file.path().stem().string());
  std::sort(scripts.begin(), scripts.end());
#ifdef GM_LOOKS_ENGLISH_ONLY
  constexpr int kLanguages = 1;
#else
  constexpr int kLanguages = 8;
#endif
  std::vector<GalleryCase> cases;
  for (const std::string& script : scripts)
    for (int language = 0; language < kLanguages; ++language) cases.push_back({script, language});
  return cases;
}

class GalleryLooks : public Looks, public ::testing::WithParamInterface<GalleryCase> {
 protected:
  // Plays the script in a fresh game started in the language, looking at each screen.
  std::map<std::string, Screen> Play(const std::string& name, int languageId) {
    const std::filesystem::path seed = GalleryFolder() / name;
    std::map<std::string, Screen> screens =
        Play(languageId, (GalleryFolder() / (name + ".script")).string(),
             std::filesystem::is_directory(seed) ? seed.string() : "");
    sdk::App::Reset();  // a seed's remote values stay for the process otherwise
    return screens;
  }
  std::map<std::string, Screen> Play(int languageId, const std::string& script, const std::string& seed) {
    std::map<std::string, Screen> screens;
    if (!NewGame(seed)) {
      ADD_FAILURE() << "the game did not start";
      return screens;
    }
    auto* switcher = Game().FindObjectOfType<Game::Localization::LocalizationSwitcher>();
    if (!switcher) {
      ADD_FAILURE() << "no language switcher";
      return screens;
    }
    switcher->SetLocalization(languageId);
    Game().Frames(1);
    const std::string source = ReadFile(script);
    std::vector<app::ScriptAction> actions;
    std::string error;
    EXPECT_TRUE(app::ParseScript(source, actions, error)) << error;
    app::ScriptRunner runner(Game().Host(), std::cout, [&](const std::string& file, std::string&) {
      const std::string language = loc::Localization::Current().CurrentLanguage();
      screens[file] = {language, Look(file + " in " + language)};
      for (engine::Scene* scene : Game().Engine().Scenes().LoadedScenes())
        for (auto* company : scene->FindObjectsOfType<Companies::MyCompany>())
          if (!company->CompanyName.empty()) playerNames.insert(company->CompanyName);
      // The vehicles' model names are shown as they are in every language, as names are.
      if (auto vehicles = engine::Resources::Load<GameConfigs::VehicleCatalog>(GameConfigs::VehicleCatalog::kResourcePath)) {
        for (const GameConfigs::VehicleSO& vehicle : vehicles->_vehicleConfigs) playerNames.insert(vehicle.Name);
        playerNames.insert(vehicles->_rewardVehicle.Name);
      }
      // The leagues' members are named people, shown as authored in every language.
      if (auto leagues = engine::Resources::Load<GameConfigs::WealthRankingConfig>("Leagues/WealthRankingConfig"))
        for (const auto& league : leagues->WealthRankRecords)
          for (const auto& member : league.Members) playerNames.insert(member.Name);
      CheckNameFields();
      return true;
    });
    EXPECT_TRUE(runner.Run(actions, error)) << error;
    return screens;
  }

  // Every drawn text of the screen with its path, checked for fit and contrast; every image
  // (shown or not) for its sprite.
  std::map<std::string, std::string> Look(const std::string& where) {
    std::map<std::string, std::string> texts;
    for (engine::Scene* scene : Game().Engine().Scenes().LoadedScenes())
      for (ui::Image* image : scene->FindObjectsOfType<ui::Image>(true))
        if (!Resolves(image->sprite()))
          found.sprites.push_back(where + ": " + PathOf(image->gameObject()) + " '" + image->sprite() + "'");
    const std::vector<ui::DrawItem> items = ui::CollectGraphics();
    for (size_t i = 0; i < items.size(); ++i) {
      const auto* text = dynamic_cast<const ui::Text*>(items[i].graphic);
      if (!text || text->VisibleText().empty() || text->EffectiveAlpha() <= 0.01f) continue;
      if (Covered(items, i, text->WorldRect().Center())) continue;
      // Scrolled out of its list's view: its mask does not draw it.
      if (const auto clip = text->ClipRect(); clip && !clip->Contains(text->WorldRect().Center())) continue;
      const std::string path = PathOf(text->gameObject());
      // What the player types is theirs, in whatever language.
      if (!text->GetComponentInParent<ui::InputField>()) texts[path] = text->VisibleText();
      CheckFit(where, path, *text);
      // Inactive controls are dimmed on purpose, as accessibility rules allow.
      const ui::Selectable* control = text->GetComponentInParent<ui::Selectable>();
      if (!control || control->IsInteractable()) CheckContrast(where, path, *text, items, i);
    }
    return texts;
  }

  // Drawn over by something that hides it (an overlay's shade or panel).
  static bool Covered(const std::vector<ui::DrawItem>& items, size_t index, engine::Vector2 at) {
    for (size_t j = index + 1; j < items.size(); ++j) {
      const auto* image = dynamic_cast<const ui::Image*>(items[j].graphic);
      if (image && items[j].drawn && image->EffectiveAlpha() >= 0.5f && image->WorldRect().Contains(at)) return true;
    }
    return false;
  }

  void CheckFit(const std::string& where, const std::string& path, const ui::Text& text) {
    // A text that does not wrap is cut with an ellipsis; its one line must still fit in height.
    const engine::Rect rect = text.rectTransform()->rect();
    const engine::Vector2 size = text.Measure(text.wrap ? rect.width : INFINITY);
    const float spacing = (ui::Text::kLineHeight - 1) * static_cast<float>(text.fontSize);
    const bool fits = (!text.wrap || size.x <= rect.width + 0.5f) && size.y - spacing <= rect.height + 0.5f;
    if (!fits)
      found.fit.push_back(where + ": " + path + " '" + text.VisibleText() + "' needs " + std::to_string(size.x) + "x" +
                          std::to_string(size.y) + " in " + std::to_string(rect.width) + "x" +
                          std::to_string(rect.height));
  }

  // The colours that can lie under the text's centre: the window, then each image drawn before
  // it there, a filled image both as filled and as empty, a gradient at each of its stops.
  void CheckContrast(const std::string& where, const std::string& path, const ui::Text& text,
                     const std::vector<ui::DrawItem>& items, size_t index) {
    const engine::Vector2 at = text.WorldRect().Center();
    std::vector<Color> below{kWindowBackground};
    for (size_t j = 0; j < index; ++j) {
      const auto* image = dynamic_cast<const ui::Image*>(items[j].graphic);
      if (!image || !items[j].drawn || !image->WorldRect().Contains(at)) continue;
      if (const auto clip = image->ClipRect(); clip && !clip->Contains(at)) continue;
      const Color tint = image->EffectiveColor();
      if (tint.a <= 0.01f) continue;
      std::vector<Color> covering{tint};
      if (const frontend::SpriteArt* art = Art().Find(image->sprite())) covering = art->Covering(tint);
      if (covering.empty()) continue;  // a bare symbol or a frame leaves its ground showing
      const bool partly = image->type == ui::ImageType::Filled && image->fillAmount() < 1;
      std::vector<Color> next;
      for (Color ground : below) {
        if (partly) next.push_back(ground);
        if (!partly || image->fillAmount() > 0)
          for (Color c : covering) next.push_back(Over(c, ground));
      }
      below = std::move(next);
    }
    for (const ui::TextRun& run : text.Runs())
      for (Color ground : below) {
        const float ratio = ContrastRatio(Over(run.color, ground), ground);
        if (!Readable(ratio, text.fontSize, run.bold)) {
          found.contrast.push_back(where + ": " + path + " '" + run.text + "' " + std::to_string(ratio) + ":1");
          break;
        }
      }
  }

  // The name field's text stays clear of the button beside it.
  void CheckNameFields() {
    for (const char* screen : {"TypeSimpleScreen", "TypeTwoVariantsScreen", "TypeThreeVariantsScreen"}) {
      const std::string panel = std::string(screen) + "/Panel/";
      engine::GameObject* field = Game().Find(panel + "NameField/Text");
      engine::GameObject* button = Game().Find(panel + "RandomNameButton");
      if (field && button && field->activeInHierarchy()) {
        EXPECT_LE(field->rectTransform()->WorldRect().xMax(), button->rectTransform()->WorldRect().x) << screen;
      }
    }
  }

  // The texts a translated screen shows as the English one did, beyond numbers, the names the
  // player gave and texts made from a table entry that is the same in both languages.
  void CompareWithEnglish(const std::map<std::string, Screen>& english, const std::map<std::string, Screen>& other,
                          const std::string& language) {
    const std::vector<std::string> same = SameAsEnglish(language);
    for (const auto& [file, screen] : other) {
      const auto reference = english.find(file);
      if (screen.language != language || reference == english.end() ||
          reference->second.language != loc::Localization::kFallbackLanguage)
        continue;
      for (const auto& [path, text] : screen.texts) {
        const auto it = reference->second.texts.find(path);
        if (it == reference->second.texts.end() || it->second != text || !HasLetter(text) || Named(text) ||
            StorePrice(text) ||
            IsAmount(text) ||
            std::any_of(same.begin(), same.end(), [&](const std::string& entry) {
              const std::string literal = entry.substr(0, entry.find('{'));
              return !literal.empty() && text.starts_with(literal);
            }))
          continue;
        found.english.push_back(file + " in " + language + ": " + path + " '" + text + "'");
      }
    }
  }

  // Holds a name the player gave a business in one of the games played.
  bool Named(const std::string& text) const {
    return std::any_of(playerNames.begin(), playerNames.end(),
                       [&](const std::string& name) { return text.find(name) != std::string::npos; });
  }
  // An amount with its metric suffix ("$6.00B"), the same in every language.
  static bool IsAmount(const std::string& text) {
    static const std::regex amount(R"(^-?\$?[0-9][0-9.,]*[KMBT]?$)");
    return std::regex_match(text, amount);
  }

  // The store's own price texts ("4.99 USD"), the same in every language.
  bool StorePrice(const std::string& text) {
    auto* controller = Game().FindObjectOfType<IAP::IAPController>();
    if (!controller) return false;
    return std::any_of(controller->_products.begin(), controller->_products.end(), [&](const auto& product) {
      return product && controller->GetProductPrice(product->AndroidProductId) == text;
    });
  }

  static std::vector<std::string> SameAsEnglish(const std::string& language) {
    auto table = [](const std::string& name) {
      return nlohmann::json::parse(ReadFile(kData + "/localization/" + name + ".json"), nullptr, false);
    };
    const nlohmann::json english = table("English"), other = table(language);
    std::vector<std::string> same;
    for (const auto& [key, value] : english.items())
      if (other.contains(key) && other[key] == value) same.push_back(value.get<std::string>());
    return same;
  }

  Findings found;
  std::set<std::string> playerNames;  // the business names of every game played, and the vehicles'
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (size_t i = 0; i < lines.size() && i < 40; ++i) out += "\n  " + lines[i];
  if (lines.size() > 40) out += "\n  … and " + std::to_string(lines.size() - 40) + " more";
  return out;
}

TEST_P(GalleryLooks, EveryScreenHasArtReadsFitsAndSpeaksItsLanguage) {
  const auto& [script, id] = GetParam();
  const std::string language = Game::Localization::LocalizationHelper::GetLanguageById(id);
  const std::map<std::string, Screen> screens = Play(script, id);
  EXPECT_FALSE(screens.empty()) << script << " took no screenshot";
  if (id != 0) {
    // The English game played the same way, for comparison.
    const std::vector<std::string> sprites = found.sprites, fit = found.fit, contrast = found.contrast;
    const std::map<std::string, Screen> english = Play(script, 0);
    found.sprites = sprites;
    found.fit = fit;
    found.contrast = contrast;
    CompareWithEnglish(english, screens, language);
  }
  EXPECT_TRUE(found.sprites.empty()) << "sprites without art:" << Lines(found.sprites);
  EXPECT_TRUE(found.fit.empty()) << "texts that overflow:" << Lines(found.fit);
  EXPECT_TRUE(found.contrast.empty()) << "texts that do not read:" << Lines(found.contrast);
  EXPECT_TRUE(found.english.empty()) << "English left in " << language << ":" << Lines(found.english);
}

INSTANTIATE_TEST_SUITE_P(Gallery, GalleryLooks, ::testing::ValuesIn(GalleryCases()), [](const auto& info) {
  std::string name = info.param.script + "_" + Game::Localization::LocalizationHelper::GetLanguageById(info.param.language);
  std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
