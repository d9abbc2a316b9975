/*
 * Turns UI objects into short readable text. One recursive walk gathers the visible strings of a
 * subtree, parents before children, and a chain of type tests words the state of a single
 * component. A component the chain does not recognise gives an empty string, which DescribeElement
 * leaves out when it joins the parts with spaces.
 */
#include "platform/ui/describe.h"

#include "platform/text/number_format.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace ui {
namespace {

// An inactive object ends the walk for its whole subtree, while a disabled Text loses just its own
// string and its children are still visited.
void CollectInto(const engine::GameObject& g, bool includeInactive, std::vector<std::string>& out) {
  if (!includeInactive && !g.activeInHierarchy()) return;
  for (const Text* t : g.GetComponents<Text>()) {
    if (!includeInactive && !t->enabled()) continue;
    if (std::string visible = t->VisibleText(); !visible.empty()) out.push_back(std::move(visible));
  }
  for (auto& child : g.children()) CollectInto(*child, includeInactive, out);
}

std::string Number(double v) { return ::text::Format(v, "0.##"); }
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string Describe(const engine::Component& c) {
  // Tested first, so a component's own description wins over the built-in wording below.
  if (auto* d = dynamic_cast<const IDescribed*>(&c)) return d->Describe();
  if (auto* t = dynamic_cast<const Text*>(&c)) return "Text(" + Quoted(t->VisibleText()) + ")";
  if (auto* i = dynamic_cast<const Image*>(&c)) {
    std::string s = "Image(sprite=" + (i->sprite().empty() ? std::string("none") : i->sprite());
    if (i->type == ImageType::Filled) s += ", fill=" + Number(i->fillAmount());
    return s + ")";
  }
  std::string state;
  // Worked out once for the controls below that print it. A Selectable matching none of the later
  // tests still ends in the empty string.
  if (auto* s = dynamic_cast<const Selectable*>(&c)) state = s->IsInteractable() ? "interactable" : "not interactable";
  if (dynamic_cast<const Button*>(&c)) return "Button(" + state + ")";
  if (auto* t = dynamic_cast<const Toggle*>(&c)) return std::string("Toggle(") + (t->isOn() ? "on" : "off") + ", " + state + ")";
  if (auto* s = dynamic_cast<const Slider*>(&c)) return "Slider(value=" + Number(s->value()) + ", " + state + ")";
  if (auto* f = dynamic_cast<const InputField*>(&c))
    return "InputField(text=" + Quoted(f->text()) + (f->isFocused() ? ", focused" : "") + ", " + state + ")";
  if (auto* r = dynamic_cast<const ScrollRect*>(&c)) {
    const engine::Vector2 n = r->normalizedPosition();
    return "ScrollRect(position=" + Number(n.x) + "," + Number(n.y) + ")";
  }
  return "";
}

}  // namespace

std::vector<std::string> CollectTexts(const engine::GameObject& root, bool includeInactive) {
  std::vector<std::string> out;
  CollectInto(root, includeInactive, out);
  return out;
}

std::string DescribeElement(const engine::GameObject& g) {
  std::string out;
  for (auto& c : g.components()) {
    std::string part = Describe(*c);
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

}  // namespace ui
