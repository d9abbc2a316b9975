/*
 * Turns a game object, alone or with its descendants, into text of one line per object; the input
 * functions answer false with a message that names the object's path.
 */
#include "app/interaction.h"

#include <sstream>

namespace app {
namespace {
void DescribeInto(std::ostringstream& out, const engine::GameObject& g, bool tree) {
  out << g.Path() << (g.activeInHierarchy() ? " [active]" : " [inactive]") << '\n';
  // Depth first: a parent's line comes before those of its children.
  if (tree)
    for (auto& c : g.children()) DescribeInto(out, *c, true);
}
}  // namespace

bool Tap(engine::GameObject& target, std::string& error) {
  error = "'" + target.Path() + "' has nothing to tap";
  return false;
}

bool Click(engine::GameObject& target, std::string& error) {
  error = "'" + target.Path() + "' has nothing to click";
  return false;
}

bool Type(engine::GameObject& target, const std::string&, std::string& error) {
  error = "'" + target.Path() + "' has no input field";
  return false;
}

std::string Describe(const engine::GameObject& target, bool tree) {
  std::ostringstream out;
  DescribeInto(out, target, tree);
  return out.str();
}

}  // namespace app
