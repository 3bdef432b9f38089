// What the window must show after any history of user actions, kept beside the window by the
// monkey test: which fields the measure choices have left visible (they depend on the order of
// the choices, not only on the two selected measures), the calculator state the fields' texts
// give, and the checks of the window against both.
#pragma once

#include <optional>
#include <string>

#include "calc/calc_state.h"
#include "ui/main_window.h"

namespace humix::monkey {

// The control that Tab (or Shift+Tab, backwards) from `from` must reach: the next control of
// the cycle in creation order that is visible and enabled, wrapping around; nullptr when `from`
// is not in the cycle.
QWidget* TabTarget(const ui::TMainWindow& window, QWidget* from, bool backwards);

class TWindowModel {
 public:
  // Starts from the window as start-up leaves it (every field visible, the output line's
  // definition shown) and follows it from then on: wraps the handlers of the measure lists, the
  // number fields and the unit lists, so that the model sees every run of them.
  explicit TWindowModel(ui::TMainWindow& window);

  // Every disagreement between the window and the model since the previous check, or nothing.
  std::optional<std::string> Check(const ui::TMainWindow& window);

  // How often a measure list's handler has run.
  int MeasureHandlerRuns() const { return measureHandlerRuns_; }

 private:
  struct TLine {
    bool TemperatureShown = true;
    bool PressureShown = true;
  };

  // A measure list's handler has run: side 1 the input line, 2 the output line.
  void MeasureChosen(int side, const ui::TMainWindow& window);
  void ApplyLineRule(TLine& line, int measure);
  // A field's handler has run: the state field must hold what the text gives, or what it held
  // before when the text does not read.
  void FieldRead(const char* name, long double before, long double after,
                 std::optional<long double> fromText);

  TLine input_;
  TLine output_;
  int definitionSide_ = 2;  // the line whose measure was chosen last
  int measureHandlerRuns_ = 0;
  std::string failures_;  // found by the handlers' wrappers since the last check
};

}  // namespace humix::monkey
