// The JavaScript interface of the web page's module (embind).
#include <emscripten/bind.h>

#include "web/src/classic_calculator.h"

namespace humix::web {
namespace {

EMSCRIPTEN_BINDINGS(humix_classic) {
  emscripten::class_<TClassicCalculator>("ClassicCalculator")
      .constructor<std::string>()
      .function("inputValueChange", &TClassicCalculator::InputValueChange)
      .function("inputTempChange", &TClassicCalculator::InputTempChange)
      .function("outputTempChange", &TClassicCalculator::OutputTempChange)
      .function("inputPressureChange", &TClassicCalculator::InputPressureChange)
      .function("outputPressureChange", &TClassicCalculator::OutputPressureChange)
      .function("setFormula", &TClassicCalculator::SetFormula)
      .function("recalculate", &TClassicCalculator::Recalculate);
}

}  // namespace
}  // namespace humix::web
