#include "cli/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <thread>

#include "cli/field_names.h"

#ifndef HUMIX_VERSION
#define HUMIX_VERSION "unknown"
#endif

namespace humix::cli {
namespace {

constexpr std::string_view kProgramName = "humix-convert";
constexpr unsigned kMaxJobs = 1024;  // the most conversion threads that --jobs accepts

unsigned CoreCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
    return static_cast<unsigned>(CPU_COUNT(&set));
  }
  unsigned count = std::thread::hardware_concurrency();
  return count > 0 ? count : 1;
}

constexpr std::size_t kHelpWidth = 96;  // characters per line of the help's footer

// text broken into lines of at most kHelpWidth characters at spaces, lines after the first
// indented by two spaces.
std::string Wrap(const std::string& text) {
  std::string wrapped;
  std::size_t lineStart = 0;
  std::size_t wordStart = 0;
  while (wordStart < text.size()) {
    std::size_t wordEnd = text.find(' ', wordStart);
    if (wordEnd == std::string::npos) wordEnd = text.size();
    if (wrapped.size() - lineStart + (wordEnd - wordStart) + 1 > kHelpWidth &&
        wrapped.size() > lineStart) {
      wrapped += "\n ";
      lineStart = wrapped.size() - 2;
    }
    if (wordStart > 0) wrapped += ' ';
    wrapped.append(text, wordStart, wordEnd - wordStart);
    wordStart = wordEnd + 1;
  }
  return wrapped;
}

std::string Footer() {
  std::string footer;
  footer += Wrap("MEASURE: " + MeasureChoices() + ".");
  footer += "\n";
  footer += Wrap("UNIT: " + PressureUnitChoices() + ".");
  footer += "\n";
  footer += Wrap("F: " + FormulaChoices() + ".");
  footer += R"(

Numbers are read with either "." or "," as the decimal separator ("1,5" and "1.5" are the
same); the result is written with ".". Temperatures are in degrees Celsius, pressures in their
unit. Every conversion starts from a zeroed calculator and uses every field as given: the
window's rule that fixes the pressure at 1 atm for the volume fraction (6) and the mass ratio
(7) belongs to the window and is not applied here.

Single conversion: --from, --value and --to are required; writes the result and a newline. Exit status 0 for a number or
"Вне диапазона", 1 for "Ошибка", 2 for a usage error or a field that does not read.
  humix-convert --from rh-water --value 50 --to dew-point --formula wmo
  humix-convert --from 5 --value 11,7 --to ppmv --p-in 101.3 --p-in-unit kpa

Batch conversion (--batch): reads CSV with a header row from standard input or --input and
writes every row as read plus a "result" column to standard output or --output. Any of from,
value, to, t-in, t-out, p-in, p-in-unit, p-out, p-out-unit, formula may be a column; options
give the fields that are not columns. A row that does not read gets an empty result and a
message on standard error; the exit status is then 1.
  printf 'from,value,to\nrh-water,50,dew-point\n' | humix-convert --batch
  humix-convert --batch --delimiter ';' --to ppmv --input in.csv --output out.csv --jobs 4
With --delimiter ';' a spreadsheet export that writes "," as the decimal separator reads as it
stands. Progress is shown on standard error when it is a terminal.)";
  return footer;
}

void AddField(CLI::App& app, TCommandLine& commandLine, TField field, const std::string& type,
              const std::string& help) {
  auto& text = commandLine.Settings.Options[static_cast<std::size_t>(field)];
  app.add_option_function<std::string>(
         "--" + std::string(FieldName(field)), [&text](const std::string& value) { text = value; },
         help)
      ->type_name(type);
}

std::string ValidOptions(const CLI::App& app) {
  std::string line;
  for (const CLI::Option* option : app.get_options()) {
    if (!line.empty()) line += ", ";
    line += option->get_name();
  }
  return line;
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, TCommandLine& commandLine) {
  CLI::App app("Converts a humidity from one measure to another.", std::string(kProgramName));
  app.set_version_flag("--version", std::string(kProgramName) + " " + HUMIX_VERSION);
  app.footer(Footer());
  app.get_formatter()->column_width(26);

  AddField(app, commandLine, TField::From, "MEASURE", "input measure");
  AddField(app, commandLine, TField::Value, "TEXT", "input value, in the unit of the measure");
  AddField(app, commandLine, TField::To, "MEASURE", "output measure");
  AddField(app, commandLine, TField::TIn, "TEXT", "input temperature, °C (default 20)");
  AddField(app, commandLine, TField::TOut, "TEXT", "output temperature, °C (default 20)");
  AddField(app, commandLine, TField::PIn, "TEXT", "input pressure (default 1)");
  AddField(app, commandLine, TField::PInUnit, "UNIT", "unit of --p-in (default atm)");
  AddField(app, commandLine, TField::POut, "TEXT", "output pressure (default 1)");
  AddField(app, commandLine, TField::POutUnit, "UNIT", "unit of --p-out (default atm)");
  AddField(app, commandLine, TField::Formula, "F", "saturation formula set (default goff-gratch)");

  TBatchSettings& settings = commandLine.Settings;
  CLI::Option* batch = app.add_flag("--batch", commandLine.Batch, "convert the rows of a CSV file");
  std::string delimiter = ",";
  app.add_option("--input", settings.InputPath, "CSV to read (default standard input)")
      ->type_name("FILE")
      ->needs(batch);
  app.add_option("--output", settings.OutputPath, "CSV to write (default standard output)")
      ->type_name("FILE")
      ->needs(batch);
  app.add_option("--delimiter", delimiter, "CSV cell delimiter, one character (default \",\")")
      ->type_name("CHAR")
      ->needs(batch);
  unsigned jobs = CoreCount();
  app.add_option("--jobs", jobs, "conversion threads, 1 to 1024 (default: all cores)")
      ->type_name("N")
      ->needs(batch);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
      app.exit(error, std::cout, std::cerr);
      return kExitOk;
    }
    std::cerr << kProgramName << ": " << error.what() << "\n";
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
      std::cerr << "valid options: " << ValidOptions(app) << "\n";
    }
    std::cerr << "Run with --help for more information.\n";
    return kExitUsage;
  }

  if (delimiter.size() != 1 || delimiter == "\"" || delimiter == "\r" || delimiter == "\n") {
    std::cerr << kProgramName << ": --delimiter: '" << delimiter
              << "' is not one character other than a quote or a line end\n";
    return kExitUsage;
  }
  if (jobs < 1 || jobs > kMaxJobs) {
    std::cerr << kProgramName << ": --jobs: " << jobs << " is not a number of threads from 1 to "
              << kMaxJobs << "\n";
    return kExitUsage;
  }
  settings.Delimiter = delimiter[0];
  settings.Jobs = jobs;
  settings.Progress = isatty(STDERR_FILENO) != 0;
  return std::nullopt;
}

}  // namespace humix::cli
