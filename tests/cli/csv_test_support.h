// Reading a whole CSV text with TCsvReader, for the reader's and the writer's tests.
#pragma once

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "batch/csv_reader.h"

namespace humix::batch {

struct TReadRecord {
  std::size_t Line;
  std::vector<std::string> Cells;
  bool operator==(const TReadRecord&) const = default;
};

using TStream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A temporary file (binary, on every system) that holds text, read from its start.
inline TStream TextStream(const std::string& text) {
  TStream stream(std::tmpfile(), &std::fclose);
  if (!stream || std::fwrite(text.data(), 1, text.size(), stream.get()) != text.size() ||
      std::fflush(stream.get()) != 0) {
    throw std::runtime_error("cannot write the CSV text to a temporary file");
  }
  std::rewind(stream.get());
  return stream;
}

// Every record of text.
inline std::vector<TReadRecord> ReadAllCsv(const std::string& text, char delimiter) {
  const TStream stream = TextStream(text);
  TCsvReader reader(stream.get(), delimiter);
  std::vector<TReadRecord> records;
  TCsvRecord record;
  while (reader.Next(record)) {
    records.push_back({record.Line, {record.Cells.begin(), record.Cells.end()}});
  }
  return records;
}

// The line end of every record of text.
inline std::vector<TLineEnd> ReadLineEnds(const std::string& text, char delimiter) {
  const TStream stream = TextStream(text);
  TCsvReader reader(stream.get(), delimiter);
  std::vector<TLineEnd> ends;
  TCsvRecord record;
  while (reader.Next(record)) ends.push_back(record.LineEnd);
  return ends;
}

inline std::ostream& operator<<(std::ostream& out, const TReadRecord& record) {
  out << "line " << record.Line << ":";
  for (const auto& cell : record.Cells) out << " [" << cell << "]";
  return out;
}

}  // namespace humix::batch
