// The converter's batch input over arbitrary bytes: the CSV reader against a model of strict
// RFC 4180 written here from scratch, and the whole batch on the same bytes.
//
// The first byte chooses: bits 0-1 the delimiter; bit 2 repeats the bytes past the reader's
// block size, so that records straddle its refills; bit 3 runs the whole batch (on short inputs
// only); bit 4 gives the measures as options; bit 5 a second conversion thread. The rest is the
// input.
//
// The reader must return exactly the model's records with their first lines; where the model
// finds malformed quoting, every record before the faulty one and then a failure naming the line
// on which the faulty record begins. The
// batch must end with one of its three statuses and, unless it could not run, write the header
// with a result and a status column and then every row as read with a result that is a number
// (status ok) or empty (out-of-range, error, or bad-row for a row that did not read); status 1
// exactly when a row did not read.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "batch/csv_reader.h"
#include "cli/batch.h"
#include "tests/support/result_text.h"

namespace {

constexpr char kDelimiters[] = {',', ';', '\t', '|'};
constexpr std::size_t kReaderBlock = 64 * 1024;  // bytes the reader takes from its input at once
constexpr std::size_t kLongestBatch = 2048;      // input bytes the whole batch runs on
constexpr std::size_t kMostBatchRows = 40;       // rows the whole batch runs on

[[noreturn]] void Fail(const std::string& what, std::string_view bytes) {
  std::fprintf(stderr, "FAULT: %s\n  input (%zu bytes) \"", what.c_str(), bytes.size());
  for (const char c : bytes.substr(0, 400)) {
    std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(c));
  }
  std::fprintf(stderr, "\"\n");
  std::abort();
}

struct TModelRecord {
  std::size_t Line = 0;
  std::vector<std::string> Cells;
};

struct TModel {
  std::vector<TModelRecord> Records;
  std::optional<std::size_t> ErrorLine;  // the first line of the record with malformed quoting
};

// Strict RFC 4180: a cell is quoted from its first byte or holds no quote; after a closing quote
// only the delimiter or a line end may follow; CR, LF and CR LF each end a line and a record; a
// line end inside a quoted cell is part of it. An empty line is a record without cells. A UTF-8
// byte order mark at the start is no part of the quoting and begins the first cell.
TModel ParseModel(std::string_view in, char delimiter) {
  TModel model;
  std::size_t pos = 0;
  std::size_t line = 1;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  bool byteOrderMark = in.starts_with(kByteOrderMark);
  if (byteOrderMark) pos = kByteOrderMark.size();
  // The line end at pos, if any: its length (CR LF is one).
  auto lineEnd = [&](std::size_t at) -> std::size_t {
    if (at >= in.size()) return 0;
    if (in[at] == '\n') return 1;
    if (in[at] == '\r') return at + 1 < in.size() && in[at + 1] == '\n' ? 2 : 1;
    return 0;
  };
  while (pos < in.size()) {
    if (const std::size_t n = lineEnd(pos)) {  // an empty line
      model.Records.push_back({line, {}});
      pos += n;
      ++line;
      continue;
    }
    TModelRecord record;
    record.Line = line;
    for (;;) {  // one cell per turn
      std::string cell;
      if (pos < in.size() && in[pos] == '"') {
        ++pos;
        for (;;) {
          if (pos >= in.size()) {
            model.ErrorLine = record.Line;
            return model;
          }
          if (in[pos] == '"') {
            if (pos + 1 < in.size() && in[pos + 1] == '"') {
              cell.push_back('"');
              pos += 2;
              continue;
            }
            ++pos;
            break;
          }
          if (const std::size_t n = lineEnd(pos)) {
            cell.append(in.substr(pos, n));
            pos += n;
            ++line;
            continue;
          }
          cell.push_back(in[pos++]);
        }
        if (pos < in.size() && in[pos] != delimiter && lineEnd(pos) == 0) {
          model.ErrorLine = record.Line;
          return model;
        }
      } else {
        while (pos < in.size() && in[pos] != delimiter && lineEnd(pos) == 0) {
          if (in[pos] == '"') {
            model.ErrorLine = record.Line;
            return model;
          }
          cell.push_back(in[pos++]);
        }
      }
      if (byteOrderMark) cell.insert(0, kByteOrderMark);
      byteOrderMark = false;
      record.Cells.push_back(std::move(cell));
      if (pos < in.size() && in[pos] == delimiter) {
        ++pos;
        continue;
      }
      break;
    }
    model.Records.push_back(std::move(record));
    if (const std::size_t n = lineEnd(pos)) {
      pos += n;
      ++line;
    }
  }
  return model;
}

void CheckReader(std::string_view input, char delimiter, std::string_view shown) {
  const TModel model = ParseModel(input, delimiter);
  std::FILE* file = fmemopen(const_cast<char*>(input.data()), input.size(), "rb");
  if (input.empty()) file = std::fopen("/dev/null", "rb");
  if (file == nullptr) std::abort();
  humix::batch::TCsvReader reader(file, delimiter);
  humix::batch::TCsvRecord record;
  std::size_t count = 0;
  try {
    while (reader.Next(record)) {
      if (count >= model.Records.size()) Fail("a record beyond the model's", shown);
      const TModelRecord& expected = model.Records[count];
      if (record.Line != expected.Line) {
        Fail("record " + std::to_string(count) + " begins on line " + std::to_string(record.Line) +
                 ", not " + std::to_string(expected.Line),
             shown);
      }
      if (record.Cells.size() != expected.Cells.size()) {
        Fail("record " + std::to_string(count) + " has " + std::to_string(record.Cells.size()) +
                 " cells, not " + std::to_string(expected.Cells.size()),
             shown);
      }
      for (std::size_t i = 0; i < record.Cells.size(); ++i) {
        if (record.Cells[i] != expected.Cells[i]) {
          Fail("record " + std::to_string(count) + " cell " + std::to_string(i) + " differs",
               shown);
        }
      }
      ++count;
    }
    std::fclose(file);
  } catch (const humix::batch::TCsvError& error) {
    std::fclose(file);
    if (!model.ErrorLine) {
      Fail(std::string("a failure where the model reads: ") + error.what(), shown);
    }
    const std::string line = "line " + std::to_string(*model.ErrorLine) + ":";
    if (std::string_view(error.what()).substr(0, line.size()) != line) {
      Fail(std::string("the failure names another line: ") + error.what() + ", not " + line, shown);
    }
    // Every record before the faulty one is still returned, so that a batch converts them.
    if (count != model.Records.size()) {
      Fail("the failure drops " + std::to_string(model.Records.size() - count) +
               " records that precede it",
           shown);
    }
    return;
  }
  if (model.ErrorLine) Fail("no failure where the model finds malformed quoting", shown);
  if (count != model.Records.size()) Fail("records missing", shown);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A number as the engine writes it with ".", not one of its two texts.
bool IsNumber(const std::string& cell) {
  return humix::support::IsNumberText(cell, ".");
}

void CheckBatch(std::string_view input, char delimiter, bool measureOptions, unsigned jobs) {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "humix-batch-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) std::abort();
    return std::filesystem::path(name);
  }();
  const std::filesystem::path inPath = folder / "in.csv";
  const std::filesystem::path outPath = folder / "out.csv";
  {
    std::ofstream file(inPath, std::ios::binary | std::ios::trunc);
    file.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  std::filesystem::remove(outPath);
  humix::batch::TBatchSettings settings;
  settings.Delimiter = delimiter;
  settings.Jobs = jobs;
  settings.InputPath = inPath.string();
  settings.OutputPath = outPath.string();
  if (measureOptions) {
    settings.Options[static_cast<std::size_t>(humix::conversion::TField::From)] = "rh";
    settings.Options[static_cast<std::size_t>(humix::conversion::TField::To)] = "dew-point";
  }
  std::FILE* err = std::tmpfile();
  if (err == nullptr) std::abort();
  const int status = humix::cli::RunBatch(settings, err);
  std::fclose(err);
  if (status != humix::cli::kExitOk && status != humix::cli::kExitFailed &&
      status != humix::cli::kExitUsage) {
    Fail("the batch ends with status " + std::to_string(status), input);
  }
  const TModel in = ParseModel(input, delimiter);
  std::size_t header = 0;  // the first record with cells
  while (header < in.Records.size() && in.Records[header].Cells.empty()) ++header;
  if (in.ErrorLine || header == in.Records.size()) {
    if (status != humix::cli::kExitUsage) Fail("a batch without a readable header runs", input);
    return;
  }
  if (status == humix::cli::kExitUsage) return;  // a header without the needed columns and so on

  const TModel out = ParseModel(ReadFile(outPath), delimiter);
  if (out.ErrorLine) Fail("the output is not CSV", input);
  if (out.Records.size() != in.Records.size()) {
    Fail("the output has " + std::to_string(out.Records.size()) + " records for " +
             std::to_string(in.Records.size()),
         input);
  }
  // One output record per input record: a blank line stays blank, every other record has the
  // header's width, its cells as read (those beyond the header's left out), result and status.
  const std::size_t width = in.Records[header].Cells.size();
  bool anyBad = false;  // a row that did not read: its result is empty
  for (std::size_t r = 0; r < in.Records.size(); ++r) {
    const std::vector<std::string>& cellsIn = in.Records[r].Cells;
    const std::vector<std::string>& cellsOut = out.Records[r].Cells;
    if (cellsIn.empty()) {
      if (!cellsOut.empty()) Fail("a blank line is not blank in the output", input);
      continue;
    }
    if (cellsOut.size() != width + 2) {
      Fail("output record " + std::to_string(r) + " has the wrong width", input);
    }
    for (std::size_t i = 0; i < std::min(cellsIn.size(), width); ++i) {
      if (cellsOut[i] != cellsIn[i]) Fail("a cell is not written as read", input);
    }
    const std::string& result = cellsOut[cellsOut.size() - 2];
    const std::string& rowStatus = cellsOut.back();
    if (r == header) {
      if (result != "result" || rowStatus != "status") Fail("no result or status column", input);
      continue;
    }
    if (rowStatus == "ok") {
      if (!IsNumber(result)) Fail("the result '" + result + "' is not a number", input);
    } else if (rowStatus == "out-of-range" || rowStatus == "error" || rowStatus == "bad-row") {
      if (!result.empty()) Fail("a result '" + result + "' with the status " + rowStatus, input);
      anyBad = anyBad || rowStatus == "bad-row";
    } else {
      Fail("the status '" + rowStatus + "' is none of the four", input);
    }
  }
  if ((status == humix::cli::kExitFailed) != anyBad) {
    Fail("status " + std::to_string(status) + " does not match the rows' results", input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const char delimiter = kDelimiters[choice & 3];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  if ((choice & 4) != 0 && !bytes.empty()) {
    std::string repeated;
    while (repeated.size() <= kReaderBlock + bytes.size()) repeated.append(bytes);
    CheckReader(repeated, delimiter, bytes);
    return 0;
  }
  CheckReader(bytes, delimiter, bytes);
  if ((choice & 8) != 0 && bytes.size() <= kLongestBatch &&
      ParseModel(bytes, delimiter).Records.size() <= kMostBatchRows) {
    CheckBatch(bytes, delimiter, (choice & 16) != 0, (choice & 32) != 0 ? 2 : 1);
  }
  return 0;
}
