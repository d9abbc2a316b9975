#pragma once
// A UI component that holds one chart model, so the renderer can find charts in the UI tree and
// draw each into its object's RectTransform.
#include <variant>

#include "platform/charts/line_chart.h"
#include "platform/charts/pie_chart.h"
#include "platform/engine/object.h"

namespace charts {

class ChartView : public engine::Behaviour {
 public:
  using Model = std::variant<std::monostate, LineChart, PieChart, RingChart>;

  // The view's chart of kind T, made fresh (replacing any other kind) when it holds none.
  template <class T>
  T& Show() {
    if (!std::holds_alternative<T>(model_)) model_.emplace<T>();
    return std::get<T>(model_);
  }
  // The chart if it is of kind T (a RingChart is not a PieChart here), else null.
  template <class T>
  T* As() {
    return std::get_if<T>(&model_);
  }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&model_);
  }
  const Model& model() const { return model_; }
  void Hide() { model_ = std::monostate{}; }

 private:
  Model model_;
};

}  // namespace charts
