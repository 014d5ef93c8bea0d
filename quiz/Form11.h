// The result screen: it totals the misses that the question screens left in their labels, shows the
// grade, and ends the program on request.
#pragma once

#include <cstdint>

#include "forms/Form.h"
#include "forms/Numbers.h"

namespace quiz {

class Form11 : public forms::Form {
 public:
  Form11();

  void Load() override;

  forms::CommandButton Command1;
  forms::Label Label1, Label2;

 private:
  forms::Variant TotalMisses, Grade;
  forms::Variant Misses1, Misses2, Misses3, Misses4, Misses5, Misses6, Misses7, Misses8, Misses9;
  std::int16_t Misses10{};
};

}  // namespace quiz
