// The converter's exit statuses.
#pragma once

namespace humix::cli {

// Exit statuses of the converter.
inline constexpr int kExitOk = 0;  // a number or "Вне диапазона"; a batch: every row read
inline constexpr int kExitFailed = 1;  // "Ошибка" (single); a batch row that did not read
inline constexpr int kExitUsage = 2;   // bad arguments, or the batch could not run

}  // namespace humix::cli
