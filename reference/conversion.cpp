#include "reference/conversion.h"

#include <exception>

namespace humix::reference {

TResult Convert(TMeasure from, double value, const TStateT<double>& in, TMeasure to,
                const TStateT<double>& out, const TModel& model) {
  TResult result;
  try {
    std::uint8_t warnings = 0;
    result.Value = ConvertValue(from, value, in, to, out, model, TModelDeltas<double>{}, warnings);
    result.Warnings = warnings;
    result.Ok = true;
  } catch (const TReferenceError& error) {
    result.Error = error.what();
  } catch (const std::exception& error) {
    result.Error = error.what();
  }
  if (!result.Ok) {
    result.Value = 0;
    result.Warnings = 0;
  }
  return result;
}

}  // namespace humix::reference
