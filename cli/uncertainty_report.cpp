#include "cli/uncertainty_report.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace humix::cli {
namespace {

// A number with `digits` significant digits ('g' style), or in fixed notation with `decimals`
// decimals when decimals >= 0; the decimal point replaced by `separator`.
std::string Number(double v, int digits, char separator, int decimals = -1) {
  char buffer[1024];  // a double in fixed form: at most 309 digits before the point, 340 after
  std::to_chars_result r =
      decimals >= 0
          ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals)
          : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits);
  std::string text(buffer, r.ptr);
  for (char& c : text) {
    if (c == '.') c = separator;
  }
  return text;
}

// The shortest text that reads back to the same double (JSON has no NaN or infinity: null).
std::string Shortest(double v) {
  if (!std::isfinite(v)) return "null";
  char buffer[1024];  // a double in fixed form: at most 309 digits before the point, 340 after
  const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}

// A JSON string literal.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// "value unit", without the space for a unitless "1".
std::string WithUnit(std::string number, std::string_view unit) {
  if (unit.empty() || unit == "1") return number;
  return number + " " + std::string(unit);
}

// The decimals that show U to two significant digits (none for U = 0).
int DecimalsOfTwoDigits(double u) {
  if (!(u > 0)) return 6;
  int decimals = 1 - static_cast<int>(std::floor(std::log10(u)));
  // Rounding to two digits may carry (0.0996 shows as 0.10, not 0.100).
  if (std::round(u * std::pow(10.0, decimals)) >= 100) --decimals;
  return decimals;
}

// v rounded to `decimals` decimals; a negative count rounds to tens, hundreds, …
std::string Rounded(double v, int decimals, char separator) {
  if (decimals >= 0) return Number(v, 0, separator, decimals);
  const double unit = std::pow(10.0, -decimals);
  return Number(std::round(v / unit) * unit, 0, separator, 0);
}

// The columns a text takes on a terminal: its characters, not its bytes (UTF-8 lead bytes only).
std::size_t Columns(std::string_view text) {
  std::size_t shown = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++shown;
  }
  return shown;
}

std::string PadRight(std::string text, std::size_t width) {
  const std::size_t shown = Columns(text);
  if (shown < width) text.append(width - shown, ' ');
  return text;
}

// The widest line of the Monte Carlo check, in columns.
constexpr std::size_t kMonteCarloWidth = 80;

// "head: tail" and a newline, or head, ":", a newline, tail and a newline where one line would
// be wider than kMonteCarloWidth.
std::string ClauseLine(const std::string& head, const std::string& tail) {
  const bool fits = Columns(head) + 2 + Columns(tail) <= kMonteCarloWidth;
  return head + (fits ? ": " : ":\n") + tail + "\n";
}

std::string UnitOf(const TBudgetUnits& units, const std::string& name) {
  for (std::size_t i = 0; i < units.Names.size() && i < units.Inputs.size(); ++i) {
    if (units.Names[i] == name) return units.Inputs[i];
  }
  return "1";
}

std::string Ratio(std::string_view result, std::string_view input) {
  if (input == "1") return std::string(result);
  if (result == "1") return "1/" + std::string(input);
  return std::string(result) + "/" + std::string(input);
}

}  // namespace

std::string FormatUncertainResult(const uncertainty::TBudget& budget, std::string_view unit,
                                  char decimalSeparator) {
  const int decimals = DecimalsOfTwoDigits(budget.Expanded);
  // The value to U's decimal place, unless that place lies beyond a double's 17 significant
  // digits of the value or U has more than 15 digits before the point: then both in the
  // exponent form, the value with 17 digits and U with 2.
  const double magnitude = std::fabs(budget.Value);
  const int valueDigits =
      magnitude > 0 ? 1 + static_cast<int>(std::floor(std::log10(magnitude))) + decimals : 0;
  std::string text = valueDigits > 17 || decimals < -14
                         ? Number(budget.Value, 17, decimalSeparator) + " ± " +
                               Number(budget.Expanded, 2, decimalSeparator)
                         : Rounded(budget.Value, decimals, decimalSeparator) + " ± " +
                               Rounded(budget.Expanded, decimals, decimalSeparator);
  return WithUnit(std::move(text), unit) + " (k = " + Number(budget.K, 6, decimalSeparator) + ")";
}

std::string FormatBudgetTable(const uncertainty::TBudget& budget, const TBudgetUnits& units,
                              char decimalSeparator) {
  constexpr std::size_t kInput = 13;
  constexpr std::size_t kColumn = 22;
  std::string table = PadRight("input", kInput) + PadRight("u", kColumn) + PadRight("c", kColumn) +
                      PadRight("contribution", kColumn - 4) + "share\n";
  for (const uncertainty::TBudgetLine& line : budget.Lines) {
    const std::string unit = UnitOf(units, line.Name);
    table += PadRight(line.Name, kInput);
    table += PadRight(WithUnit(Number(line.U, 3, decimalSeparator), unit), kColumn);
    table +=
        PadRight(WithUnit(Number(line.C, 3, decimalSeparator), Ratio(units.Result, unit)), kColumn);
    table += PadRight(WithUnit(Number(line.Contribution, 3, decimalSeparator), units.Result),
                      kColumn - 4);
    table += Number(line.Share * 100, 0, decimalSeparator, 1) + " %\n";
  }
  return table;
}

std::string FormatMonteCarlo(const uncertainty::TMonteCarloResult& mc, std::string_view unit,
                             char decimalSeparator) {
  const int decimals = DecimalsOfTwoDigits(mc.Sd) + 1;
  const auto n = [&](double v) { return Rounded(v, decimals, decimalSeparator); };
  std::string trials = "Monte Carlo, " + std::to_string(mc.Trials) + " trials";
  if (mc.Failed > 0) trials += " (" + std::to_string(mc.Failed) + " without a result)";
  std::string text = ClauseLine(trials, "mean " + WithUnit(n(mc.Mean), unit) +
                                            ", standard deviation " + WithUnit(n(mc.Sd), unit));
  text += "shortest 95 % interval [" + n(mc.Low) + ", " + WithUnit(n(mc.High) + "]", unit) + "\n";
  text += ClauseLine(
      "first-order 95 % interval [" + n(mc.GumLow) + ", " + WithUnit(n(mc.GumHigh) + "]", unit),
      std::string(uncertainty::VerdictText(mc.Verdict)) +
          (mc.Verdict == uncertainty::TMonteCarloVerdict::mvCannotJudge ? " to " : " within ") +
          WithUnit(Number(mc.Tolerance, 2, decimalSeparator), unit));
  return text;
}

std::string BudgetJson(const uncertainty::TBudget& budget,
                       const std::optional<uncertainty::TMonteCarloResult>& mc) {
  std::string json = "{\"value\": " + Shortest(budget.Value) + ", \"u\": " + Shortest(budget.U) +
                     ", \"U\": " + Shortest(budget.Expanded) + ", \"k\": " + Shortest(budget.K) +
                     ", \"budget\": [";
  for (std::size_t i = 0; i < budget.Lines.size(); ++i) {
    const uncertainty::TBudgetLine& line = budget.Lines[i];
    if (i > 0) json += ", ";
    json += "{\"input\": " + Quoted(line.Name) + ", \"u\": " + Shortest(line.U) +
            ", \"c\": " + Shortest(line.C) + ", \"contribution\": " + Shortest(line.Contribution) +
            ", \"share\": " + Shortest(line.Share) + "}";
  }
  json += "]";
  if (mc) {
    json += ", \"monte_carlo\": {\"trials\": " + std::to_string(mc->Trials) +
            ", \"failed\": " + std::to_string(mc->Failed) + ", \"mean\": " + Shortest(mc->Mean) +
            ", \"sd\": " + Shortest(mc->Sd) + ", \"low\": " + Shortest(mc->Low) +
            ", \"high\": " + Shortest(mc->High) +
            ", \"agrees\": " + (mc->Agrees ? "true" : "false") +
            ", \"verdict\": " + Quoted(std::string(uncertainty::VerdictText(mc->Verdict))) + "}";
  }
  return json + "}";
}

}  // namespace humix::cli
