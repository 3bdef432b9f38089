#include "cli/conversion.h"

#include <optional>

#include "calc/extended.h"
#include "calc/parse_decimal.h"
#include "calc/pressure_unit.h"
#include "calc/recalculate.h"
#include "cli/reference_conversion.h"
#include "cli/reference_fields.h"

namespace humix::cli {
namespace {

// The decimal separator of the numbers read (ParseDecimal reads "," as it reads ".").
constexpr std::string_view kDecimalSeparator = ".";

std::string NotAMeasureMessage(std::string_view text) {
  if (ParseReferenceMeasure(text)) {
    return "'" + std::string(text) + "' is a measure of the reference model only (--model " +
           "reference)";
  }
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
    if (IsDefaultText(TField::Formula, Text(TField::Formula))) {
      return ParseFormula(kDefaultFormulaText);
    }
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

  // Each field that only the reference model reads must keep its default.
  void NoReferenceFields() {
    for (std::size_t f = 0; f < kFieldCount; ++f) {
      auto field = static_cast<TField>(f);
      if (!IsReferenceField(field)) continue;
      if (ReferenceFieldText(field, Text(field)) == ReferenceDefaultText(field)) continue;
      Fail(field, "'" + std::string(Text(field)) + "': only the reference model reads --" +
                      std::string(FieldName(field)) + " (--model reference)");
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
      return kModelDefaultFormulaText;
    case TField::From:
    case TField::Value:
    case TField::To:
      break;
    default:
      return ReferenceDefaultText(field);
  }
  return {};
}

bool IsDefaultText(TField field, std::string_view text) {
  const std::string_view defaultText = DefaultFieldText(field);
  return text.data() == defaultText.data() && text.size() == defaultText.size();
}

bool FieldHasDefault(TField field) {
  return field != TField::From && field != TField::Value && field != TField::To;
}

std::string NotANumberMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string CheckField(TField field, std::string_view text) {
  switch (field) {
    // Before the model of a row is known: what either model reads.
    case TField::From:
    case TField::To:
      return AnyModelMeasureName(text) ? std::string() : NotAMeasureMessage(text);
    case TField::PInUnit:
    case TField::POutUnit:
      return IsAnyModelPressureUnit(text) ? std::string() : NotAUnitMessage(text);
    case TField::Formula:
      return IsAnyModelFormula(text) ? std::string() : NotAFormulaMessage(text);
    case TField::Value:
    case TField::TIn:
    case TField::TOut:
    case TField::PIn:
    case TField::POut:
      break;
    default:
      return CheckReferenceField(field, text);
  }
  return calc::TryParseDecimal(text, kDecimalSeparator) ? std::string() : NotANumberMessage(text);
}

std::string CheckPressure(std::string_view pressure, std::string_view unit) {
  if (!ParsePressureUnit(unit)) return {};  // a unit of the reference model only: a double
  std::vector<TFieldError> errors;
  TFieldTexts texts;
  texts[static_cast<std::size_t>(TField::PIn)] = pressure;
  texts[static_cast<std::size_t>(TField::PInUnit)] = unit;
  TFieldReader(texts, errors).PressureMbar(TField::PIn, TField::PInUnit);
  return errors.empty() ? std::string() : errors.front().Message;
}

TFieldConversion Convert(const TFieldTexts& texts, std::string_view decimalSeparator,
                         calc::TStepPolicy policy) {
  const std::string_view model = texts[static_cast<std::size_t>(TField::Model)];
  const std::optional<bool> reference = ParseModel(model);
  if (!reference) {
    TFieldConversion conversion;
    conversion.Errors.push_back({TField::Model, CheckReferenceField(TField::Model, model)});
    return conversion;
  }
  if (*reference) return ConvertReference(texts, decimalSeparator);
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
  reader.NoReferenceFields();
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
