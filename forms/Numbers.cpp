/*
 * Checks results by taking them as a double and narrowing that to the wanted type, which raises an
 * Error when the value is out of range. The Variant operators derive the type from their operands;
 * the integer functions name it. Reading text does not raise: it falls back to 0.
 */
#include "forms/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "forms/Error.h"

namespace forms {
namespace {

template <class T>
T Narrow(double number) {
  // Tested before the cast, because casting a double that does not fit an integer is undefined. So
  // 32767.5 overflows an int16, though it would truncate to 32767. NaN fails the test too.
  if (number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max()) {
    return static_cast<T>(number);
  }
  throw Error("Переполнение");
}

// A double holds every sum of two 32-bit integers exactly.
Variant Add(Variant left, double sign, Variant right) {
  return std::visit(
      [sign]<class L, class R>(L l, R r) -> Variant {
        // Two int16 operands keep the type int16, so 32767 + 1 raises; an int16 and an int32 give
        // an int32.
        return Narrow<std::common_type_t<L, R>>(l + sign * r);
      },
      left, right);
}

}  // namespace

Variant operator+(Variant left, Variant right) { return Add(left, +1, right); }

Variant operator-(Variant left, Variant right) { return Add(left, -1, right); }

std::string NumberToText(std::int32_t number) {
  return std::string(number < 0 ? "" : " ") + std::to_string(number);
}

double TextToNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  // from_chars leaves this 0 in place if it finds no number or one out of range.
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::isfinite(number) ? number : 0;  // from_chars also reads the words "inf" and "nan".
}

std::int16_t ToInt16(double number) { return Narrow<std::int16_t>(number); }

std::int32_t IntegerDivide(double dividend, std::int16_t divisor) {
  if (divisor == 0) throw Error("Деление на ноль");
  // Truncates twice: 7.9 by 2 becomes 7 / 2.0 = 3.5 and then 3. Dividing as double turns
  // -2147483648 by -1 into an overflow Error, where int division would be undefined.
  return Narrow<std::int32_t>(Narrow<std::int32_t>(dividend) / static_cast<double>(divisor));
}

// The operands are promoted to int, so the sum reaches the range check without wrapping.
std::int16_t AddInt16(std::int16_t left, std::int16_t right) { return ToInt16(left + right); }

}  // namespace forms
