#include "host/interaction.h"

#include <sstream>

#include "platform/ui/describe.h"
#include "platform/ui/event_system.h"

namespace host {
namespace {

ui::EventSystem* Events(std::string& error) {
  ui::EventSystem* es = ui::EventSystem::current();
  if (!es) error = "no event system in the loaded scenes";
  return es;
}

void DescribeInto(std::ostringstream& out, const engine::GameObject& g, bool tree) {
  out << g.Path() << (g.activeInHierarchy() ? " [active]" : " [inactive]");
  const std::string element = ui::DescribeElement(g);
  if (!element.empty()) out << ' ' << element;
  out << '\n';
  if (tree) {
    for (auto& c : g.children()) DescribeInto(out, *c, true);
  } else {
    for (const std::string& t : ui::CollectTexts(g)) out << "  \"" << t << "\"\n";
  }
}

// Names the action and the object in front of the event system's reason.
bool Explain(bool ok, const char* verb, const engine::GameObject& target, std::string& error) {
  if (!ok) error = std::string("can't ") + verb + " '" + target.Path() + "': " + error;
  return ok;
}

}  // namespace

bool Tap(engine::GameObject& target, std::string& error) {
  ui::EventSystem* es = Events(error);
  return Explain(es && es->TapObject(target, error), "tap", target, error);
}

bool Click(engine::GameObject& target, std::string& error) {
  ui::EventSystem* es = Events(error);
  return Explain(es && es->ClickObject(target, error), "click", target, error);
}

bool Type(engine::GameObject& target, const std::string& text, std::string& error) {
  ui::EventSystem* es = Events(error);
  return Explain(es && es->TypeInto(target, text, error), "type into", target, error);
}

std::string Describe(const engine::GameObject& target, bool tree) {
  std::ostringstream out;
  DescribeInto(out, target, tree);
  return out.str();
}

}  // namespace host
