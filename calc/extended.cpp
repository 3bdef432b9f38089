#include "extended.h"

namespace humix {

void ThrowCalcFailure() {
  throw TCalcFailure();
}

}  // namespace humix
