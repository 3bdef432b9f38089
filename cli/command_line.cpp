#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "batch/uncertainty_columns.h"
#include "cli/formula_list.h"
#include "cli/help_text.h"
#include "cli/uncertain_conversion.h"
#include "conversion/field_names.h"
#include "conversion/numbers.h"
#include "conversion/reference_fields.h"
#include "conversion/reference_request.h"
#include "conversion/vocabulary.h"
#include "platform/console.h"
#include "platform/usable_cores.h"

#ifndef HUMIX_VERSION
#define HUMIX_VERSION "unknown"
#endif

namespace humix::cli {
namespace {

constexpr std::string_view kProgramName = "humix-convert";
constexpr unsigned kMaxJobs = 1024;  // the most conversion threads that --jobs accepts

// The options' values before they are checked and moved into the command line.
struct TRawOptions {
  std::string Delimiter = ",";
  std::string Decimal = ".";
  std::vector<std::string> Columns;  // FIELD=HEADER
  unsigned Jobs = platform::UsableCores();
  std::string UFormula = "on";
  std::string Format = "text";
  long long MonteCarloTrials = 0;  // signed, so that a negative count is told as such
  // Read as a number field reads its text (either decimal separator, no hexadecimal), and as
  // an unsigned decimal of 64 bits: neither wraps nor is capped.
  std::optional<std::string> CoverageFactor;
  std::optional<std::string> Seed;
};

// The most Monte Carlo trials that --monte-carlo accepts: each keeps one double, sorted once, so
// 10^7 trials hold about 160 MB; JCGM 101:2008, 7.2.2, finds 10^6 enough for a 95 % interval.
constexpr long long kMaxMonteCarloTrials = 10'000'000;

void AddField(CLI::App& app, TCommandLine& commandLine, conversion::TField field,
              const std::string& type, const std::string& help, std::string_view group) {
  auto& text = commandLine.Settings.Options[static_cast<std::size_t>(field)];
  app.add_option_function<std::string>(
         "--" + std::string(conversion::FieldName(field)),
         [&text](const std::string& value) { text = value; }, help)
      ->type_name(type)
      ->group(std::string(group));
}

void AddSingleOptions(CLI::App& app, TCommandLine& commandLine, TRawOptions& raw) {
  auto add = [&](conversion::TField field, const char* type, const char* help) {
    AddField(app, commandLine, field, type, help, kSingleGroup);
  };
  add(conversion::TField::From, "MEASURE", "input measure");
  add(conversion::TField::Value, "TEXT", "input value, in the unit of the measure");
  add(conversion::TField::To, "MEASURE[,...]",
      "output measure; several separated by \",\" (dew-point,mass-ratio) give one result each");
  add(conversion::TField::TIn, "TEXT", "input temperature, °C (default 20)");
  add(conversion::TField::TOut, "TEXT", "output temperature, °C (default: --t-in)");
  add(conversion::TField::PIn, "TEXT", "input total pressure (default 1)");
  add(conversion::TField::PInUnit, "UNIT", "unit of --p-in (default atm)");
  add(conversion::TField::POut, "TEXT", "output total pressure (default: --p-in)");
  add(conversion::TField::POutUnit, "UNIT", "unit of --p-out (default: --p-in-unit)");
  app.add_option("--decimal", raw.Decimal,
                 "decimal separator of the results written: \".\" (default) or \",\"")
      ->type_name("CHAR")
      ->group(std::string(kSingleGroup));
}

void AddBatchOptions(CLI::App& app, TCommandLine& commandLine, TRawOptions& raw) {
  batch::TBatchSettings& settings = commandLine.Settings;
  const std::string group(kBatchGroup);
  CLI::Option* batch =
      app.add_flag("--batch", commandLine.Batch, "convert the rows of a CSV file")->group(group);
  app.add_option("--input", settings.InputPath, "CSV to read; - or none: standard input")
      ->type_name("FILE")
      ->needs(batch)
      ->group(group);
  app.add_option("--output", settings.OutputPath, "CSV to write; - or none: standard output")
      ->type_name("FILE")
      ->needs(batch)
      ->group(group);
  app.add_option("--delimiter", raw.Delimiter, "cell delimiter, one character (default \",\")")
      ->type_name("CHAR")
      ->needs(batch)
      ->group(group);
  app.add_option("--column", raw.Columns,
                 "read FIELD from the column whose header cell is HEADER, e.g. "
                 "--column t-in='Temperature, °C'; repeatable")
      ->type_name("FIELD=HEADER")
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->needs(batch)
      ->group(group);
  app.add_option("--result-column", settings.ResultColumn,
                 "name of the one result column (default \"result\")")
      ->type_name("NAME")
      ->needs(batch)
      ->group(group);
  app.add_flag("--result-texts", settings.ResultTexts,
               "the window's texts (\"" + KeepTogether("Вне диапазона") +
                   "\", \"Ошибка\") for a result without a number: in the result column and "
                   "no status column, as earlier versions wrote; in a single conversion as its "
                   "line")
      ->group(group);
  app.add_option("--jobs", raw.Jobs, "conversion threads, 1 to 1024 (default: all cores)")
      ->type_name("N")
      ->needs(batch)
      ->group(group);
}

void AddModelOptions(CLI::App& app, TCommandLine& commandLine, bool& listFormulas) {
  auto add = [&](conversion::TField field, const char* type, const std::string& help) {
    AddField(app, commandLine, field, type, help, kModelGroup);
  };
  add(conversion::TField::Model, "MODEL",
      "classic (default): the window's model, bit for bit; reference: WMO-No. 8's definitions "
      "with today's formulations, the enhancement factor and carrier gases");
  add(conversion::TField::Formula, "F",
      "formula set of the classic model (default goff-gratch) or formulation of the reference "
      "model: " +
          conversion::ReferenceFormulaChoices() + " (default hardy; see --list-formulas)");
  add(conversion::TField::Enhancement, "E",
      "reference: enhancement factor none, wmo or hardy (default)");
  add(conversion::TField::Gas, "GAS|M",
      "reference: carrier gas air (default), nitrogen, oxygen, argon, carbon-dioxide, methane, "
      "hydrogen, helium, sulfur-hexafluoride (or N2, O2, ...), or its molar mass in g/mol");
  add(conversion::TField::TUnit, "c|k|f",
      "reference: unit of --t-in, --t-out and the dew, frost and wet-bulb points (default c)");
  add(conversion::TField::PvUnit, "UNIT",
      "reference: unit of the partial pressure (default hPa); the units of --p-in-unit");
  add(conversion::TField::PsychrometerCoefficient, "A",
      "reference: psychrometer coefficient, 1/K (default auto: 6.62e-4 for a water bulb, "
      "5.83e-4 for an ice bulb)");
  add(conversion::TField::Bulb, "B",
      "reference: psychrometer bulb water, ice or auto (default: ice below 0 °C)");
  add(conversion::TField::Digits, "N",
      "reference: significant digits of the results, 1 to 17 (default 6)");
  app.add_flag("--list-formulas", listFormulas,
               "list the reference model's formulations and enhancement factors with their "
               "sources and ranges, and exit")
      ->group(std::string(kModelGroup));
  calc::TStepPolicy& policy = commandLine.Settings.StepPolicy;
  app.add_flag_callback(
         "--exact-steps", [&policy] { policy = calc::TStepPolicy::spAllSteps; },
         "run every search all 1000 steps, as the window does: the same results, slower")
      ->group(std::string(kModelGroup));
}

std::string ValidOptions(const CLI::App& app) {
  std::string line;
  for (const CLI::Option* option : app.get_options()) {
    if (!line.empty()) line += ", ";
    line += option->get_name();
  }
  return line;
}

void Complain(const std::string& message) {
  std::cerr << kProgramName << ": " << message << "\n";
}

// The options' names ("--from", ...) of the command line.
std::vector<std::string> OptionNames(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

// The sentences for CLI11's refusals: an unknown option with the closest one ("unknown option
// --too; did you mean --to?"), an option given twice, an option without its value, a value that
// does not read. Any other refusal is CLI11's own text.
std::vector<std::string> UsageMessages(const CLI::ParseError& error, const CLI::App& app) {
  if (const auto* extras = dynamic_cast<const CLI::ExtrasError*>(&error)) {
    (void)extras;
    const std::vector<std::string> names = OptionNames(app);
    const std::vector<std::string_view> views(names.begin(), names.end());
    std::vector<std::string> messages;
    for (const std::string& argument : app.remaining()) {
      if (argument.rfind("-", 0) != 0) continue;  // the value of the unknown option before it
      const std::string option = argument.substr(0, argument.find('='));
      const std::string suggestion = conversion::DidYouMean(option, views);
      messages.push_back(
          "unknown option " + option +
          (suggestion.empty() ? "; valid options: " + ValidOptions(app) : suggestion));
    }
    if (messages.empty() && !app.remaining().empty()) {
      messages.push_back("'" + app.remaining().front() +
                         "' is no option (each value follows its option: --value 50)");
    }
    if (!messages.empty()) return messages;
  }
  const std::string text = error.what();
  const std::size_t colon = text.find(": ");
  const std::string option = colon == std::string::npos ? std::string() : text.substr(0, colon);
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr && !option.empty()) {
    if (text.find("At Most 1 required but received") != std::string::npos) {
      return {option + " is given more than once; give it once"};
    }
    if (text.find("required") != std::string::npos && text.find("missing") != std::string::npos) {
      return {option + " needs a value"};
    }
  }
  if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr) {
    const std::size_t equals = text.find(" = ");
    if (text.rfind("Could not convert: ", 0) == 0 && equals != std::string::npos) {
      const std::string name = text.substr(19, equals - 19);
      return {name + ": '" + text.substr(equals + 3) + "' is not a number"};
    }
  }
  return {text};
}

// The checks that CLI11 does not make; false after a message.
bool CheckOptions(const TRawOptions& raw, TCommandLine& commandLine) {
  batch::TBatchSettings& settings = commandLine.Settings;
  const std::string& delimiter = raw.Delimiter;
  if (delimiter.size() != 1 || delimiter == "\"" || delimiter == "\r" || delimiter == "\n") {
    Complain("--delimiter: '" + delimiter + "' is not one character other than a quote or a " +
             "line end");
    return false;
  }
  if (raw.Decimal != "." && raw.Decimal != ",") {
    Complain("--decimal: '" + raw.Decimal + "' is not \".\" or \",\"");
    return false;
  }
  if (raw.Jobs < 1 || raw.Jobs > kMaxJobs) {
    Complain("--jobs: " + std::to_string(raw.Jobs) + " is not a number of threads from 1 to " +
             std::to_string(kMaxJobs));
    return false;
  }
  if (settings.ResultColumn.empty()) {
    Complain("--result-column: the name is empty");
    return false;
  }
  for (const std::string& column : raw.Columns) {
    std::size_t equals = column.find('=');
    if (equals == std::string::npos || equals + 1 == column.size()) {
      Complain("--column: '" + column + "' is not FIELD=HEADER (e.g. t-in='Temperature, °C')");
      return false;
    }
    std::string name = column.substr(0, equals);
    for (char& c : name) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    auto field = conversion::FieldByName(name);
    if (!field) {
      Complain("--column: '" + column.substr(0, equals) +
               "' is not a field; valid: " + conversion::FieldChoices());
      return false;
    }
    for (const auto& entry : settings.ColumnNames) {
      if (entry.first == *field) {
        Complain("--column: the field " + name + " is given twice");
        return false;
      }
    }
    settings.ColumnNames.emplace_back(*field, column.substr(equals + 1));
  }
  settings.Delimiter = delimiter[0];
  settings.DecimalSeparator = raw.Decimal[0];
  settings.Jobs = raw.Jobs;
  return true;
}

void AddUncertaintyOptions(CLI::App& app, TCommandLine& commandLine, TRawOptions& raw) {
  batch::TUncertaintyOptions& options = commandLine.Settings.Uncertainty;
  const std::string group(kUncertaintyGroup);
  static constexpr std::array<const char*, batch::kUncertaintyFieldCount> kHelp = {
      "standard uncertainty of --value, in its unit", "standard uncertainty of --t-in",
      "standard uncertainty of --t-out", "standard uncertainty of --p-in, in --p-in-unit",
      "standard uncertainty of --p-out, in --p-out-unit"};
  for (std::size_t f = 0; f < batch::kUncertaintyFieldCount; ++f) {
    std::optional<std::string>& text = options.Texts[f];
    app.add_option_function<std::string>(
           "--" + std::string(batch::kUncertaintyOptionNames[f]),
           [&text](const std::string& value) { text = value; }, kHelp[f])
        ->type_name("U")
        ->group(group);
  }
  app.add_option("--u-formula", raw.UFormula,
                 "on (default): include the saturation formulation's and the enhancement "
                 "factor's own uncertainties; off: leave them out")
      ->type_name("on|off")
      ->group(group);
  app.add_option_function<std::string>(
         "--coverage-factor", [&raw](const std::string& value) { raw.CoverageFactor = value; },
         "k of the expanded uncertainty U = k·u (default 2)")
      ->type_name("K")
      ->group(group);
  app.add_option(
         "--monte-carlo", raw.MonteCarloTrials,
         "check the budget by N Monte Carlo trials on all cores, up to 10^7 (single conversion)")
      ->type_name("N")
      ->group(group);
  app.add_option_function<std::string>(
         "--seed", [&raw](const std::string& value) { raw.Seed = value; },
         "seed of the Monte Carlo draws, 0 to 18446744073709551615 (default 1)")
      ->type_name("S")
      ->group(group);
  app.add_option("--format", raw.Format,
                 "text (default) or json: one JSON object per output measure (single conversion)")
      ->type_name("F")
      ->group(group);
  app.add_flag("--budget", options.Budget,
               "batch: the budget's u, c, contribution and share of each input as columns")
      ->group(group);
}

// The uncertainty options checked; false after a message.
bool CheckUncertaintyOptions(const TRawOptions& raw, TCommandLine& commandLine) {
  batch::TUncertaintyOptions& options = commandLine.Settings.Uncertainty;
  if (raw.UFormula != "on" && raw.UFormula != "off") {
    Complain("--u-formula: '" + raw.UFormula + "' is not on or off");
    return false;
  }
  options.Formulation = raw.UFormula == "on";
  if (raw.Format != "text" && raw.Format != "json") {
    Complain("--format: '" + raw.Format + "' is not text or json");
    return false;
  }
  options.Json = raw.Format == "json";
  if (raw.CoverageFactor) {
    double k = 0;
    const bool hex = raw.CoverageFactor->find_first_of("xX") != std::string::npos;
    if (hex || !conversion::ReadNumber(*raw.CoverageFactor, k) || !(k > 0) || !std::isfinite(k)) {
      Complain("--coverage-factor: " + std::string(conversion::kNotACoverageFactorMessage) + " ('" +
               *raw.CoverageFactor + "')");
      return false;
    }
    options.CoverageFactor = k;
  }
  if (raw.Seed) {
    const std::string& text = *raw.Seed;
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
      Complain("--seed: '" + text + "' is not a seed from 0 to " +
               std::to_string(std::numeric_limits<std::uint64_t>::max()));
      return false;
    }
    options.Seed = seed;
  }
  if (raw.MonteCarloTrials < 0 || raw.MonteCarloTrials > kMaxMonteCarloTrials) {
    Complain("--monte-carlo: " + std::to_string(raw.MonteCarloTrials) +
             " is not a number of trials from 1 to " + std::to_string(kMaxMonteCarloTrials) +
             " (0: none)");
    return false;
  }
  options.MonteCarloTrials = static_cast<std::size_t>(raw.MonteCarloTrials);
  std::vector<std::string> errors;
  if (!batch::ReadUncertainties(options, errors)) {
    for (const std::string& error : errors) Complain(error);
    return false;
  }
  if (commandLine.Batch && (options.MonteCarloTrials > 0 || options.Json)) {
    Complain(options.Json ? "--format json: a single conversion's form, not a batch's"
                          : "--monte-carlo: a single conversion's check, not a batch's");
    return false;
  }
  if (!commandLine.Batch && options.Budget) {
    Complain("--budget: the budget's columns of a batch; a single conversion prints the budget");
    return false;
  }
  return true;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, TCommandLine& commandLine) {
  CLI::App app(
      "Converts a humidity from one measure to another, one value or the rows of a CSV file, by "
      "the classic model of the Humix window or by the reference model (--model reference).",
      std::string(kProgramName));
  app.formatter(std::make_shared<THelpFormatter>());
  app.footer(HelpFooter());
  app.set_help_flag();  // added again below, after the groups, so that "Other" comes last

  TRawOptions raw;
  AddSingleOptions(app, commandLine, raw);
  AddBatchOptions(app, commandLine, raw);
  bool listFormulas = false;
  AddModelOptions(app, commandLine, listFormulas);
  AddUncertaintyOptions(app, commandLine, raw);
  app.set_help_flag("-h,--help", "print this help and exit")->group(std::string(kOtherGroup));
  app.set_version_flag("--version", std::string(kProgramName) + " " + HUMIX_VERSION,
                       "print the version and exit")
      ->group(std::string(kOtherGroup));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      app.exit(error, std::cout, std::cerr);
      return kExitOk;
    }
    for (const std::string& message : UsageMessages(error, app)) Complain(message);
    Complain("run with --help for more information");
    return kExitUsage;
  }
  if (listFormulas) {
    WriteFormulaList(stdout);
    return kExitOk;
  }
  if (!CheckOptions(raw, commandLine) || !CheckUncertaintyOptions(raw, commandLine)) {
    return kExitUsage;
  }
  commandLine.Settings.Progress = platform::IsTerminal(stderr);
  return std::nullopt;
}

}  // namespace humix::cli
