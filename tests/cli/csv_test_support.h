// Reading a whole CSV text with TCsvReader, for the reader's and the writer's tests.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv_reader.h"

namespace humix::cli {

struct TReadRecord {
  std::size_t Line;
  std::vector<std::string> Cells;
  bool operator==(const TReadRecord&) const = default;
};

// Every record of text, read through a memory stream.
inline std::vector<TReadRecord> ReadAllCsv(std::string text, char delimiter) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(fmemopen(text.data(), text.size(), "rb"),
                                                         &std::fclose);
  if (text.empty()) stream.reset(std::fopen("/dev/null", "rb"));
  TCsvReader reader(stream.get(), delimiter);
  std::vector<TReadRecord> records;
  TCsvRecord record;
  while (reader.Next(record)) {
    records.push_back({record.Line, {record.Cells.begin(), record.Cells.end()}});
  }
  return records;
}

inline std::ostream& operator<<(std::ostream& out, const TReadRecord& record) {
  out << "line " << record.Line << ":";
  for (const auto& cell : record.Cells) out << " [" << cell << "]";
  return out;
}

}  // namespace humix::cli
