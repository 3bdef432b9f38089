#include "cli/conversion.h"

#include <optional>

#include "calc/extended.h"
#include "calc/parse_decimal.h"
#include "calc/pressure_unit.h"
#include "calc/recalculate.h"

namespace humix::cli {
namespace {

// The decimal separator of the numbers read (ParseDecimal reads "," as it reads ".").
constexpr std::string_view kDecimalSeparator = ".";

std::string NotAMeasureMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a measure; valid: " + MeasureChoices();
}

std::string NotAUnitMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a pressure unit; valid: " + PressureUnitChoices();
}

std::string NotAFormulaMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a formula set; valid: " + FormulaChoices();
}

class TFieldReader {
 public:
  explicit TFieldReader(const TFieldTexts& texts, std::vector<TFieldError>& errors)
      : texts_(texts), errors_(errors) {}

  std::optional<std::int32_t> Measure(TField field) {
    auto measure = ParseMeasure(Text(field));
    if (!measure) Fail(field, NotAMeasureMessage(Text(field)));
    return measure;
  }

  std::optional<std::int32_t> Unit(TField field) {
    auto unit = ParsePressureUnit(Text(field));
    if (!unit) Fail(field, NotAUnitMessage(Text(field)));
    return unit;
  }

  std::optional<calc::TFormulaChoice> Formula() {
    auto formula = ParseFormula(Text(TField::Formula));
    if (!formula) Fail(TField::Formula, NotAFormulaMessage(Text(TField::Formula)));
    return formula;
  }

  std::optional<long double> Number(TField field) {
    auto number = calc::TryParseDecimal(Text(field), kDecimalSeparator);
    if (!number) Fail(field, NotANumberMessage(Text(field)));
    return number;
  }

  // A temperature in °C as kelvin.
  std::optional<long double> TemperatureK(TField field) {
    auto celsius = Number(field);
    if (!celsius) return std::nullopt;
    try {
      return (calc::TExtended(*celsius) + calc::kCelsiusToKelvin).Value();
    } catch (const calc::TCalcFailure&) {
      Fail(field, NotANumberMessage(Text(field)));
      return std::nullopt;
    }
  }

  // A pressure in its unit as millibar; nothing when either field does not read.
  std::optional<long double> PressureMbar(TField field, TField unitField) {
    auto number = Number(field);
    auto unit = Unit(unitField);
    if (!number || !unit) return std::nullopt;
    try {
      return calc::PressureToMbar(*number, *unit).Value();
    } catch (const calc::TCalcFailure&) {
      Fail(field, NotANumberMessage(Text(field)));
      return std::nullopt;
    }
  }

 private:
  std::string_view Text(TField field) const { return texts_[static_cast<std::size_t>(field)]; }
  void Fail(TField field, std::string message) { errors_.push_back({field, std::move(message)}); }

  const TFieldTexts& texts_;
  std::vector<TFieldError>& errors_;
};

}  // namespace

std::string_view DefaultFieldText(TField field) {
  switch (field) {
    case TField::TIn:
    case TField::TOut:
      return kDefaultTemperatureText;
    case TField::PIn:
    case TField::POut:
      return kDefaultPressureText;
    case TField::PInUnit:
    case TField::POutUnit:
      return kDefaultPressureUnitText;
    case TField::Formula:
      return kDefaultFormulaText;
    case TField::From:
    case TField::Value:
    case TField::To:
      break;
  }
  return {};
}

std::string NotANumberMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string CheckField(TField field, std::string_view text) {
  switch (field) {
    case TField::From:
    case TField::To:
      return ParseMeasure(text) ? std::string() : NotAMeasureMessage(text);
    case TField::PInUnit:
    case TField::POutUnit:
      return ParsePressureUnit(text) ? std::string() : NotAUnitMessage(text);
    case TField::Formula:
      return ParseFormula(text) ? std::string() : NotAFormulaMessage(text);
    case TField::Value:
    case TField::TIn:
    case TField::TOut:
    case TField::PIn:
    case TField::POut:
      break;
  }
  return calc::TryParseDecimal(text, kDecimalSeparator) ? std::string() : NotANumberMessage(text);
}

std::string CheckPressure(std::string_view pressure, std::string_view unit) {
  std::vector<TFieldError> errors;
  TFieldTexts texts;
  texts[static_cast<std::size_t>(TField::PIn)] = pressure;
  texts[static_cast<std::size_t>(TField::PInUnit)] = unit;
  TFieldReader(texts, errors).PressureMbar(TField::PIn, TField::PInUnit);
  return errors.empty() ? std::string() : errors.front().Message;
}

TFieldConversion Convert(const TFieldTexts& texts, std::string_view decimalSeparator,
                         calc::TStepPolicy policy) {
  TFieldConversion conversion;
  TFieldReader reader(texts, conversion.Errors);
  calc::TCalcState state;  // every field zero
  auto from = reader.Measure(TField::From);
  auto value = reader.Number(TField::Value);
  auto to = reader.Measure(TField::To);
  auto tIn = reader.TemperatureK(TField::TIn);
  auto tOut = reader.TemperatureK(TField::TOut);
  auto pIn = reader.PressureMbar(TField::PIn, TField::PInUnit);
  auto pOut = reader.PressureMbar(TField::POut, TField::POutUnit);
  auto formula = reader.Formula();
  if (!conversion.Errors.empty()) return conversion;
  state.InputValue = *value;
  state.InputTempK = *tIn;
  state.OutputTempK = *tOut;
  state.InputPressure = *pIn;
  state.OutputPressure = *pOut;
  state.Formula = *formula;
  conversion.Outcome = calc::Calculate(state, *from, *to, policy);
  conversion.Result = calc::OutcomeText(conversion.Outcome, decimalSeparator);
  return conversion;
}

}  // namespace humix::cli
