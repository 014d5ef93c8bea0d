// The toolkit's run-time error. Screens do not catch it; Application.h says what then happens.
#pragma once

#include <stdexcept>

namespace forms {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace forms
