#include "cli/formula_list.h"

#include <string>
#include <string_view>

#include "conversion/field_texts.h"
#include "reference/names.h"

namespace humix::cli {
namespace {

namespace ref = humix::reference;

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

void WriteFormulaList(std::FILE* out) {
  constexpr std::size_t kIndent = 4;
  constexpr std::size_t kWidth = 80;
  std::fputs("Saturation vapour pressure formulations of the reference model (--formula):\n", out);
  for (const ref::TFormulationInfo& info : ref::Formulations()) {
    std::fprintf(out, "%s%s\n", std::string(info.Name).c_str(),
                 info.Name == conversion::kDefaultFormulationText ? " (default)" : "");
    WriteWrapped(out, "range: " + std::string(info.Range), kIndent, kWidth);
    WriteWrapped(out, "source: " + std::string(info.Source), kIndent, kWidth);
  }
  std::fputs("\nEnhancement factors (--enhancement):\n", out);
  for (const ref::TEnhancementInfo& info : ref::Enhancements()) {
    std::fprintf(out, "%s%s\n", std::string(info.Name).c_str(),
                 info.Name == conversion::DefaultFieldText(conversion::TField::Enhancement)
                     ? " (default)"
                     : "");
    WriteWrapped(out, "range: " + std::string(info.Range), kIndent, kWidth);
    WriteWrapped(out, "source: " + std::string(info.Source), kIndent, kWidth);
  }
}

}  // namespace humix::cli
