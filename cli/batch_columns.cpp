#include "cli/batch_columns.h"

#include <string_view>
#include <utility>

#include "cli/conversion.h"

namespace humix::cli {
namespace {

std::string_view HeaderName(std::string_view cell, bool first, std::string& lowered) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (first && cell.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    cell.remove_prefix(kByteOrderMark.size());
  }
  while (!cell.empty() && cell.front() == ' ') cell.remove_prefix(1);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  lowered.assign(cell);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

}  // namespace

TFieldSources MapFields(const TCsvRecord& header, const TBatchSettings& settings, std::FILE* err) {
  TFieldSources sources;
  sources.Column.fill(-1);
  sources.HeaderWidth = header.Cells.size();
  std::string lowered;
  for (std::size_t i = 0; i < header.Cells.size(); ++i) {
    auto field = FieldByName(HeaderName(header.Cells[i], i == 0, lowered));
    if (!field) continue;
    int& column = sources.Column[static_cast<std::size_t>(*field)];
    if (column >= 0) {
      throw TBatchError("the header names the column '" + std::string(FieldName(*field)) +
                        "' twice");
    }
    column = static_cast<int>(i);
  }
  for (std::size_t f = 0; f < kFieldCount; ++f) {
    auto field = static_cast<TField>(f);
    const auto& option = settings.Options[f];
    if (option) {
      std::string message = CheckField(field, *option);
      if (!message.empty()) {
        throw TBatchError("--" + std::string(FieldName(field)) + ": " + message);
      }
      sources.Text[f] = *option;
      if (sources.Column[f] >= 0) {
        std::fprintf(err, "humix-convert: --%s is not used: the input has a column '%s'\n",
                     FieldName(field).data(), FieldName(field).data());
      }
    } else if (sources.Column[f] < 0) {
      if (DefaultFieldText(field).empty()) {
        throw TBatchError("the header has no column '" + std::string(FieldName(field)) +
                          "' and no option --" + std::string(FieldName(field)) + " gives it");
      }
      sources.Text[f] = DefaultFieldText(field);
    }
  }
  // A fixed pressure in a fixed unit is checked once, not on every row.
  for (auto [pressure, unit] :
       {std::pair{TField::PIn, TField::PInUnit}, std::pair{TField::POut, TField::POutUnit}}) {
    auto p = static_cast<std::size_t>(pressure);
    auto u = static_cast<std::size_t>(unit);
    if (sources.Column[p] >= 0 || sources.Column[u] >= 0) continue;
    std::string message = CheckPressure(sources.Text[p], sources.Text[u]);
    if (!message.empty()) {
      throw TBatchError("--" + std::string(FieldName(pressure)) + ": " + message);
    }
  }
  return sources;
}

}  // namespace humix::cli
