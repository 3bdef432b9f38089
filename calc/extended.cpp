#include "extended.h"

namespace humix::calc {

void ThrowCalcFailure() {
  throw TCalcFailure();
}

}  // namespace humix::calc
