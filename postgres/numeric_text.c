#include "numeric_text.h"

#include "failure.h"
#include "utils/builtins.h"

/* The stored form of a numeric, which the server keeps on disk and so never changes: after
 * the varlena header, either a short header of two bytes (a flag, the sign, the display
 * scale and a weight of seven bits) or a long one of four (the sign and the display scale,
 * then the weight), then the digits in base 10000, the first one the most significant. */
#define kSignMask 0xC000
#define kNegative 0x4000
#define kShort 0x8000
#define kShortNegative 0x2000
#define kShortScaleMask 0x1F80
#define kShortScaleShift 7
#define kShortWeightNegative 0x0040
#define kShortWeightMask 0x003F
#define kLongScaleMask 0x3FFF
/* Decimal digits in one digit of base 10000. */
#define kDecimals 4

typedef struct Digits {
  bool negative;
  int weight; /* the power of 10000 of the first digit */
  int scale;  /* the decimals shown */
  int count;
  const int16* digit;
} Digits;

static Digits DigitsOf(Numeric value) {
  const char* data = VARDATA(value);
  uint16 header;
  memcpy(&header, data, sizeof header);
  Digits d;
  if ((header & kSignMask) == kShort) {
    d.negative = (header & kShortNegative) != 0;
    d.scale = (header & kShortScaleMask) >> kShortScaleShift;
    d.weight = (header & kShortWeightNegative ? ~kShortWeightMask : 0) | (header & kShortWeightMask);
    data += sizeof header;
  } else {
    int16 weight;
    memcpy(&weight, data + sizeof header, sizeof weight);
    d.negative = (header & kSignMask) == kNegative;
    d.scale = header & kLongScaleMask;
    d.weight = weight;
    data += sizeof header + sizeof weight;
  }
  d.digit = (const int16*)data;
  d.count = (int)((VARSIZE(value) - (Size)(data - (const char*)value)) / sizeof(int16));
  /* A stored value has no leading zero digits; skipping any keeps the weight honest. */
  while (d.count > 0 && d.digit[0] == 0) {
    ++d.digit;
    --d.count;
    --d.weight;
  }
  return d;
}

/* The digit of base 10000 at power 10000^(weight - index), 0 outside those stored. */
static int DigitAt(const Digits* d, int index) { return index >= 0 && index < d->count ? d->digit[index] : 0; }

/* Writes the four decimals of a digit of base 10000. */
static char* WriteFour(char* out, int digit) {
  out[0] = (char)('0' + digit / 1000);
  out[1] = (char)('0' + digit / 100 % 10);
  out[2] = (char)('0' + digit / 10 % 10);
  out[3] = (char)('0' + digit % 10);
  return out + kDecimals;
}

static size_t Write(const Digits* d, char* out) {
  char* end = out;
  if (d->negative) *end++ = '-';
  if (d->weight < 0 || d->count == 0) {
    *end++ = '0';
  } else {
    /* The first digit without its leading zeros, then four decimals for every other. */
    char first[kDecimals];
    WriteFour(first, d->digit[0]);
    int skip = 0;
    while (skip < kDecimals - 1 && first[skip] == '0') ++skip;
    memcpy(end, first + skip, (size_t)(kDecimals - skip));
    end += kDecimals - skip;
    for (int i = 1; i <= d->weight; ++i) end = WriteFour(end, DigitAt(d, i));
  }
  if (d->scale > 0) {
    *end++ = '.';
    char* point = end;
    for (int i = d->weight + 1; end - point < d->scale; ++i) end = WriteFour(end, DigitAt(d, i));
    end = point + d->scale;
  }
  *end = '\0';
  return (size_t)(end - out);
}

size_t sumtext_pg_numeric_text(Numeric value, char* out, const char* what) {
  if (numeric_is_nan(value) || numeric_is_inf(value)) {
    const char* shown = DatumGetCString(DirectFunctionCall1(numeric_out, NumericGetDatum(value)));
    strlcpy(out, shown, SUMTEXT_PG_NUMERIC_ROOM);
    return strlen(out);
  }
  Digits d = DigitsOf(value);
  /* A first digit of power 10000^25 = 10^100 or more: at least 101 digits before the point. */
  if (d.count > 0 && d.weight >= SUMTEXT_PG_MOST_DIGITS / kDecimals)
    sumtext_pg_refuse(
        ERRCODE_NUMERIC_VALUE_OUT_OF_RANGE,
        psprintf("%s is out of range: it has more than %d digits before the point", what, SUMTEXT_PG_MOST_DIGITS));
  if (d.scale > SUMTEXT_PG_MOST_DIGITS)
    sumtext_pg_refuse(ERRCODE_INVALID_PARAMETER_VALUE,
                      psprintf("%s has %d decimals, where at most %d are read", what, d.scale, SUMTEXT_PG_MOST_DIGITS));
  return Write(&d, out);
}
