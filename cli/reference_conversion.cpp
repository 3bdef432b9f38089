#include "cli/reference_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "calc/parse_decimal.h"
#include "cli/reference_fields.h"
#include "reference/reference.h"

namespace humix::cli {
namespace {

namespace ref = humix::reference;

constexpr std::string_view kDefaultFormulation = "hardy";

// The commonest form of a batch's numbers, "-12.34" or "56": an optional "-", digits, and one
// "." or "," with digits after it, at most 15 digits in all; nothing for any other text. Read
// as the integer of all its digits divided by the power of ten of its decimals: both are exact
// doubles (below 2^53 and 10^22), so the one division rounds correctly, the same double as
// from_chars gives (Clinger's fast path, "How to read floating point numbers accurately",
// PLDI 1990), in a fraction of its time. The double goes out through value, not in an optional:
// GCC 12 passes an optional<double> on through two stores and one wider load, a stalled store
// forwarding on every call.
bool ShortDecimal(std::string_view text, double& value) {
  constexpr int kMostDigits = 15;  // 10^15 < 2^53: every such integer is an exact double
  static constexpr double kPowersOfTen[kMostDigits + 1] = {
      1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  std::uint64_t digits = 0;
  int count = 0;
  int decimals = -1;  // none yet: no separator seen
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++count > kMostDigits) return false;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (decimals >= 0) ++decimals;
    } else if ((c == '.' || c == ',') && decimals < 0 && count > 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (count == 0 || decimals == 0) return false;  // no digits, or none after the separator
  value = static_cast<double>(digits) / kPowersOfTen[decimals < 0 ? 0 : decimals];
  if (negative) value = -value;
  return true;
}

// The common form of a number, read quickly: spaces around it, an optional "-", digits with one
// "." or "," and an optional exponent with its digits, a finite double; correctly rounded to
// double. Nothing for any other text, which calc::TryParseDecimal then reads (or refuses) as
// the classic model does.
std::optional<double> PlainNumber(std::string_view text) {
  text = TrimSpaces(text);
  if (double decimal = 0; ShortDecimal(text, decimal)) return decimal;
  constexpr std::size_t kLongest = 48;
  if (text.empty() || text.size() > kLongest) return std::nullopt;
  const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
  if (!((first >= '0' && first <= '9') || first == '.' || first == ',')) return std::nullopt;
  char buffer[kLongest];
  for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = text[i] == ',' ? '.' : text[i];
  double value = 0;
  const char* end = buffer + text.size();
  auto [stop, error] = std::from_chars(buffer, end, value, std::chars_format::general);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Any other text of a number, as the classic model reads it: a finite double, or nothing.
std::optional<double> OtherNumber(std::string_view text) {
  auto number = calc::TryParseDecimal(text, ".");
  if (!number || !std::isfinite(static_cast<double>(*number))) return std::nullopt;
  return static_cast<double>(*number);
}

// Same characters, compared in place: the texts here are a few bytes long.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The text of a number field on a thread's last row and its value.
struct TLastNumber {
  static constexpr std::size_t kLongest = 32;
  char Text[kLongest] = {};
  std::size_t Size = kLongest + 1;  // none yet
  double Value = 0;

  bool Holds(std::string_view text) const {
    return Size <= kLongest && SameText(text, std::string_view(Text, Size));
  }
  void Keep(std::string_view text, double value) {
    if (text.size() > kLongest) return;
    std::copy(text.begin(), text.end(), Text);
    Size = text.size();
    Value = value;
  }
};

// Reads the fields one by one; each failure is noted for its field.
class TReferenceReader {
 public:
  TReferenceReader(const TFieldTexts& texts, std::vector<TFieldError>& errors)
      : texts_(texts), errors_(errors) {}

  std::optional<ref::TMeasure> Measure(TField field) {
    auto measure = ParseReferenceMeasure(Text(field));
    if (!measure) {
      Fail(field,
           "'" + std::string(Text(field)) +
               "' is not a measure of the reference model; valid: " + ReferenceMeasureChoices());
    }
    return measure;
  }

  std::optional<double> Number(TField field) {
    // A field of the same text as on the thread's last row (a fixed pressure, say) is not read
    // again.
    thread_local std::array<TLastNumber, kFieldCount> last;
    TLastNumber& memo = last[static_cast<std::size_t>(field)];
    const std::string_view text = Text(field);
    if (memo.Holds(text)) return memo.Value;
    if (auto quick = PlainNumber(text)) {
      memo.Keep(text, *quick);
      return quick;
    }
    auto number = OtherNumber(text);
    if (!number) Fail(field, NotANumberMessage(text));
    return number;
  }

  std::optional<ref::TPressureUnit> PressureUnit(TField field) {
    auto unit = ParseReferencePressureUnit(Text(field));
    if (!unit) {
      Fail(field, "'" + std::string(Text(field)) +
                      "' is not a pressure unit; valid: " + ReferencePressureUnitChoices());
    }
    return unit;
  }

  std::optional<ref::TFormulation> Formulation() {
    std::string name = Lowered(Text(TField::Formula));
    if (name.empty()) name = kDefaultFormulation;
    auto formulation = ref::FormulationByName(name);
    if (!formulation) {
      Fail(TField::Formula,
           "'" + std::string(Text(TField::Formula)) +
               "' is not a formula of the reference model; valid: " + ReferenceFormulaChoices());
    }
    return formulation;
  }

  // A reference field checked on its own; its lowered text when it reads.
  std::optional<std::string> Checked(TField field) {
    std::string message = CheckReferenceField(field, Text(field));
    if (!message.empty()) {
      Fail(field, std::move(message));
      return std::nullopt;
    }
    return Lowered(ReferenceFieldText(field, Text(field)));
  }

 private:
  std::string_view Text(TField field) const { return texts_[static_cast<std::size_t>(field)]; }
  void Fail(TField field, std::string message) { errors_.push_back({field, std::move(message)}); }

  const TFieldTexts& texts_;
  std::vector<TFieldError>& errors_;
};

void WriteWrapped(std::FILE* out, std::string_view text, std::size_t indent, std::size_t width) {
  std::string line;
  while (!text.empty()) {
    std::size_t space = text.find(' ');
    std::string_view word = text.substr(0, space);
    if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
      std::fprintf(out, "%*s%s\n", static_cast<int>(indent), "", line.c_str());
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
  if (!line.empty()) std::fprintf(out, "%*s%s\n", static_cast<int>(indent), "", line.c_str());
}

}  // namespace

std::string WarningsStatus(std::uint8_t warnings, std::string& message) {
  std::string status;
  for (ref::TWarning warning :
       {ref::TWarning::rwOutsideValidity, ref::TWarning::rwSupersaturated}) {
    if ((warnings & static_cast<std::uint8_t>(warning)) == 0) continue;
    if (!status.empty()) {
      status += '+';
      message += "; ";
    }
    status += ref::WarningName(warning);
    message += warning == ref::TWarning::rwOutsideValidity
                   ? "warning: a formula used outside its range of validity"
                   : "warning: supersaturated at the output state (rh above 100 %)";
  }
  return status.empty() ? std::string("ok") : status;
}

bool UsesReferenceModel(const TFieldTexts& texts) {
  return ParseModel(texts[static_cast<std::size_t>(TField::Model)]).value_or(false);
}

namespace {

constexpr std::size_t kSignificantTextSize = 64;  // bytes for any result text

// Writes into text what to_chars gives value in its general form with digits significant digits
// (as printf's %.*g) and returns its length, for the common case only, in a fraction of its
// time: |value| from 1 to 10^digits (the fixed form, no exponent) and digits at most 15. Writes
// nothing and returns 0 otherwise, and where the rounding is too close to call.
//
// Why it is exact: with 10^x <= |value| < 10^(x+1) (compared with exact powers of ten), the
// digits are the integer nearest y = |value| 10^(digits-1-x). The power of ten is exact, so y
// is |value| 10^(...) rounded once, within 2^-53 y of the true product; whenever the fraction of
// y lies farther than 2^-40 y from one half, the nearest integer of y is that of the true
// product, which to_chars rounds to. Closer than that (about one value in 10^6 at six digits),
// to_chars decides.
std::size_t FixedSignificantText(double value, int digits, char (&text)[kSignificantTextSize]) {
  constexpr int kMostDigits = 15;
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double magnitude = std::fabs(value);
  if (digits < 1 || digits > kMostDigits || !(magnitude >= 1) ||
      !(magnitude < kPowersOfTen[digits])) {
    return 0;
  }
  int exponent = 0;  // 10^exponent <= magnitude < 10^(exponent + 1)
  while (magnitude >= kPowersOfTen[exponent + 1]) ++exponent;
  const int scale = digits - 1 - exponent;  // from 0 (exponent < digits) to digits - 1
  const double y = magnitude * kPowersOfTen[scale];
  const double whole = std::floor(y);
  const double fraction = y - whole;     // exact: a double's fraction is a double
  constexpr double kTooClose = 0x1p-40;  // relative to y: 2^13 times the product's rounding
  if (std::fabs(fraction - 0.5) <= y * kTooClose) return 0;
  auto integer = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
  int decimals = scale;
  if (integer == static_cast<std::uint64_t>(kPowersOfTen[digits])) {
    // Rounded up to the next power of ten: one digit more before the point, one fewer after.
    if (exponent + 1 >= digits) return 0;  // the scientific form
    integer /= 10;
    --decimals;
  }
  // The integer's digits, the point before the last decimals, trailing zeros of the fraction
  // dropped (and the point with them), as %g does.
  char digitsText[kMostDigits + 1];
  char* end = std::to_chars(digitsText, digitsText + sizeof digitsText, integer).ptr;
  while (decimals > 0 && end[-1] == '0') {
    --end;
    --decimals;
  }
  char* to = text;
  if (value < 0) *to++ = '-';
  const char* point = end - decimals;
  to = std::copy(static_cast<const char*>(digitsText), point, to);
  if (decimals > 0) {
    *to++ = '.';
    to = std::copy(point, static_cast<const char*>(end), to);
  }
  return static_cast<std::size_t>(to - text);
}

}  // namespace

std::string SignificantText(double value, int digits, char decimalSeparator) {
  if (value == 0) value = 0;  // no "-0"
  char buffer[kSignificantTextSize];
  std::size_t size = FixedSignificantText(value, digits, buffer);
  if (size == 0) {
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    size = error == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0;
  }
  for (std::size_t i = 0; i < size; ++i) {
    if (buffer[i] == '.') buffer[i] = decimalSeparator;
  }
  return std::string(buffer, size);
}

namespace {

// The fields that name choices rather than give numbers: a batch gives them the same text on
// row after row, so each thread keeps the last texts with what they read to.
constexpr TField kChoiceFields[] = {
    TField::From,    TField::To,
    TField::PInUnit, TField::POutUnit,
    TField::Formula, TField::Enhancement,
    TField::Gas,     TField::TUnit,
    TField::PvUnit,  TField::PsychrometerCoefficient,
    TField::Bulb,    TField::Digits,
};

// Reads the choice fields into request; false (with the errors) when one does not read.
bool ReadChoices(TReferenceReader& reader, TReferenceRequest& request) {
  auto from = reader.Measure(TField::From);
  auto to = reader.Measure(TField::To);
  auto pInUnit = reader.PressureUnit(TField::PInUnit);
  auto pOutUnit = reader.PressureUnit(TField::POutUnit);
  auto formulation = reader.Formulation();
  auto enhancement = reader.Checked(TField::Enhancement);
  auto gas = reader.Checked(TField::Gas);
  auto tUnit = reader.Checked(TField::TUnit);
  auto pvUnit = reader.Checked(TField::PvUnit);
  auto coefficient = reader.Checked(TField::PsychrometerCoefficient);
  auto bulb = reader.Checked(TField::Bulb);
  auto digits = reader.Checked(TField::Digits);
  if (!from || !to || !pInUnit || !pOutUnit || !formulation || !enhancement || !gas || !tUnit ||
      !pvUnit || !coefficient || !bulb || !digits) {
    return false;
  }
  request.From = *from;
  request.To = *to;
  request.PInUnit = *pInUnit;
  request.POutUnit = *pOutUnit;
  request.TemperatureUnit = *ref::TemperatureUnitByName(*tUnit);
  request.PvUnit = *ParseReferencePressureUnit(*pvUnit);
  request.Digits = std::stoi(*digits);
  ref::TModel& model = request.Model;
  model.Formulation = *formulation;
  model.Enhancement = *ref::EnhancementByName(*enhancement);
  if (auto named = ref::GasByName(*gas)) {
    model.GasMolarMass = named->MolarMass;
    model.GasIsAir = named->Name == "air";
  } else {
    model.GasMolarMass = static_cast<double>(*calc::TryParseDecimal(*gas, "."));
    model.GasIsAir = false;
  }
  if (*coefficient != "auto") {
    model.PsychrometerA = static_cast<double>(*calc::TryParseDecimal(*coefficient, "."));
    model.PsychrometerAIce = model.PsychrometerA;
  }
  model.Bulb = *ref::BulbByName(*bulb);
  return true;
}

struct TChoiceMemo {
  bool Filled = false;
  std::array<std::string, std::size(kChoiceFields)> Texts;  // as kChoiceFields lists them
  TReferenceRequest Request;

  bool Holds(const TFieldTexts& texts) const {
    if (!Filled) return false;
    for (std::size_t i = 0; i < Texts.size(); ++i) {
      if (texts[static_cast<std::size_t>(kChoiceFields[i])] != Texts[i]) return false;
    }
    return true;
  }
  void Keep(const TFieldTexts& texts, const TReferenceRequest& request) {
    for (std::size_t i = 0; i < Texts.size(); ++i) {
      Texts[i] = texts[static_cast<std::size_t>(kChoiceFields[i])];
    }
    Request = request;
    Filled = true;
  }
};

}  // namespace

bool ReadReferenceNumber(std::string_view text, double& value) {
  // A cell without spaces first: most of a batch's cells.
  if (ShortDecimal(text, value)) return true;
  std::optional<double> number = PlainNumber(text);
  if (!number) number = OtherNumber(text);
  if (number) value = *number;
  return number.has_value();
}

std::optional<TReferenceRequest> ReadTypedReferenceFields(const TFieldTexts& texts,
                                                          std::vector<TFieldError>& errors) {
  const std::size_t before = errors.size();
  TReferenceReader reader(texts, errors);
  thread_local TChoiceMemo memo;
  TReferenceRequest request;
  if (memo.Holds(texts)) {
    request = memo.Request;
  } else if (ReadChoices(reader, request)) {
    memo.Keep(texts, request);
  }
  auto value = reader.Number(TField::Value);
  auto tIn = reader.Number(TField::TIn);
  auto tOut = reader.Number(TField::TOut);
  auto pIn = reader.Number(TField::PIn);
  auto pOut = reader.Number(TField::POut);
  if (errors.size() != before) {
    std::stable_sort(errors.begin() + static_cast<std::ptrdiff_t>(before), errors.end(),
                     [](const TFieldError& a, const TFieldError& b) { return a.Field < b.Field; });
    return std::nullopt;
  }
  request.Value = *value;
  request.TIn = *tIn;
  request.TOut = *tOut;
  request.PIn = *pIn;
  request.POut = *pOut;
  return request;
}

void SetReferenceSi(TReferenceRequest& request, const TFieldTexts& texts) {
  request.ValueSi =
      ref::MeasureToSi(request.From, request.Value, request.TemperatureUnit, request.PvUnit);
  // A temperature that took its default is 20 °C in any unit.
  for (auto [field, temperature] :
       {std::pair{TField::TIn, &request.TIn}, std::pair{TField::TOut, &request.TOut}}) {
    if (IsDefaultText(field, texts[static_cast<std::size_t>(field)])) {
      *temperature = ref::FromKelvin(ref::ToKelvin(*temperature, ref::TTemperatureUnit::tuCelsius),
                                     request.TemperatureUnit);
    }
  }
  request.In = {ref::ToKelvin(request.TIn, request.TemperatureUnit),
                ref::ToPascals(request.PIn, request.PInUnit)};
  request.Out = {ref::ToKelvin(request.TOut, request.TemperatureUnit),
                 ref::ToPascals(request.POut, request.POutUnit)};
}

std::optional<TReferenceRequest> ReadReferenceFields(const TFieldTexts& texts,
                                                     std::vector<TFieldError>& errors) {
  std::optional<TReferenceRequest> request = ReadTypedReferenceFields(texts, errors);
  if (request) SetReferenceSi(*request, texts);
  return request;
}

double ShownValue(const TReferenceRequest& request, double valueSi) {
  return ref::MeasureFromSi(request.To, valueSi, request.TemperatureUnit, request.PvUnit);
}

TFieldConversion ConvertReference(const TFieldTexts& texts, std::string_view decimalSeparator) {
  std::vector<TFieldError> errors;
  const std::optional<TReferenceRequest> request = ReadReferenceFields(texts, errors);
  if (!request) {
    TFieldConversion conversion;
    conversion.Errors = std::move(errors);
    return conversion;
  }
  return ConvertReferenceRequest(*request, decimalSeparator);
}

TFieldConversion ConvertReferenceRequest(const TReferenceRequest& request,
                                         std::string_view decimalSeparator) {
  TFieldConversion conversion;
  const ref::TResult result = ref::Convert(request.From, request.ValueSi, request.In, request.To,
                                           request.Out, request.Model);
  if (!result.Ok) {
    conversion.Outcome = {calc::TOutcomeStatus::osFailure, 0};
    conversion.Status = "error(" + result.Error + ")";
    conversion.Message = "error: " + result.Error;
    return conversion;
  }
  const double output = ShownValue(request, result.Value);
  conversion.Outcome = {calc::TOutcomeStatus::osNumber, static_cast<long double>(output)};
  conversion.Result = SignificantText(output, request.Digits,
                                      decimalSeparator.empty() ? '.' : decimalSeparator.front());
  conversion.Status = WarningsStatus(result.Warnings, conversion.Message);
  return conversion;
}

void WriteFormulaList(std::FILE* out) {
  constexpr std::size_t kIndent = 4;
  constexpr std::size_t kWidth = 80;
  std::fputs("Saturation vapour pressure formulations of the reference model (--formula):\n", out);
  for (const ref::TFormulationInfo& info : ref::Formulations()) {
    std::fprintf(out, "%s%s\n", std::string(info.Name).c_str(),
                 info.Name == kDefaultFormulation ? " (default)" : "");
    WriteWrapped(out, "range: " + std::string(info.Range), kIndent, kWidth);
    WriteWrapped(out, "source: " + std::string(info.Source), kIndent, kWidth);
  }
  std::fputs("\nEnhancement factors (--enhancement):\n", out);
  for (const ref::TEnhancementInfo& info : ref::Enhancements()) {
    std::fprintf(out, "%s%s\n", std::string(info.Name).c_str(),
                 info.Name == ReferenceDefaultText(TField::Enhancement) ? " (default)" : "");
    WriteWrapped(out, "range: " + std::string(info.Range), kIndent, kWidth);
    WriteWrapped(out, "source: " + std::string(info.Source), kIndent, kWidth);
  }
}

}  // namespace humix::cli
