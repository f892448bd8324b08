/*
 * Pins down the exact text that Format builds from a mask and its arguments, and the error raised
 * for masks it cannot honour. Tables of mask, value and wanted text are walked by short loops,
 * with the float tables sharing ExpectFloats and the failing masks checked against ErrorFor. Masks
 * with non-ASCII text are converted by Ansi on the way in and by Utf8 on the way out. Expectations
 * that depend on the precision or range of long double are chosen by the preprocessor, so the same
 * test name can stand for different numbers on different platforms. Seeded random tests add
 * breadth to the hand-written rows.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "test_text.h"

namespace {

using platform::Format;
using platform::FormatArg;
using testing_text::Ansi;
using testing_text::Utf8;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// Rebuilds the whole message around the mask exactly as the caller passed it, so the error tests
// also fail if the mask is shortened or altered on its way into the exception.
std::string ErrorFor(std::string_view mask) {
  return "Format '" + std::string(mask) + "' invalid or incompatible with argument";
}

struct IntegerCase {
  const char* mask;
  int64_t value;
  const char* want;
};

// Precision is applied before width: for "%8.5d" and -42 the digits become 00042, the sign makes
// six characters, and two spaces fill the eight. Unsigned and hex rows read the 64 bits of a
// negative value as they stand, so -1 gives 2^64 - 1 or sixteen F digits.
constexpr IntegerCase kIntegerCases[] = {
    {"%d", 0, "0"},
    {"%d", -12, "-12"},
    {"%2.2d", 5, "05"},
    {"%2.2d", 0, "00"},
    {"%2.2d", 123, "123"},
    {"%.5d", -42, "-00042"},  // the precision counts digits, the sign comes in front
    {"%8.5d", -42, "  -00042"},
    {"%-8.5d|", -42, "-00042  |"},
    {"%6d|", -12, "   -12|"},
    {"%-6d|", -12, "-12   |"},
    {"%05d", 7, "    7"},   // a leading zero is part of the width, which pads with spaces
    {"%1d", 1234, "1234"},  // the width never cuts
    {"%.0d", 0, "0"},
    {"%.d", 7, "7"},
    {"%d", INT64_MIN, "-9223372036854775808"},
    {"%d", INT64_MAX, "9223372036854775807"},
    {"%.20d", INT64_MIN, "-09223372036854775808"},
    {"%u", 42, "42"},
    {"%u", -1, "18446744073709551615"},
    {"%u", INT64_MIN, "9223372036854775808"},
    {"%.4u", 7, "0007"},
    {"%x", 0, "0"},
    {"%x", 255, "FF"},
    {"%x", -1, "FFFFFFFFFFFFFFFF"},
    {"%x", INT64_MIN, "8000000000000000"},
    {"%.4x", 255, "00FF"},
    {"%6.4x|", 0xabc, "  0ABC|"},
    {"%-6x|", 0xabc, "ABC   |"},
    {"%D", -3, "-3"},  // type letters in either case
    {"%X", 255, "FF"},
};

TEST(FormatInteger, DecimalUnsignedAndHexWithWidthAndPrecision) {
  for (const auto& c : kIntegerCases) EXPECT_EQ(Format(c.mask, c.value), c.want) << c.mask << " " << c.value;
}

struct ArgsCase {
  const char* mask;  // UTF-8; the test passes it as Windows-1251
  std::vector<FormatArg> args;
  const char* want;
};

// Arguments are consumed left to right, and a star takes one before the value does. In "%*:d" with
// 2, 10, 20 the star reads 2 and that becomes the index, giving 20. In "%0:d%0:d%d" with 7, 8 both
// indexed conversions read 7 and the plain one goes on at index 1, giving 778. The table is const
// and not constexpr because the vectors hold heap memory.
const ArgsCase kArgsCases[] = {
    {"", {}, ""},
    {"no conversions", {}, "no conversions"},
    {"100%%", {}, "100%"},
    {"%%d", {}, "%d"},
    {"%d%%", {int64_t{50}}, "50%"},
    {"Итого: %d руб. %2.2d коп.", {int64_t{12}, int64_t{5}}, "Итого: 12 руб. 05 коп."},
    {"«%d» — №%d", {int64_t{1}, int64_t{2}}, "«1» — №2"},
    {"%d-%d", {int64_t{1}, int64_t{2}}, "1-2"},
    {"%d %0.2f", {int64_t{3}, 2.5L}, "3 2.50"},
    {"%1:d %0:d", {int64_t{1}, int64_t{2}}, "2 1"},
    {"%1:d %d", {int64_t{1}, int64_t{2}, int64_t{3}}, "2 3"},  // continues after the index
    {"%0:d%0:d%d", {int64_t{7}, int64_t{8}}, "778"},
    {"%1:-4d|", {int64_t{1}, int64_t{2}}, "2   |"},
    {"%*d|", {int64_t{5}, int64_t{42}}, "   42|"},
    {"%-*d|", {int64_t{5}, int64_t{42}}, "42   |"},
    {"%*d|", {int64_t{-5}, int64_t{42}}, "42   |"},  // a negative width left-justifies
    {"%.*d", {int64_t{3}, int64_t{7}}, "007"},
    {"%.*d", {int64_t{-1}, int64_t{7}}, "7"},  // a negative precision is no precision
    {"%*.*d|", {int64_t{6}, int64_t{3}, int64_t{7}}, "   007|"},
    {"%*.*f|", {int64_t{7}, int64_t{1}, 2.25L}, "    2.3|"},
    {"%*:d", {int64_t{2}, int64_t{10}, int64_t{20}}, "20"},
};

TEST(FormatArgs, TextIndexesStarsAndPercent) {
  for (const auto& c : kArgsCases) EXPECT_EQ(Utf8(Format(Ansi(c.mask), c.args)), c.want) << c.mask;
}

TEST(FormatArgs, TextIsCopiedByteForByte) {
  // The explicit length is needed because the first byte is zero and would end a C string at once.
  // The eight bytes are three raw ones, the conversion, another raw one and an escaped percent
  // sign.
  const std::string mask("\0\x01\xFF%d\x98\x25\x25", 8);
  // The literal is split before the 5 because 5 is a hex digit and would otherwise be read as part
  // of the \xFF escape.
  EXPECT_EQ(Format(mask, 5), std::string("\0\x01\xFF"
                                         "5\x98%",
                                         6));
}

struct FloatCase {
  const char* mask;
  long double value;
  const char* want;
};

// A literal such as 2.675 has no exact binary form and may be stored slightly low, but at 18
// digits it reads 2.67500000000000000 and so rounds up to 2.68. Rounding comes before grouping:
// 999.5 with "%.0n" carries to 1000 and only then gets its comma.
constexpr FloatCase kFixedCases[] = {
    // Judged at 18 digits, then rounded half away from zero.
    {"%0.2f", 2.675L, "2.68"},
    {"%0.2f", 1.005L, "1.01"},
    {"%0.2f", 0.125L, "0.13"},
    {"%0.2f", 0.999L, "1.00"},
    {"%0.2f", 9.995L, "10.00"},
    {"%0.2f", 12.05L, "12.05"},
    {"%0.2f", -0.5L, "-0.50"},
    {"%0.2f", -0.001L, "-0.00"},  // a negative value keeps its sign
    {"%0.2f", -0.0L, "0.00"},     // minus zero is not negative
    {"%0.2f", 0.0L, "0.00"},
    {"%0.2f", -1.5L, "-1.50"},
    {"%f", 1.5L, "1.50"},
    {"%.0f", 0.5L, "1"},
    {"%.0f", 2.5L, "3"},
    {"%.0f", -2.5L, "-3"},
    {"%.0f", 0.49L, "0"},
    {"%.3f", 1e-10L, "0.000"},
    {"%.12f", 1e-10L, "0.000000000100"},
    {"%10.2f|", -3.14159L, "     -3.14|"},
    {"%-10.2f|", -3.14159L, "-3.14     |"},
    {"%n", 1234567.891L, "1,234,567.89"},
    {"%n", -1234.5L, "-1,234.50"},
    {"%n", 0.5L, "0.50"},
    {"%.0n", 999.5L, "1,000"},
    {"%.0n", 123456.0L, "123,456"},
    {"%.1n", 12.34L, "12.3"},
    {"%14n|", -1234567.0L, " -1,234,567.00|"},
};

// For "%e" the precision counts all significant digits, not those after the point, so "%.3e" shows
// 1.23, and zero still gives one digit. The exponent has at least three digits. "%g" picks its
// form after rounding: 999999999999999.9 at 15 digits becomes 10^15, which needs 16 integer digits
// and so goes to the exponent form. Small values stay fixed down to 0.00001.
constexpr FloatCase kScientificCases[] = {
    {"%e", 12345.0L, "1.23450000000000E+004"},
    {"%e", 0.0L, "0.00000000000000E+000"},
    {"%.3e", 0.00012345L, "1.23E-004"},
    {"%.3e", -0.00012355L, "-1.24E-004"},
    {"%.1e", 9.96L, "1E+001"},
    {"%.0e", 4.0L, "4E+000"},
    {"%12.2e|", 5.0L, "    5.0E+000|"},
    {"%g", 0.0L, "0"},
    {"%g", 0.5L, "0.5"},
    {"%g", 0.1L, "0.1"},
    {"%g", 100.0L, "100"},
    {"%g", -1234567.0L, "-1234567"},
    {"%g", 2.0L / 3, "0.666666666666667"},
    {"%g", 1e14L, "100000000000000"},
    {"%g", 1e15L, "1E+015"},
    {"%g", 999999999999999.9L, "1E+015"},
    {"%g", 0.00001L, "0.00001"},
    {"%g", 0.000001L, "1E-006"},
    {"%g", 1.5e-300L, "1.5E-300"},
    {"%.3g", 3.14159L, "3.14"},
    {"%.3g", 1234.0L, "1.23E+003"},
    {"%.0g", 7.7L, "8"},
    {"%6g|", 2.5L, "   2.5|"},
};

// The precision has no effect on these words but the width still pads them. Infinity keeps its
// minus sign, while a NaN loses it.
constexpr FloatCase kNotFiniteCases[] = {
    {"%f", kInf, "INF"},   {"%.2f", -kInf, "-INF"},   {"%e", kInf, "INF"},
    {"%g", -kInf, "-INF"}, {"%n", kInf, "INF"},       {"%f", kNaN, "NAN"},
    {"%e", -kNaN, "NAN"},  {"%6f|", kInf, "   INF|"}, {"%-6g|", kNaN, "NAN   |"},
};

// Takes a span so that tables of different lengths can share one loop. The wanted text is added to
// the failure message to tell apart rows that use the same mask.
void ExpectFloats(std::span<const FloatCase> cases) {
  for (const auto& c : cases) EXPECT_EQ(Format(c.mask, c.value), c.want) << c.mask << " " << c.want;
}

TEST(FormatFloat, FixedRoundsHalfAwayFromZeroAtEighteenDigits) { ExpectFloats(kFixedCases); }

TEST(FormatFloat, ScientificAndGeneral) { ExpectFloats(kScientificCases); }

TEST(FormatFloat, InfinityAndNaNAreWords) { ExpectFloats(kNotFiniteCases); }

#if LDBL_MANT_DIG >= 64
// The x87 and IEEE 128-bit types hold 18 digits and more, and are judged at the eighteenth.
constexpr FloatCase kPrecisionCases[] = {
    {"%.1f", 123456789012345678.0L, "123456789012345678.0"},
    {"%.0f", 1234567890123456789.0L, "1234567890123456790"},
    // A tie at the 18th digit is settled there, to even, before the requested rounding.
    {"%.0f", 100000000000000000.5L, "100000000000000000"},
    {"%.0f", 100000000000000001.5L, "100000000000000002"},
    {"%.20e", 1.0L / 3, "3.3333333333333333300E-001"},  // no digits beyond the eighteenth
};
#else
// A double holds 15 to 17 digits and is judged on its shortest round-trip text.
constexpr FloatCase kPrecisionCases[] = {
    {"%.1f", 123456789012345678.0L, "123456789012345680.0"},  // 1.2345678901234568e17
    {"%.0f", 1234567890123456789.0L, "1234567890123456800"},  // 1.2345678901234568e18
    {"%.20e", 1.0L / 3, "3.3333333333333330000E-001"},        // 0.3333333333333333
    {"%.2f", 0.015L, "0.02"},                                 // 0.01499999999999999944 as written
};
#endif

// With 18 digits, 1234567890123456789 has one digit too many, so it is judged as
// 123456789012345679 followed by a zero. The 100000000000000000.5 row shows the order of the two
// roundings: the tie goes to even at the 18th digit, leaving no half for the later rounding to
// push up.
TEST(FormatFloat, TheTypesPrecisionDecidesTheDigitsJudged) { ExpectFloats(kPrecisionCases); }

// The x87 and IEEE 128-bit types reach 1.19e4932 and hold 10^4000; a double reaches 1.80e308.
#if LDBL_MAX_EXP >= 16384
TEST(FormatFloat, HugeFixedValuesWriteEveryDigit) {
  // The exponent grows to four digits when it needs them; three is a minimum and not a fixed
  // field.
  EXPECT_EQ(Format("%.2e", -1e4000L), "-1.0E+4000");
  EXPECT_EQ(Format("%.2f", 1e4000L), "1" + std::string(4000, '0') + ".00");
  const std::string max = Format("%.0f", LDBL_MAX);
  // Only the 18 judged digits are significant, and zeros fill the other places up to the 4933 that
  // the number has.
  EXPECT_EQ(max, "118973149535723177" + std::string(4933 - 18, '0'));
  const std::string grouped = Format("%.0n", -LDBL_MAX);
  // One sign, 4933 digits and 1644 commas. Since 4933 is 1 + 3 * 1644, the leading group holds a
  // single digit.
  EXPECT_EQ(grouped.size(), 1 + 4933 + 4932 / 3);
  EXPECT_EQ(grouped.substr(0, 9), "-1,189,73");
  // The smallest subnormal lies far below the 4096th decimal, so nothing but zeros remains. The
  // next check puts its 1 at decimal 4000, and 3999 + 1 + 96 fills the 4096 places.
  EXPECT_EQ(Format("%.4096f", LDBL_TRUE_MIN), "0." + std::string(4096, '0'));
  EXPECT_EQ(Format("%.4096f", -1e-4000L), "-0." + std::string(3999, '0') + "1" + std::string(96, '0'));
}
#else
TEST(FormatFloat, HugeFixedValuesWriteEveryDigit) {
  EXPECT_EQ(Format("%.2e", -1e300L), "-1.0E+300");
  EXPECT_EQ(Format("%.2f", 1e300L), "1" + std::string(300, '0') + ".00");
  const std::string max = Format("%.0f", LDBL_MAX);  // 1.7976931348623157e308
  EXPECT_EQ(max, "17976931348623157" + std::string(309 - 17, '0'));
  const std::string grouped = Format("%.0n", -LDBL_MAX);
  // One sign, 309 digits and 102 commas. As 309 divides by three, the leading group is full and
  // has no comma before it.
  EXPECT_EQ(grouped.size(), 1 + 309 + 308 / 3);
  EXPECT_EQ(grouped.substr(0, 9), "-179,769,");
  // The shortest text that reads back as the smallest double is 5e-324, so the single 5 stands at
  // decimal 324.
  EXPECT_EQ(Format("%.400f", LDBL_TRUE_MIN), "0." + std::string(323, '0') + "5" + std::string(400 - 324, '0'));
}
#endif

#if LDBL_MANT_DIG >= 64
// The library's own scientific text of the 18 digits, in the form Format writes.
std::string LibraryScientific(long double value) {
  char text[64];
  // Precision 17 counts digits after the point, which makes 18 with the leading one and matches
  // "%.18e" in Format.
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17);
  // std::to_chars writes no terminating zero, so the end pointer has to bound the string.
  std::string s(text, end);
  const std::size_t e = s.find('e');
  const int exponent = std::stoi(s.substr(e + 1));
  std::string digits = std::to_string(std::abs(exponent));
  // The library writes at least two exponent digits and Format at least three, so e+04 has to
  // become E+004 before the texts can be compared.
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return s.substr(0, e) + "E" + (exponent < 0 ? "-" : "+") + digits;
}

// The eighteen digits come from a fast scaling for ordinary magnitudes and from the
// library elsewhere; both must agree, near powers of ten and near rounding ties too.
TEST(FormatFloat, EighteenDigitsAgreeWithTheLibrary) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937_64 random(20240601);
  std::vector<long double> values;
  for (int i = 0; i < 20000; ++i) {
    // Setting the top bit keeps the integer in [2^63, 2^64), so all 64 mantissa bits are in use.
    // The scaling below then spreads the values from 2^-47 up to 2^93.
    const long double mantissa = static_cast<long double>(random() | (uint64_t{1} << 63));
    values.push_back(std::ldexp(mantissa, static_cast<int>(random() % 140) - 110));
    // An 18-digit integer plus one half is a tie at the 18th digit, and it is held exactly because
    // the integer stays below 2^60. Dividing by a power of ten then gives values close to such
    // ties at smaller magnitudes.
    const long double tie =
        static_cast<long double>(random() % 900'000'000'000'000'000 + 100'000'000'000'000'000) + 0.5L;
    values.push_back(tie / std::pow(10.0L, static_cast<int>(random() % 28)));
  }
  for (int k = -12; k <= 20; ++k) {
    const long double p = std::pow(10.0L, k);
    // The neighbour just below a power of ten is where an estimate of the decimal exponent is
    // easily one off, or where rounding carries into a new leading digit.
    values.insert(values.end(), {p, std::nextafter(p, 0.0L), std::nextafter(p, kInf)});
  }
  for (const long double v : values) {
    ASSERT_EQ(Format("%.18e", v), LibraryScientific(v)) << static_cast<double>(v);
    ASSERT_EQ(Format("%.18e", -v), LibraryScientific(-v)) << static_cast<double>(v);
  }
}
#endif

struct ErrorCase {
  const char* mask;
  std::vector<FormatArg> args;
};

// Indexes count from zero, so "%2:d" is out of range with two arguments. In "%*d" with a single
// argument the star uses it up and leaves none for the value. Limits apply to the magnitude of a
// star argument, so -4097 fails like 4097, and a digit run too long for 64 bits must be refused
// and not wrap to a small width.
const ErrorCase kErrorCases[] = {
    // The type does not suit the argument.
    {"%s", {int64_t{1}}},
    {"%f", {int64_t{1}}},
    {"%e", {int64_t{1}}},
    {"%g", {int64_t{1}}},
    {"%n", {int64_t{1}}},
    {"%m", {int64_t{1}}},
    {"%p", {int64_t{1}}},
    {"%d", {1.5L}},
    {"%u", {1.5L}},
    {"%x", {1.5L}},
    {"%s", {1.5L}},
    {"%m", {1.5L}},
    {"%*d", {1.5L, int64_t{2}}},
    // Unknown type letters and misplaced characters.
    {"%y", {int64_t{1}}},
    {"% d", {int64_t{1}}},
    {"%-5-d", {int64_t{1}}},
    {"%1:2:d", {int64_t{1}, int64_t{2}, int64_t{3}}},
    // No argument left, or an index out of range.
    {"%d", {}},
    {"%d %d", {int64_t{1}}},
    {"%*d", {int64_t{5}}},
    {"%2:d", {int64_t{1}, int64_t{2}}},
    {"%*:d", {int64_t{-1}, int64_t{2}}},
    {"%1:d", {int64_t{1}}},
    {"%5:d", {int64_t{1}}},
    // The mask ends inside a conversion.
    {"%", {}},
    {"%d%", {int64_t{1}}},
    {"%5", {int64_t{1}}},
    {"%1:", {int64_t{1}}},
    {"%-", {int64_t{1}}},
    {"%.", {int64_t{1}}},
    {"%5.2", {int64_t{1}}},
    {"%*", {int64_t{1}}},
    // Widths and precisions above 4096.
    {"%4097d", {int64_t{1}}},
    {"%.4097d", {int64_t{1}}},
    {"%*d", {int64_t{4097}, int64_t{1}}},
    {"%*d", {int64_t{-4097}, int64_t{1}}},
    {"%.*f", {int64_t{INT64_MAX}, 1.0L}},
    {"%99999999999999999999d", {int64_t{1}}},
};

TEST(FormatErrors, RaiseConvertErrorNamingTheMask) {
  for (const auto& c : kErrorCases) {
    try {
      Format(c.mask, c.args);
      // Reached only when no exception came. The failure is not fatal, so the remaining masks are
      // still tried.
      ADD_FAILURE() << c.mask << " did not throw";
    } catch (const platform::EConvertError& e) {
      EXPECT_EQ(e.what(), ErrorFor(c.mask));
    }
  }
}

TEST(FormatErrors, LimitsAreInclusive) {
  // One digit plus 4095 spaces, and below it one digit plus 4095 zeros. Together with the 4097
  // rows in kErrorCases this fixes the limit from both sides.
  EXPECT_EQ(Format("%4096d", 1).size(), 4096u);
  EXPECT_EQ(Format("%.4096d", 1).size(), 4096u);
}

TEST(FormatTo, AppendsToTheText) {
  platform::AnsiString out = Ansi("Сумма: ");
  const FormatArg args[] = {int64_t{7}};
  platform::FormatTo(out, "%2.2d", args);
  EXPECT_EQ(Utf8(out), "Сумма: 07");
}

TEST(FormatTo, LeavesTheTextAsItWasOnError) {
  platform::AnsiString out = "before ";
  const FormatArg args[] = {int64_t{1}, int64_t{2}};
  // Two conversions succeed before the third finds no argument, so text already produced must not
  // stay in the output. The second mask fails on a type mismatch after a padded number instead.
  EXPECT_THROW(platform::FormatTo(out, "%d and %d and %d", args), platform::EConvertError);
  EXPECT_EQ(out, "before ");
  EXPECT_THROW(platform::FormatTo(out, "%8d%s", args), platform::EConvertError);
  EXPECT_EQ(out, "before ");
}

// Arbitrary masks over the characters that matter either format or raise the one error.
TEST(FormatErrors, AnyMaskGivesTextOrTheError) {
  // The percent sign is repeated so that it is drawn more often and more masks contain
  // conversions. The result is not checked: a mask passes if it formats or raises EConvertError
  // with the usual message.
  constexpr std::string_view kAlphabet = "%%%0123456789*:-.dufxegnsmpDFz ";
  std::mt19937 random(7);
  const FormatArg args[] = {int64_t{-3}, 2.5L, int64_t{4}};
  for (int i = 0; i < 20000; ++i) {
    std::string mask(random() % 12, ' ');
    for (char& c : mask) c = kAlphabet[random() % kAlphabet.size()];
    try {
      Format(mask, args);
    } catch (const platform::EConvertError& e) {
      ASSERT_EQ(e.what(), ErrorFor(mask));
    }
  }
}

TEST(FormatFloat, APseudoDenormalReadsAsTheHardwareReadsIt) {
  if (std::numeric_limits<long double>::digits != 64) GTEST_SKIP() << "only the x87 type stores its integer bit";
  // Exponent field 0 with the integer bit set: the hardware takes it as exponent field 1.
  unsigned char bits[sizeof(long double)] = {};
  // The x87 value is ten bytes in little-endian order: eight of mantissa, then two of sign and
  // exponent. This sets the top mantissa bit, which is the integer bit.
  bits[7] = 0x80;
  long double pseudo = 0;
  // Only ten bytes are copied because the rest of the type is padding.
  std::memcpy(&pseudo, bits, 10);
  bits[8] = 1;
  long double normal = 0;
  std::memcpy(&normal, bits, 10);
  // Exponent fields 0 and 1 have the same scale, so both bit patterns mean 2^-16382 and must give
  // the same text.
  EXPECT_EQ(platform::Format("%g", pseudo), platform::Format("%g", normal));
  EXPECT_EQ(platform::Format("%g", normal), "3.36210314311209E-4932");
}

}  // namespace
