// Text helpers of the name lookups.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace humix::reference {

// Equal texts, ignoring the case of ASCII letters.
inline bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char l, char r) {
    return std::tolower(static_cast<unsigned char>(l)) ==
           std::tolower(static_cast<unsigned char>(r));
  });
}

}  // namespace humix::reference
