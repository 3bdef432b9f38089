#include "tests/support/failing_newlocale.h"

#include <dlfcn.h>
#include <locale.h>

#include <atomic>
#include <cerrno>

namespace humix::support {
namespace {

#ifdef HUMIX_NEWLOCALE_ALWAYS_FAILS
std::atomic<bool> failing{true};
#else
std::atomic<bool> failing{false};
#endif

using TNewLocale = locale_t (*)(int, const char*, locale_t);

}  // namespace

void FailNewLocale(bool armed) {
  failing.store(armed);
}

}  // namespace humix::support

extern "C" locale_t newlocale(int categoryMask, const char* name, locale_t base) {
  if (humix::support::failing.load()) {
    errno = ENOMEM;
    return static_cast<locale_t>(nullptr);
  }
  static const auto next =
      reinterpret_cast<humix::support::TNewLocale>(::dlsym(RTLD_NEXT, "newlocale"));
  return next(categoryMask, name, base);
}
