// Keystroke latency: from a key event in InputValueEdit to ResultEdit holding the new text, with
// the wet-bulb output selected (two 1000-step searches per keystroke), for both formula sets.
// The key events alternate between typing "0" after "5" and erasing it again, so that every
// keystroke changes the value and the result. The floor is the recalculation itself on the same
// state, so the ratio is what the window adds; the budget is 1 ms per keystroke.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <string>

#include "bench/figures.h"
#include "calc/calc_state.h"
#include "calc/recalculate.h"
#include "res/resources.h"
#include "ui/main_window.h"

namespace humix::bench {

namespace {

constexpr double kKeystrokeBudgetNs = 1e6;  // 1 ms

// The window, created once for the whole run on the offscreen platform, in a fresh working
// folder (a formula click writes the settings file there).
struct TWindowUnderTest {
  QLineEdit* Input = nullptr;
  QLineEdit* Result = nullptr;
  QComboBox* InputMeasure = nullptr;
  QComboBox* OutputMeasure = nullptr;
  QRadioButton* Wmo = nullptr;
  QRadioButton* GoffGratch = nullptr;
};

TWindowUnderTest* CreateWindow() {
  static char folder[] = "/tmp/humix-bench-keystroke-XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) return nullptr;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("XDG_RUNTIME_DIR", folder, 0);
  static int argc = 1;
  static char name[] = "humix_bench_keystroke";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
  res::InitResources();
  ui::CreateMainWindow();
  QWidget& form = *ui::MainWindow->Form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return nullptr;
  auto* window = new TWindowUnderTest;
  window->Input = form.findChild<QLineEdit*>(QStringLiteral("InputValueEdit"));
  window->Result = form.findChild<QLineEdit*>(QStringLiteral("ResultEdit"));
  window->InputMeasure = form.findChild<QComboBox*>(QStringLiteral("InputMeasureList"));
  window->OutputMeasure = form.findChild<QComboBox*>(QStringLiteral("OutputMeasureList"));
  window->Wmo = form.findChild<QRadioButton*>(QStringLiteral("WmoRadio"));
  window->GoffGratch = form.findChild<QRadioButton*>(QStringLiteral("GoffGratchRadio"));
  if (!window->Input || !window->Result || !window->InputMeasure || !window->OutputMeasure ||
      !window->Wmo || !window->GoffGratch) {
    return nullptr;
  }
  return window;
}

TWindowUnderTest* Window() {
  static TWindowUnderTest* window = CreateWindow();
  return window;
}

// Chooses the formula set and the wet-bulb output as a user would (a click, a choice in the
// list, whose handler arrives through the event queue) and leaves "5" in InputValueEdit with the
// cursor at its end.
bool PrepareWetBulb(TWindowUnderTest& window, calc::TFormulaChoice formula) {
  (formula == calc::kFormulaWmo ? window.Wmo : window.GoffGratch)->click();
  window.OutputMeasure->setCurrentIndex(calc::hmWetBulb);
  emit window.OutputMeasure->activated(calc::hmWetBulb);
  QCoreApplication::processEvents();
  window.Input->setText(QStringLiteral("5"));
  window.Input->setCursorPosition(1);
  QCoreApplication::processEvents();
  return ui::CalcState.Formula == formula &&
         window.OutputMeasure->currentIndex() == calc::hmWetBulb;
}

void BenchKeystroke(benchmark::State& state, calc::TFormulaChoice formula) {
  TWindowUnderTest* window = Window();
  if (window == nullptr || !PrepareWetBulb(*window, formula)) {
    state.SkipWithError("the window or its controls could not be set up");
    return;
  }
  bool typed = false;  // "50" in the field, else "5"
  for (auto _ : state) {
    const QString before = window->Result->text();
    QTest::keyClick(window->Input, typed ? Qt::Key_Backspace : Qt::Key_0);
    typed = !typed;
    if (window->Result->text() == before) {
      state.SkipWithError("ResultEdit did not change");
      break;
    }
    // The frame that a keystroke asks for is painted before the next key, as at a real window.
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

// The recalculation that each keystroke runs, on a copy of the window's state.
void BenchWindowRecalculation(benchmark::State& state, calc::TFormulaChoice formula) {
  TWindowUnderTest* window = Window();
  if (window == nullptr || !PrepareWetBulb(*window, formula)) {
    state.SkipWithError("the window or its controls could not be set up");
    return;
  }
  calc::TCalcState calc = ui::CalcState;
  const int inputMeasure = window->InputMeasure->currentIndex();
  bool typed = false;
  for (auto _ : state) {
    calc.InputValue = typed ? 5 : 50;
    typed = !typed;
    std::string text = calc::Recalculate(calc, inputMeasure, calc::hmWetBulb, ui::DecimalSeparator);
    benchmark::DoNotOptimize(text);
  }
}

bool RegisterKeystrokeBenchmarks() {
  for (const calc::TFormulaChoice formula : {calc::kFormulaWmo, calc::kFormulaGoffGratch}) {
    const std::string set = formula == calc::kFormulaWmo ? "wmo" : "goff_gratch";
    const std::string key = "Keystroke/" + set + "/wet_bulb";
    const std::string floor = key + "/recalculation";
    benchmark::RegisterBenchmark(key.c_str(), BenchKeystroke, formula)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(floor.c_str(), BenchWindowRecalculation, formula)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    AddFigure({"key/" + set + "/budget", key, "", kKeystrokeBudgetNs, 1.0,
               "keystroke to new ResultEdit text, wet bulb, " + set + " / 1 ms", true});
    AddFigure({"key/" + set + "/window", key, floor, 1, 0,
               "keystroke / the recalculation it runs (what the window adds)", true});
  }
  return true;
}

const bool kRegistered = RegisterKeystrokeBenchmarks();

}  // namespace

}  // namespace humix::bench
