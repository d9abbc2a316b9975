/*
 * Checks how the game picks, shows and saves its language. The first tests pin lookups between
 * ids, names, device strings and text keys. The initializer tests boot a scene and check that the
 * module reads the tables, applies the device language and reports done once. The switcher tests
 * start the main scene, where a saved id wins over the device language and a choice updates the
 * label, icons, menu and save file. The fixtures work on the shared current Localization object,
 * so SetUp reloads its tables before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/localization/localization_data.h"
#include "core/localization/localization_helper.h"
#include "core/localization/localization_initializer.h"
#include "core/localization/localization_keys.h"
#include "core/localization/localization_save.h"
#include "core/localization/localization_switcher.h"
#include "core/save/save_data_service.h"
#include "platform/di/di.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/localization/localization.h"
#include "tests/support/harness.h"

namespace {

using Game::Localization::LocalizationHelper;
using Game::Localization::LocalizationKeys;

TEST(LocalizationHelper, LanguagesById) {
  // The ids run from 0 to 7; values on either side of that range, here -1, 8 and 100, fall back to
  // English.
  const std::pair<int, const char*> cases[] = {
      {-1, "English"},
      {0, "English"},
      {1, "Russian"},
      {2, "German"},
      {3, "French"},
      {4, "Spanish (Latin America)"},
      {5, "Portuguese (Latin America)"},
      {6, "Turkish"},
      {7, "Japanese"},
      {8, "English"},
      {100, "English"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(LocalizationHelper::GetLanguageById(id), name) << id;
}

TEST(LocalizationHelper, DeviceLanguages) {
  // A device may give an English language name, in either case, or a locale code. Only the
  // language part of a code counts: pt_PT and pt_BR both give 5, and es-ES gives 4, the Latin
  // American Spanish. Languages the game doesn't have, an empty string, C and Unknown give 0.
  const std::pair<const char*, int> cases[] = {
      {"English", 0},    {"Russian", 1}, {"German", 2},    {"French", 3},      {"Spanish", 4},
      {"Portuguese", 5}, {"Turkish", 6}, {"Japanese", 7},  {"russian", 1},     {"pt_BR.UTF-8", 5},
      {"pt_PT", 5},      {"pt-BR", 5},   {"es_MX", 4},     {"es-ES", 4},       {"ja_JP.UTF-8", 7},
      {"de_DE@euro", 2}, {"tr", 6},      {"Ukrainian", 0}, {"uk_UA.UTF-8", 0}, {"Chinese", 0},
      {"zh_CN", 0},      {"", 0},        {"C", 0},         {"Unknown", 0},
  };
  for (const auto& [device, id] : cases) {
    EXPECT_EQ(LocalizationHelper::GetIdByLanguage(device), id) << device;
    // The direct name lookup must agree with going through the id, or the text and the saved id
    // could name different languages.
    EXPECT_EQ(LocalizationHelper::GetLanguageBySystem(device), LocalizationHelper::GetLanguageById(id))
        << device;
  }
}

TEST(LocalizationKeys, KeysById) {
  using Repair = LocalizationKeys::Businesses::RepairSpecializtions;
  using Mma = LocalizationKeys::Businesses::Mma;
  // An id outside the table gives the first key, here for -1 and 3, and in the table below for -1
  // and 4.
  const std::pair<int, const char*> repair[] = {
      {-1, "Businesses.Repair.OrdinaryShort"}, {0, "Businesses.Repair.OrdinaryShort"},
      {1, "Businesses.Repair.LuxuryShort"},    {2, "Businesses.Repair.PremiumShort"},
      {3, "Businesses.Repair.OrdinaryShort"},
  };
  for (const auto& [id, key] : repair) EXPECT_STREQ(Repair::GetLocalization(id), key) << id;
  const std::pair<int, const char*> mma[] = {
      {-1, "Businesses.Mma.Difficulty1"}, {0, "Businesses.Mma.Difficulty1"},
      {1, "Businesses.Mma.Difficulty2"},  {2, "Businesses.Mma.Difficulty3"},
      {3, "Businesses.Mma.Difficulty4"},  {4, "Businesses.Mma.Difficulty1"},
  };
  for (const auto& [id, key] : mma) EXPECT_STREQ(Mma::GetLocalization(id), key) << id;
}

// An engine whose data folder holds tables written by the test and whose save folder is fresh.
struct GlueFixture : ::testing::Test {
  testsupport::TempDir data;
  testsupport::TempDir saves;
  engine::ManualClock clock;
  // Held by pointer so that a test can start the engine again with another device language while
  // the folders and the clock stay.
  std::unique_ptr<engine::Engine> engine;
  engine::LogCapture logs;
  loc::Localization& localization = loc::Localization::Current();

  void SetUp() override {
    std::filesystem::create_directory(data.Path() / "localization");
    WriteTable("English", R"({"General.Language.Picked.Short": "EN", "Hello": "Hello"})");
    WriteTable("Russian", R"({"General.Language.Picked.Short": "RU", "Hello": "Привет"})");
    // German and Portuguese have no Hello, so a lookup there has to fall back to English.
    WriteTable("German", R"({"General.Language.Picked.Short": "DE"})");
    WriteTable("Portuguese (Latin America)", R"({"General.Language.Picked.Short": "PT"})");
    localization.ReadTables(data.Path() / "localization");
    // The shared object still has the language an earlier test left, so each test begins from
    // English.
    localization.SetCurrentLanguage("English");
  }
  // Members are destroyed in reverse order, so without this reset the log capture would go before
  // the engine.
  void TearDown() override { engine.reset(); }

  void WriteTable(const std::string& language, const std::string& json) {
    // Binary mode writes the bytes as given, so the UTF-8 text isn't altered on any platform.
    std::ofstream(data.Path() / "localization" / (language + ".json"), std::ios::binary) << json;
  }
  void StartEngine(const std::string& deviceLanguage) {
    // Assigning alone would build the new engine while the old one still lived; the reset keeps it
    // to one at a time.
    engine.reset();
    engine = std::make_unique<engine::Engine>(engine::EngineConfig{.clock = &clock,
                                                                   .saveDir = saves.Path().string(),
                                                                   .dataDir = data.Path().string(),
                                                                   .systemLanguage = deviceLanguage});
  }
  void Frame() {
    clock.Advance(0.1);
    engine->Frame(0.1);
  }
};

struct InitializerFixture : GlueFixture {
  // Boots a scene with the module on it and starts the module, as the boot manager does.
  Game::Localization::LocalizationInitializer& Boot(const std::string& deviceLanguage) {
    StartEngine(deviceLanguage);
    engine->Scenes().Register("BootScene", [](engine::Scene& s) {
      s.CreateGameObject("Localization").AddComponent<Game::Localization::LocalizationInitializer>();
    });
    engine->Scenes().LoadSceneAsync("BootScene");
    Frame();
    auto* module = engine->Scenes()
                       .GetSceneByName("BootScene")
                       ->FindObjectOfType<Game::Localization::LocalizationInitializer>(true);
    // Set back for each boot, as one test boots several times. A report from another sender adds
    // 100, so a value of 1 means exactly one report, and from this module.
    reported = 0;
    module->OnInitialized().Add(
        [this, module](IInitializer& done) { reported += &done == module ? 1 : 100; });
    // The listener is added before this call because the module finishes within it: the tests look
    // at the result without running another frame.
    module->StartInitialize();
    return *module;
  }
  int reported = 0;
};

TEST_F(InitializerFixture, ReadsTheTablesAndSpeaksTheDeviceLanguage) {
  struct Case {
    const char* device;
    const char* language;
    const char* hello;
  };
  // The rows are a language with a full table, one whose table lacks Hello, and one the game
  // doesn't have.
  for (const Case& c :
       {Case{"Russian", "Russian", "Привет"}, Case{"pt_BR.UTF-8", "Portuguese (Latin America)", "Hello"},
        Case{"Ukrainian", "English", "Hello"}}) {
    localization.ReadTables(data.Path() / "absent");  // the module must read the tables itself
    auto& module = Boot(c.device);
    EXPECT_TRUE(module.IsInitialized()) << c.device;
    EXPECT_EQ(reported, 1) << c.device;
    EXPECT_EQ(localization.CurrentLanguage(), c.language) << c.device;
    EXPECT_EQ(localization.GetText("Hello"), c.hello) << c.device;
  }
}

TEST_F(InitializerFixture, ReportsDoneWithABrokenOrMissingTable) {
  // The JSON ends after the key, so the table can't be parsed. The language still becomes Russian,
  // its texts come from English, and a warning names the table.
  WriteTable("Russian", "{\"Hello\": ");
  auto& module = Boot("Russian");
  EXPECT_TRUE(module.IsInitialized());
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(localization.CurrentLanguage(), "Russian");
  EXPECT_EQ(localization.GetText("Hello"), "Hello");
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Warning, "'Russian'"));

  // Even with the whole folder gone the module must report done, or whatever waits for it would
  // never go on.
  std::filesystem::remove_all(data.Path() / "localization");
  auto& again = Boot("German");
  EXPECT_TRUE(again.IsInitialized());
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(localization.GetText("Hello"), "Hello");
}

struct SwitcherFixture : GlueFixture {
  std::unique_ptr<Services::SaveDataService> saveService;
  std::unique_ptr<di::ProjectContext> project;
  // This pointer, like the icons, label and menu below, is borrowed from the scene of the latest
  // Start. The next Start replaces the engine and sets them again, so a copy kept from before must
  // not be used.
  Game::Localization::LocalizationSwitcher* switcher = nullptr;
  std::vector<ui::Image*> icons;
  ui::Text* label = nullptr;
  engine::GameObject* menu = nullptr;
  int changes = 0;
  base::Event<>::Id changeListener = 0;

  void TearDown() override {
    // The listener captures this fixture, while the Localization object outlives it, so it has to
    // be removed before the fixture goes.
    localization.LanguageChanged().Remove(changeListener);
    project.reset();
    GlueFixture::TearDown();
  }

  // Starts the main scene with the picker on it; the save folder survives between starts.
  void Start(const std::string& deviceLanguage) {
    // The context was built on the old engine, so it goes before StartEngine destroys that engine.
    project.reset();
    StartEngine(deviceLanguage);
    // A new service on the same folder makes a later start depend on what the earlier one wrote to
    // disk.
    saveService = std::make_unique<Services::SaveDataService>(saves.Path().string(), nullptr);
    project =
        std::make_unique<di::ProjectContext>(*engine, std::vector<di::Installer>{[this](di::Container& c) {
          c.Bind<Services::SaveDataService>().FromInstance(saveService.get());
        }});
    // The scene builder only appends, so icons of the previous scene would otherwise stay in the
    // list as dangling pointers.
    icons.clear();
    engine->Scenes().Register("MainSceneNewDesign", [this](engine::Scene& s) {
      auto& root = s.CreateGameObject("Localization", true);
      auto& picker = root.AddComponent<Game::Localization::LocalizationSwitcher>();
      // The builder fills the picker's fields before the scene's first frame runs.
      picker.menu = &root.CreateChild("Menu");
      // One icon is made for each language in id order, so an icon's index is its language id.
      for (int i = 0; i < LocalizationHelper::kLanguageCount; ++i)
        icons.push_back(&picker.menu->CreateChild("Language" + std::to_string(i)).AddComponent<ui::Image>());
      picker.buttonIcons = icons;
      picker.iconOn = "Icons/On";
      picker.iconOff = "Icons/Off";
      picker.currentLanguage = &root.CreateChild("Current").AddComponent<ui::Text>();
      switcher = &picker;
      label = picker.currentLanguage;
      menu = picker.menu;
    });
    // Removing the old listener first leaves just one after several starts, so a language change
    // is counted once.
    localization.LanguageChanged().Remove(changeListener);
    changeListener = localization.LanguageChanged().Add([this] { ++changes; });
    engine->Scenes().LoadSceneAsync("MainSceneNewDesign");
    Frame();
  }
  // An empty result means no usable record, which differs from a saved 0, the id of English.
  std::optional<int> Saved() {
    auto record = Services::LoadLocalizationData(*saveService);
    return record ? std::optional<int>(record->LanguageID) : std::nullopt;
  }
  // Returns the index of the one icon that is on, -1 if none is, and 100 if there are several, so
  // comparing it with an id also proves that no other icon is on. The rest must show the off
  // sprite.
  int IconsOn() const {
    int on = -1;
    for (size_t i = 0; i < icons.size(); ++i) {
      if (icons[i]->sprite() == "Icons/On")
        on = on == -1 ? static_cast<int>(i) : 100;
      else
        EXPECT_EQ(icons[i]->sprite(), "Icons/Off");
    }
    return on;
  }
};

TEST_F(SwitcherFixture, WithoutAChoiceTheDeviceLanguageIsTakenAndSavedSoItStays) {
  Start("German");
  EXPECT_EQ(localization.CurrentLanguage(), "German");
  EXPECT_EQ(switcher->CurrentLanguageID(), 2);
  EXPECT_EQ(label->text(), "DE");
  EXPECT_EQ(IconsOn(), 2);
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_EQ(Saved(), 2);

  // The first start saved German although nobody picked it, so the saved id 2 now wins over
  // French.
  Start("French");  // the device language changed since
  EXPECT_EQ(localization.CurrentLanguage(), "German");
  EXPECT_EQ(switcher->CurrentLanguageID(), 2);
}

TEST_F(SwitcherFixture, AChoiceSwitchesTheLanguageOnceAndIsSaved) {
  Start("English");
  // Start may change the language itself, so counting begins after it.
  changes = 0;
  switcher->OpenCloseMenu();
  EXPECT_TRUE(menu->activeSelf());
  // Label, icons, menu and file must all follow within this call, as no frame runs before the
  // checks.
  switcher->SetLocalization(5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization.CurrentLanguage(), "Portuguese (Latin America)");
  EXPECT_EQ(label->text(), "PT");
  EXPECT_EQ(IconsOn(), 5);
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_EQ(Saved(), 5);
  switcher->OpenCloseMenu();
  switcher->OpenCloseMenu();
  EXPECT_FALSE(menu->activeSelf());

  Start("English");
  EXPECT_EQ(localization.CurrentLanguage(), "Portuguese (Latin America)");
  EXPECT_EQ(IconsOn(), 5);
}

TEST_F(SwitcherFixture, ASavedIdOutsideTheLanguagesShowsEnglish) {
  // Start makes its own service, so this earlier one is needed to put the odd id on disk first.
  saveService = std::make_unique<Services::SaveDataService>(saves.Path().string(), nullptr);
  // 12 still counts as a saved choice, so the device's Russian isn't used. The name lookup turns
  // it into English, but no icon has index 12, so none is on.
  Services::SaveLocalizationData(*saveService, 12);
  Start("Russian");
  EXPECT_EQ(localization.CurrentLanguage(), "English");
  EXPECT_EQ(label->text(), "EN");
  EXPECT_EQ(IconsOn(), -1);
}

TEST_F(SwitcherFixture, ABrokenSaveMeansNoChoice) {
  // An unreadable record counts as none: the device language is taken, and its id 1 can be read
  // back afterwards.
  std::ofstream(saves / "LocalizationData.json") << "{not json";
  Start("Russian");
  EXPECT_EQ(localization.CurrentLanguage(), "Russian");
  EXPECT_EQ(Saved(), 1);
}

TEST_F(SwitcherFixture, TheChoiceIsSavedAgainAtPauseAndQuitButNotAtResume) {
  Start("Russian");
  const auto file = saves.Path() / "LocalizationData.json";
  const auto backup = saves.Path() / "LocalizationData.backup.json";
  // Both the record and its backup are removed, so a file found later must have been written after
  // this point.
  const auto forget = [&] {
    std::filesystem::remove(file);
    std::filesystem::remove(backup);
  };
  forget();
  engine->Pause(true);
  EXPECT_TRUE(std::filesystem::exists(file));
  forget();
  engine->Pause(false);
  EXPECT_FALSE(std::filesystem::exists(file));
  // The file was removed before the resume and stayed missing after it, so the id read back below
  // was written by quitting.
  engine->Quit();
  EXPECT_EQ(Saved(), 1);
}

}  // namespace
