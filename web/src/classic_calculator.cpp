#include "web/src/classic_calculator.h"

#include <utility>

#include "calc/recalculate.h"

namespace humix::web {

TClassicCalculator::TClassicCalculator(std::string decimalSeparator)
    : entry_{state_, std::move(decimalSeparator), nullptr} {}

void TClassicCalculator::InputValueChange(const std::string& text) {
  calc::InputValueChange(entry_, text);
}

void TClassicCalculator::InputTempChange(const std::string& text) {
  calc::InputTempChange(entry_, text);
}

void TClassicCalculator::OutputTempChange(const std::string& text) {
  calc::OutputTempChange(entry_, text);
}

void TClassicCalculator::InputPressureChange(std::int32_t unitIndex, const std::string& text) {
  calc::InputPressureChange(entry_, unitIndex, text);
}

void TClassicCalculator::OutputPressureChange(std::int32_t unitIndex, const std::string& text) {
  calc::OutputPressureChange(entry_, unitIndex, text);
}

void TClassicCalculator::SetFormula(std::int32_t formula) {
  state_.Formula = static_cast<calc::TFormulaChoice>(formula & 0xFF);
}

std::string TClassicCalculator::Recalculate(std::int32_t inputMeasure, std::int32_t outputMeasure) {
  return calc::OutcomeText(
      calc::Calculate(state_, inputMeasure, outputMeasure, calc::TStepPolicy::spUntilSettled),
      entry_.DecimalSeparator);
}

}  // namespace humix::web
