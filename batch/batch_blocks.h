// A batch converted block by block, for a front end that spreads the rows of one file over
// several processes or machines: each block of rows gives the output rows and messages that
// RunBatch gives for the same rows of the whole file, with the file's line numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "batch/batch_columns.h"
#include "batch/batch_settings.h"

namespace humix::batch {

class TBatchBlocks {
 public:
  // settings: the batch's options, as for RunBatch (its files, Jobs and Progress are not used).
  // header: the file's header record as it stands in the file (its line end may follow). The
  // notes that the header's mapping writes (the fields that take their default for every row)
  // go to notes, each line beginning with "humix-convert: ". Throws TBatchError or TCsvError
  // with the message that RunBatch would write after "humix-convert: " for this header.
  TBatchBlocks(const TBatchSettings& settings, std::string_view header, std::string& notes);

  // The output's header row, with its line end.
  const std::string& HeaderOutput() const { return headerOutput_; }

  struct TBlock {
    std::string Output;    // the output rows
    std::string Messages;  // the rows' messages, each line beginning with "humix-convert: "
    std::size_t BadRows = 0;
  };

  // Converts the records of text on `jobs` threads (1 or more); text holds whole records
  // (it begins at a record's start and ends at a record's end), the first of them on line
  // firstLine of the file. Throws TCsvError as RunBatch stops for the records (malformed
  // quoting, naming the file's line), and whatever else stops a batch.
  TBlock Convert(std::string_view text, std::size_t firstLine, unsigned jobs) const;

 private:
  TBatchSettings settings_;
  TFieldSources sources_;
  std::string headerOutput_;
};

}  // namespace humix::batch
