#pragma once

// Names parameterised test cases after their `label`, so a failing case reads as what it is
// ("stall_capped") instead of a number.

#include <cctype>
#include <string>

namespace testsupport {

struct ByLabel {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string name = info.param.label;
    for (char& ch : name) {
      if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
  }
};

}  // namespace testsupport
