// The C library's newlocale, replaced for a test program so that a test can make it fail, as on
// a system that lacks a locale or is out of memory. Linked into a program, it fails while armed;
// built as the preloaded library (HUMIX_NEWLOCALE_ALWAYS_FAILS), it fails every call of the
// process it is preloaded into.
#pragma once

namespace humix::support {

// While armed, every newlocale call fails with ENOMEM; otherwise the call goes to the C library.
void FailNewLocale(bool armed);

}  // namespace humix::support
