// What one whole headless frame of the real game costs (every component, the UI's update and
// layout, no drawing) with the Businesses tab open on a portfolio of 0, 10 and 20 businesses,
// when nothing on screen changes. Goals: under 60 µs with 20 businesses, and under 1 µs more
// per added business; `us_per_added_business` is measured against the empty portfolio of the
// same run. The businesses pay out once a minute of play and the balance is then saved in the
// system's temporary folder: with TMPDIR on a memory file system the figures are the game's
// own work; on a disk they include waiting for those synced writes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <string>

#include "companies/portfolio/my_companies.h"
#include "tests/support/harness.h"

namespace gameframebench {

// The empty portfolio's frame, in µs, once measured in this run.
double emptyPortfolioFrameUs = -1;

bool BuyBusinesses(Companies::MyCompanies& portfolio, int count) {
  while (static_cast<int>(portfolio.MyBusinessCompanies().size()) < count) {
    const size_t before = portfolio.MyBusinessCompanies().size();
    for (const auto& config : portfolio.BusinessConfigs())
      if (static_cast<int>(portfolio.MyBusinessCompanies().size()) < count)
        portfolio.Initialize(config.get(),
                             "Business " + std::to_string(portfolio.MyBusinessCompanies().size()), 1);
    if (portfolio.MyBusinessCompanies().size() == before) return false;
  }
  return true;
}

// Clicks the back button of every business screen that is open (a root "…Screen" with an active
// "BackButton"), the last opened first.
bool CloseBusinessScreens(testsupport::GameHarness& h) {
  for (;;) {
    std::vector<std::string> open;
    for (engine::Scene* scene : h.Host().Engine().Scenes().LoadedScenes())
      for (const auto& root : scene->roots())
        if (root->activeInHierarchy() && root->name().ends_with("Screen"))
          if (engine::GameObject* back = root->Find("BackButton"); back && back->activeInHierarchy())
            open.push_back(root->name() + "/BackButton");
    if (open.empty()) return true;
    // Only the one in front can be clicked.
    if (std::none_of(open.begin(), open.end(), [&](const std::string& path) { return h.Click(path); })) return false;
  }
}

void BM_GameFrameOnBusinessesTab(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  testsupport::GameHarness h;
  if (!h.BootToMain()) return state.SkipWithError("the game did not reach the main scene");
  auto& portfolio = *h.FindObjectOfType<Companies::MyCompanies>();
  if (!BuyBusinesses(portfolio, count)) return state.SkipWithError("the catalog makes no business");
  h.Frames(1);
  // A purchase opens the business's own screen over the tabs; back to the list from each one open.
  if (!CloseBusinessScreens(h)) return state.SkipWithError(h.LastError().c_str());
  if (!h.Click("TabBar/Dock/Panel/BusinessesTab")) return state.SkipWithError(h.LastError().c_str());
  // Past the tab's own transitions, so the frames measured are frames at rest.
  h.Play(2);

  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) h.Frames(1);
  const double frameUs =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      static_cast<double>(state.iterations());

  if (count == 0) emptyPortfolioFrameUs = frameUs;
  else if (emptyPortfolioFrameUs >= 0)
    state.counters["us_per_added_business"] = (frameUs - emptyPortfolioFrameUs) / count;
  state.counters["businesses"] = static_cast<double>(portfolio.MyBusinessCompanies().size());
}
BENCHMARK(BM_GameFrameOnBusinessesTab)->ArgName("businesses")->Arg(0)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace gameframebench
