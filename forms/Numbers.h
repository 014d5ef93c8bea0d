// Numbers to and from text, and arithmetic that raises an overflow Error where a result does not
// fit its type. Nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

// A number that carries its type. A sum or a difference has the wider of its operands' types.
struct Variant : std::variant<std::int16_t, std::int32_t, double> {
  using variant::variant;
};
Variant operator+(Variant left, Variant right);
Variant operator-(Variant left, Variant right);

// The digits after a minus sign or a blank: "-1", " 0", " 13".
std::string NumberToText(std::int32_t number);

// The number that the text begins with after any blanks, or 0 if there is none.
double TextToNumber(std::string_view text);

// This and IntegerDivide truncate toward zero.
std::int16_t ToInt16(double number);
std::int32_t IntegerDivide(double dividend, std::int16_t divisor);

std::int16_t AddInt16(std::int16_t left, std::int16_t right);

}  // namespace forms
