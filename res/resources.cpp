#include "res/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the registration function in the current namespace, so it is called
// from here, outside namespace humix.
static void RegisterHumixResources() {
  Q_INIT_RESOURCE(humix_res);
}

namespace humix::res {

void InitResources() {
  RegisterHumixResources();
}

}  // namespace humix::res
