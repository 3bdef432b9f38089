// The converter's help: a formatter that keeps every line within kHelpWidth characters, and the
// text after the options (names, the classic model's rules, examples, exit statuses).
#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace humix::cli {

// The groups of options in the help, in this order. An option joins one with
// `->group(std::string(kModelGroup))`; the help lists each group's options in the order added.
inline constexpr std::string_view kSingleGroup =
    "Single conversion (in a batch: the fields that no column gives)";
inline constexpr std::string_view kBatchGroup = "Batch conversion (with --batch)";
inline constexpr std::string_view kModelGroup = "Model";
inline constexpr std::string_view kUncertaintyGroup = "Uncertainty (with --model reference)";
inline constexpr std::string_view kOtherGroup = "Other";

// The widest help line, in characters.
inline constexpr std::size_t kHelpWidth = 80;

// The characters of a UTF-8 text (its code points), as a terminal shows them.
std::size_t DisplayWidth(std::string_view text);

// text whose spaces WrapText does not break at (it writes them as spaces).
std::string KeepTogether(std::string_view text);

// text broken at spaces into lines of at most width characters; the first line begins with
// indent spaces, the others with hang spaces. Words longer than a line stay whole.
std::string WrapText(std::string_view text, std::size_t width, std::size_t indent = 0,
                     std::size_t hang = 0);

// Options with their type name only (no "Needs:" or defaults run into the name column) and
// their descriptions wrapped to the columns right of the name column; usage of both modes.
class THelpFormatter : public CLI::Formatter {
 public:
  THelpFormatter();
  std::string make_option_opts(const CLI::Option* option) const override;
  std::string make_option_desc(const CLI::Option* option) const override;
  std::string make_group(std::string group, bool isPositional,
                         std::vector<const CLI::Option*> options) const override;
  std::string make_usage(const CLI::App* app, std::string name) const override;
  std::string make_description(const CLI::App* app) const override;
};

// The text after the option groups, wrapped to kHelpWidth.
std::string HelpFooter();

}  // namespace humix::cli
