/*
 * Checks the conversion of numbers to text and back, and arithmetic at the edges of 16 and 32
 * bits, where results must raise Error rather than wrap.
 */
#include "forms/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "forms/Error.h"

namespace forms {
namespace {

TEST(Numbers, NumberTextHasABlankOrAMinusSignAndReadsBack) {
  for (const auto& [number, text] : {std::pair{0, " 0"},
                                     {13, " 13"},
                                     {-1, "-1"},
                                     {INT32_MAX, " 2147483647"},
                                     {INT32_MIN, "-2147483648"}}) {
    EXPECT_EQ(NumberToText(number), text);
    EXPECT_EQ(TextToNumber(text), number);
  }
}

TEST(Numbers, TextToNumberReadsOnlyALeadingNumber) {
  EXPECT_EQ(TextToNumber("   2.5 kg"), 2.5);
  // The standard library's own parsers accept "inf" and "nan" as numbers, so these two need a case
  // of their own.
  for (const char* text : {"", "  ", "?", "???", "-", "x1", "inf", "nan"}) {
    EXPECT_EQ(TextToNumber(text), 0) << text;
  }
}

TEST(Numbers, SixteenBitResultsOverflowInsteadOfWrapping) {
  EXPECT_EQ(ToInt16(32767), 32767);
  EXPECT_EQ(ToInt16(-32768), -32768);
  // A NaN compares false with both limits, so testing only for "too small" or "too large" would
  // let it through.
  for (const double number : {32768.0, -32769.0, std::nan("")}) {
    EXPECT_THROW(ToInt16(number), Error) << number;
  }
  EXPECT_EQ(AddInt16(32766, 1), 32767);
  EXPECT_THROW(AddInt16(32767, 1), Error);
  EXPECT_THROW(AddInt16(-32768, -1), Error);
}

TEST(Numbers, IntegerDivideTruncatesTowardZeroOrRaises) {
  // The exact quotients are 4.75 and -1.75: rounding would give 5 and -2.
  EXPECT_EQ(IntegerDivide(19, 4), 4);
  EXPECT_EQ(IntegerDivide(-7, 4), -1);
  EXPECT_THROW(IntegerDivide(1, 0), Error);
  // The dividend itself must fit in 32 bits, even though the quotient 750000000 would.
  EXPECT_THROW(IntegerDivide(3e9, 4), Error);
  EXPECT_THROW(IntegerDivide(INT32_MIN, -1), Error);
}

TEST(Numbers, VariantArithmeticTakesTheWiderType) {
  const Variant most = std::int16_t{32767};
  EXPECT_EQ(std::get<double>(most + 0.5), 32767.5);
  EXPECT_EQ(std::get<double>(0.5 - most), -32766.5);
  EXPECT_EQ(std::get<std::int32_t>(most + std::int32_t{1}), 32768);
  // Two 16-bit operands keep a 16-bit result, so 65534 raises.
  EXPECT_THROW(most + most, Error);
}

}  // namespace
}  // namespace forms
