// The outcome of one recalculation: what kind of result it is and the rounded value.
#pragma once

#include <cstdint>

namespace humix::calc {

enum class TOutcomeStatus : std::uint8_t {
  osNumber,      // a number: Value holds the rounded result (== state.ResultValue)
  osOutOfRange,  // a dew or frost point outside -150..50 °C ("Вне диапазона")
  osFailure,     // a failed step ("Ошибка")
};

struct TOutcome {
  TOutcomeStatus Status;
  long double Value;  // the rounded result for osNumber and osOutOfRange; for osFailure the
                      // value ResultValue was left holding
};

}  // namespace humix::calc
