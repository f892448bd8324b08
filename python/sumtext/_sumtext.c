/* The CPython binding of the C interface: one function for each conversion and name lookup,
 * one for reading words back and one for checking an amount against its words.
 *
 * The options come by name as (name, value) pairs of str, read by the library's table of
 * options, and the text comes back as str; every failure raises sumtext.Error with the library's message. The text is
 * written into a buffer on the stack, and only a longer text is given one of its own size. */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "sumtext/sumtext_c.h"

static PyObject* error_type; /* sumtext.Error, a ValueError */

enum {
  ROOM = 2 * SUMTEXT_WORDS_ROOM, /* a cardinal's words are written straight into the stack buffer */
  QUOTE_ROOM = 512,              /* more than the longest quote: 40 characters of two escaped bytes each */
  WHOLE_ROOM = 24,               /* the digits of any int64, its sign and a NUL */
  BLOCK_PAD = 64,                /* zero bytes after a text read in blocks of up to 32 bytes */
  WRITTEN_BITS = 13000,          /* an int of at most so many bits is written out to be quoted: under */
  WRITTEN_DIGITS = 3900          /* 3914 digits, within Python's own limit on the digits it writes */
};

#if PY_LITTLE_ENDIAN
/* The four UCS-2 code units of eight bytes that are four two-byte sequences, as four Cyrillic
 * letters are, in 16-bit lanes in the order of the text; 0 for any other eight bytes. An
 * overlong sequence gives a unit below U+0080, which the caller looks for. */
static uint64_t two_byte_letters(uint64_t bytes) {
  if ((bytes & UINT64_C(0xC0E0C0E0C0E0C0E0)) != UINT64_C(0x80C080C080C080C0)) return 0;
  return (bytes & UINT64_C(0x001F001F001F001F)) << 6 | (bytes >> 8 & UINT64_C(0x003F003F003F003F));
}
#endif

/* The str of a text of the library, made in the smallest kind that holds it straight from its
 * UTF-8: the words are Cyrillic, so mostly UCS-2, written once without CPython's decoder,
 * which would first write them as Latin-1 and widen them at the first Cyrillic letter. The
 * text is followed by its NUL. Each sequence is decoded by its first byte and checked after
 * the loop, all at once: a text with bytes that are not UTF-8 or a character beyond U+FFFF,
 * which the library never writes, and a text longer than ROOM go through the decoder. */
static PyObject* str_of_each(const char* text, Py_ssize_t length) {
  Py_UCS2 units[ROOM];
  const unsigned char* at = (const unsigned char*)text;
  const unsigned char* const end = at + length;
  Py_UCS2* out = units;
  unsigned seen = 0;  /* every code point or-ed: below 0x80 or 0x100 exactly when the largest is */
  unsigned bad = 0;   /* not 0 when a continuation byte is not one, or a sequence is overlong */
  uint64_t fours = 0; /* the units of every four letters decoded at once, or-ed */
  Py_ssize_t count, i;
  PyObject* str;
  if (length > ROOM) return PyUnicode_DecodeUTF8(text, length, "strict");
  while (at < end) {
    const unsigned b = at[0];
    unsigned cp;
#if PY_LITTLE_ENDIAN
    if (end - at >= 8) {
      uint64_t bytes, four;
      memcpy(&bytes, at, sizeof bytes);
      four = two_byte_letters(bytes);
      if (four != 0) {
        memcpy(out, &four, sizeof four);
        fours |= four;
        /* bit 15 of a lane stays clear for a unit below U+0080: an overlong sequence */
        bad |= (unsigned)((~(four + UINT64_C(0x7F807F807F807F80)) & UINT64_C(0x8000800080008000)) != 0);
        at += 8;
        out += 4;
        continue;
      }
    }
#endif
    if (b >= 0xC2 && b < 0xE0) { /* two bytes: a Cyrillic letter, a no-break space */
      const unsigned c = at[1];
      bad |= (c & 0xC0u) ^ 0x80u;
      cp = ((b & 0x1Fu) << 6) | (c & 0x3Fu);
      at += 2;
    } else if (b < 0x80) {
      cp = b;
      at += 1;
    } else if (b >= 0xE0 && b < 0xF0 && end - at >= 3) { /* three bytes: «№», «€» */
      bad |= ((at[1] & 0xC0u) ^ 0x80u) | ((at[2] & 0xC0u) ^ 0x80u);
      cp = ((b & 0x0Fu) << 12) | ((at[1] & 0x3Fu) << 6) | (at[2] & 0x3Fu);
      bad |= cp < 0x800 || (cp >= 0xD800 && cp < 0xE000);
      at += 3;
    } else {
      return PyUnicode_DecodeUTF8(text, length, "strict");
    }
    seen |= cp;
    *out++ = (Py_UCS2)cp;
  }
  /* A last lead byte read the NUL after the text as its continuation, so it is bad too. */
  if (bad != 0 || at != end) return PyUnicode_DecodeUTF8(text, length, "strict");
  seen |= (unsigned)((fours | fours >> 16 | fours >> 32 | fours >> 48) & 0xFFFF);
  count = out - units;
  str = PyUnicode_New(count, seen < 0x80 ? 0x7F : seen < 0x100 ? 0xFF : 0xFFFF);
  if (str == NULL) return NULL;
  if (seen < 0x80) {
    memcpy(PyUnicode_1BYTE_DATA(str), text, (size_t)length);
  } else if (seen < 0x100) {
    for (i = 0; i < count; ++i) PyUnicode_1BYTE_DATA(str)[i] = (Py_UCS1)units[i];
  } else {
    memcpy(PyUnicode_2BYTE_DATA(str), units, (size_t)count * sizeof units[0]);
  }
  return str;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define BLOCKS 1

/* For each mask of the bytes among eight that start a character, the byte shuffle that gathers
 * the 16-bit units decoded at those bytes to the front, and how many they are. */
static unsigned char gather[256][16];
static unsigned char gathered[256];

/* One of the two ways below to decode a text in blocks, the widest the processor has, or NULL. */
static Py_ssize_t (*units_of)(const unsigned char* text, Py_ssize_t length, Py_UCS2* units, unsigned* widest);

static void make_gather(void) {
  unsigned mask, j;
  for (mask = 0; mask < 256; ++mask) {
    unsigned n = 0;
    memset(gather[mask], 0x80, sizeof gather[mask]);
    for (j = 0; j < 8; ++j) {
      if ((mask >> j & 1u) == 0) continue;
      gather[mask][2 * n] = (unsigned char)(2 * j);
      gather[mask][2 * n + 1] = (unsigned char)(2 * j + 1);
      ++n;
    }
    gathered[mask] = (unsigned char)n;
  }
}

/* The largest of count bytes: the lanes of the largest bytes of a text's blocks. */
static unsigned largest_byte(const unsigned char* bytes, size_t count) {
  unsigned most = 0;
  size_t j;
  for (j = 0; j < count; ++j) most = bytes[j] > most ? bytes[j] : most;
  return most;
}

/* Gathers the units of the eight bytes of one half: a byte below 0x80 is its own unit, any
 * other the two-byte sequence that starts there; starts picks the bytes that begin one. */
__attribute__((target("ssse3"))) static Py_UCS2* gather_half(__m128i bytes, __m128i next, unsigned starts,
                                                             Py_UCS2* out) {
  const __m128i two = _mm_or_si128(_mm_slli_epi16(_mm_and_si128(bytes, _mm_set1_epi16(0x1F)), 6),
                                   _mm_and_si128(next, _mm_set1_epi16(0x3F)));
  const __m128i ascii = _mm_cmpgt_epi16(_mm_set1_epi16(0x80), bytes);
  const __m128i units = _mm_or_si128(_mm_and_si128(ascii, bytes), _mm_andnot_si128(ascii, two));
  _mm_storeu_si128((__m128i*)out, _mm_shuffle_epi8(units, _mm_loadu_si128((const __m128i*)gather[starts])));
  return out + gathered[starts];
}

/* The UCS-2 units of a text of sequences of one and two bytes, sixteen bytes at a time with no
 * branch on the text: at every byte the unit that would start there, gathered by the mask of
 * the bytes that start a character. The text must be followed by BLOCK_PAD zero bytes, and
 * units have room for length + BLOCK_PAD. Gives how many units, with widest the largest
 * byte; -1 when a byte is not one of those sequences, or a continuation byte is out of place. */
__attribute__((target("ssse3"))) static Py_ssize_t units_in_blocks(const unsigned char* text, Py_ssize_t length,
                                                                   Py_UCS2* units, unsigned* widest) {
  const __m128i zero = _mm_setzero_si128();
  __m128i largest = zero;
  Py_UCS2* out = units;
  unsigned bad = 0, carry = 0;
  Py_ssize_t i;
  for (i = 0; i < length; i += 16) {
    const __m128i bytes = _mm_loadu_si128((const __m128i*)(text + i));
    const __m128i next = _mm_loadu_si128((const __m128i*)(text + i + 1));
    const __m128i top3 = _mm_and_si128(bytes, _mm_set1_epi8((char)0xE0));
    const unsigned follow = (unsigned)_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8((char)0xC0)), _mm_set1_epi8((char)0x80)));
    const unsigned lead = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(top3, _mm_set1_epi8((char)0xC0)));
    /* three- and four-byte leads, and the overlong leads 0xC0 and 0xC1 */
    bad |= (unsigned)_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(top3, _mm_set1_epi8((char)0xE0)),
                     _mm_cmpeq_epi8(_mm_and_si128(bytes, _mm_set1_epi8((char)0xFE)), _mm_set1_epi8((char)0xC0))));
    /* a continuation byte exactly after each lead */
    bad |= follow ^ ((lead << 1 | carry) & 0xFFFFu);
    carry = lead >> 15;
    largest = _mm_max_epu8(largest, bytes);
    out = gather_half(_mm_unpacklo_epi8(bytes, zero), _mm_unpacklo_epi8(next, zero), ~follow & 0xFFu, out);
    out = gather_half(_mm_unpackhi_epi8(bytes, zero), _mm_unpackhi_epi8(next, zero), ~follow >> 8 & 0xFFu, out);
  }
  if ((bad | carry) != 0) return -1;
  {
    unsigned char most[16];
    _mm_storeu_si128((__m128i*)most, largest);
    *widest = largest_byte(most, sizeof most);
  }
  /* the zero bytes of the last block past the text each gave a unit */
  return (out - units) - (i - length);
}

/* The same in blocks of 32 bytes, the units of every byte computed at once in 16-bit lanes and
 * those that start a character compressed to the front. Room as above. */
__attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi2,popcnt"))) static Py_ssize_t units_in_wide_blocks(
    const unsigned char* text, Py_ssize_t length, Py_UCS2* units, unsigned* widest) {
  __m256i largest = _mm256_setzero_si256();
  Py_UCS2* out = units;
  uint32_t bad = 0, carry = 0;
  Py_ssize_t i;
  for (i = 0; i < length; i += 32) {
    const __m256i bytes = _mm256_loadu_si256((const __m256i*)(text + i));
    const __m256i top3 = _mm256_and_si256(bytes, _mm256_set1_epi8((char)0xE0));
    const uint32_t follow =
        _mm256_cmpeq_epi8_mask(_mm256_and_si256(bytes, _mm256_set1_epi8((char)0xC0)), _mm256_set1_epi8((char)0x80));
    const uint32_t lead = _mm256_cmpeq_epi8_mask(top3, _mm256_set1_epi8((char)0xC0));
    const uint32_t starts = ~follow;
    const __m512i wide = _mm512_cvtepu8_epi16(bytes);
    const __m512i next = _mm512_cvtepu8_epi16(_mm256_loadu_si256((const __m256i*)(text + i + 1)));
    const __m512i two = _mm512_or_si512(_mm512_slli_epi16(_mm512_and_si512(wide, _mm512_set1_epi16(0x1F)), 6),
                                        _mm512_and_si512(next, _mm512_set1_epi16(0x3F)));
    const __m512i decoded = _mm512_mask_blend_epi16(_mm256_movepi8_mask(bytes), wide, two);
    /* three- and four-byte leads, and the overlong leads 0xC0 and 0xC1 */
    bad |= _mm256_cmpeq_epi8_mask(top3, _mm256_set1_epi8((char)0xE0)) |
           _mm256_cmpeq_epi8_mask(_mm256_and_si256(bytes, _mm256_set1_epi8((char)0xFE)), _mm256_set1_epi8((char)0xC0));
    /* a continuation byte exactly after each lead */
    bad |= follow ^ (lead << 1 | carry);
    carry = lead >> 31;
    largest = _mm256_max_epu8(largest, bytes);
    _mm512_storeu_si512((void*)out, _mm512_maskz_compress_epi16(starts, decoded));
    out += _mm_popcnt_u32(starts);
  }
  if ((bad | carry) != 0) return -1;
  {
    unsigned char most[32];
    _mm256_storeu_si256((__m256i*)most, largest);
    *widest = largest_byte(most, sizeof most);
  }
  return (out - units) - (i - length);
}

static void choose_blocks(void) {
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512bw") &&
      __builtin_cpu_supports("avx512vl")) {
    units_of = units_in_wide_blocks;
  } else if (__builtin_cpu_supports("ssse3")) {
    make_gather();
    units_of = units_in_blocks;
  }
}
#endif

/* The str of a text of the library: in blocks of sixteen or 32 bytes where the processor can
 * gather them, else one sequence at a time. The text is followed by BLOCK_PAD bytes it may
 * overwrite. */
static PyObject* str_of(char* text, Py_ssize_t length) {
#ifdef BLOCKS
  if (units_of != NULL && length <= ROOM) {
    Py_UCS2 units[ROOM + BLOCK_PAD];
    unsigned widest = 0;
    Py_ssize_t count, i;
    PyObject* str;
    memset(text + length, 0, BLOCK_PAD);
    count = units_of((const unsigned char*)text, length, units, &widest);
    if (count < 0) return str_of_each(text, length);
    /* every lead of a character beyond U+00FF is 0xC4 or more, every other byte below it */
    str = PyUnicode_New(count, widest < 0x80 ? 0x7F : widest < 0xC4 ? 0xFF : 0xFFFF);
    if (str == NULL) return NULL;
    if (widest < 0x80) {
      memcpy(PyUnicode_1BYTE_DATA(str), text, (size_t)length);
    } else if (widest < 0xC4) {
      for (i = 0; i < count; ++i) PyUnicode_1BYTE_DATA(str)[i] = (Py_UCS1)units[i];
    } else {
      memcpy(PyUnicode_2BYTE_DATA(str), units, (size_t)count * sizeof units[0]);
    }
    return str;
  }
#endif
  return str_of_each(text, length);
}

/* The Python text of a result: the buffer's text, or sumtext.Error for a negative result. */
static PyObject* text_of(ptrdiff_t length, char* buffer) {
  if (length < 0) {
    PyErr_SetString(error_type, sumtext_last_error());
    return NULL;
  }
  return str_of(buffer, length);
}

/* The quote every message makes of length bytes of text, as a str; NULL with an exception
 * set when there is no memory. */
static PyObject* quoted(const char* text, Py_ssize_t length) {
  char buffer[QUOTE_ROOM];
  const ptrdiff_t size = sumtext_quote(text, (size_t)length, buffer, sizeof buffer);
  if (size < 0 || size >= QUOTE_ROOM) {
    PyErr_SetString(error_type, sumtext_last_error());
    return NULL;
  }
  return PyUnicode_DecodeUTF8(buffer, size, "strict");
}

/* Raises sumtext.Error "<what> '<text>' <why>", the text quoted; what may be empty. */
static void refuse(const char* what, const char* text, Py_ssize_t length, const char* why) {
  PyObject* quote = quoted(text, length);
  if (quote == NULL) return;
  PyErr_Format(error_type, "%s%s%U %s", what, what[0] != '\0' ? " " : "", quote, why);
  Py_DECREF(quote);
}

/* The UTF-8 of a str whose lone surrogates, which no text of the library holds, are refused
 * as sumtext.Error quoting them; NULL with the exception set. The text lives as long as the
 * str. */
static const char* utf8_of(PyObject* value, const char* what, Py_ssize_t* size) {
  PyObject* bytes;
  const char* utf8 = PyUnicode_AsUTF8AndSize(value, size);
  if (utf8 != NULL || !PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) return utf8;
  PyErr_Clear();
  bytes = PyUnicode_AsEncodedString(value, "utf-8", "surrogatepass");
  if (bytes == NULL) return NULL;
  refuse(what, PyBytes_AS_STRING(bytes), PyBytes_GET_SIZE(bytes), "holds a lone surrogate, which is not text");
  Py_DECREF(bytes);
  return NULL;
}

/* The decimal digits of an int beyond the int64 range, as int's own repr writes them, in a new
 * bytes object for the library to read and refuse; NULL with an exception set, sumtext.Error
 * naming the size of an int too long to be written out cheaply. Size and digits are int's own,
 * whatever a subclass's methods say. */
static PyObject* digits_of(PyObject* value) {
  PyObject* bits = PyObject_CallMethod((PyObject*)&PyLong_Type, "bit_length", "O", value);
  const long long count = bits == NULL ? -1 : PyLong_AsLongLong(bits);
  PyObject* digits;
  PyObject* bytes;
  Py_XDECREF(bits);
  if (count < 0) return NULL;
  if (count > WRITTEN_BITS) {
    PyErr_Format(error_type, "a whole number of more than %d digits is out of range", WRITTEN_DIGITS);
    return NULL;
  }
  digits = PyLong_Type.tp_repr(value);
  if (digits == NULL) return NULL;
  bytes = PyUnicode_AsUTF8String(digits);
  Py_DECREF(digits);
  return bytes;
}

/* Raises the library's refusal of an int beyond the int64 range, read as conversion reads its
 * value: a whole number for cardinals and ordinals, an amount for money, a decimal number for
 * fractions; the message is the one the same digits given as text have. */
static void out_of_range(PyObject* value, int conversion) {
  PyObject* digits = digits_of(value);
  const char* text;
  ptrdiff_t result;
  char none[1];
  int64_t ignored;
  if (digits == NULL) return;
  text = PyBytes_AS_STRING(digits);
  if (conversion == SUMTEXT_CONVERSION_MONEY) {
    result = sumtext_money_with(text, NULL, 0, none, sizeof none);
  } else if (conversion == SUMTEXT_CONVERSION_FRACTION) {
    result = sumtext_fraction_with(text, NULL, 0, none, sizeof none);
  } else {
    result = sumtext_read_whole_number(text, (size_t)PyBytes_GET_SIZE(digits), &ignored);
  }
  if (result < 0) {
    PyErr_SetString(error_type, sumtext_last_error());
  } else {
    PyErr_Format(PyExc_OverflowError, "%s was read within the range of int64", text);
  }
  Py_DECREF(digits);
}

/* A whole number of the int64 range, refusing bool and other types, and an int beyond it as
 * conversion refuses its digits. */
static int whole_number(PyObject* value, int conversion, int64_t* out) {
  int overflow = 0;
  long long n;
  if (PyBool_Check(value) || !PyLong_Check(value)) {
    PyErr_Format(PyExc_TypeError, "a whole number must be an int, not %.100s", Py_TYPE(value)->tp_name);
    return 0;
  }
  n = PyLong_AsLongLongAndOverflow(value, &overflow);
  if (overflow != 0) {
    out_of_range(value, conversion);
    return 0;
  }
  if (n == -1 && PyErr_Occurred()) return 0;
  *out = (int64_t)n;
  return 1;
}

/* A small int option, as the Python layer passes them. */
static int option(PyObject* value, int* out) {
  const long n = PyLong_AsLong(value);
  if (n == -1 && PyErr_Occurred()) return 0;
  *out = n < INT_MIN || n > INT_MAX ? INT_MIN : (int)n;
  return 1;
}

static int argument_count(const char* function, Py_ssize_t nargs, Py_ssize_t want) {
  if (nargs == want) return 1;
  PyErr_Format(PyExc_TypeError, "%s() takes %zd arguments (%zd given)", function, want, nargs);
  return 0;
}

/* Runs one conversion: CALL is evaluated with buffer and size, once more when the text did not
 * fit the stack buffer. Either buffer has BLOCK_PAD bytes more for str_of. */
#define CONVERT(CALL)                              \
  do {                                             \
    char stack[ROOM + BLOCK_PAD];                  \
    char* buffer = stack;                          \
    size_t size = ROOM;                            \
    ptrdiff_t length = CALL;                       \
    PyObject* text;                                \
    if (length >= ROOM) {                          \
      size = (size_t)length + 1;                   \
      buffer = PyMem_Malloc(size + BLOCK_PAD);     \
      if (buffer == NULL) return PyErr_NoMemory(); \
      length = CALL;                               \
    }                                              \
    text = text_of(length, buffer);                \
    if (buffer != stack) PyMem_Free(buffer);       \
    return text;                                   \
  } while (0)

/* None as NULL, a str as its UTF-8; a NUL or a lone surrogate inside is sumtext.Error, as no
 * name holds one. */
static int optional_text(PyObject* value, const char* what, const char** out) {
  Py_ssize_t size;
  if (value == Py_None) {
    *out = NULL;
    return 1;
  }
  if (!PyUnicode_Check(value)) {
    PyErr_Format(PyExc_TypeError, "%s must be a str, not %.100s", what, Py_TYPE(value)->tp_name);
    return 0;
  }
  *out = utf8_of(value, what, &size);
  if (*out == NULL) return 0;
  if ((size_t)size != strlen(*out)) {
    refuse(what, *out, size, "holds a NUL");
    return 0;
  }
  return 1;
}

/* An amount as the Python layer hands it over: an int, written here into whole, or decimal
 * text as bytes. */
static int decimal_text(PyObject* value, int conversion, char whole[WHOLE_ROOM], const char** out) {
  if (PyLong_Check(value)) {
    int64_t n;
    if (!whole_number(value, conversion, &n)) return 0;
    snprintf(whole, WHOLE_ROOM, "%lld", (long long)n);
    *out = whole;
    return 1;
  }
  *out = PyBytes_AsString(value);
  if (*out == NULL) return 0;
  if ((size_t)PyBytes_GET_SIZE(value) != strlen(*out)) {
    refuse("", *out, PyBytes_GET_SIZE(value), "is not a valid number: it holds a NUL");
    return 0;
  }
  return 1;
}

enum { MOST_OPTIONS = 32 }; /* more than any conversion has */

/* The options given as (name, value) pairs, value a str: an option whose value is a name is
 * refused as its parse function quotes names, one whose value is text as "<option> '<text>'". */
static int read_options(int conversion, PyObject* pairs, sumtext_option* options, Py_ssize_t* count) {
  Py_ssize_t i;
  if (!PyTuple_Check(pairs) || PyTuple_GET_SIZE(pairs) > MOST_OPTIONS) {
    PyErr_SetString(PyExc_TypeError, "the options must be a tuple of at most 32 (name, value) pairs");
    return 0;
  }
  *count = PyTuple_GET_SIZE(pairs);
  for (i = 0; i < *count; ++i) {
    PyObject* pair = PyTuple_GET_ITEM(pairs, i);
    const char* name;
    size_t row;
    const char* what = "";
    if (!PyTuple_Check(pair) || PyTuple_GET_SIZE(pair) != 2 ||
        !optional_text(PyTuple_GET_ITEM(pair, 0), "name", &name) || name == NULL) {
      if (!PyErr_Occurred()) PyErr_SetString(PyExc_TypeError, "an option must be a (name, value) pair of str");
      return 0;
    }
    for (row = 0; row < sumtext_option_count(conversion); ++row) {
      const sumtext_option_about* about = sumtext_option_at(conversion, row);
      if (strcmp(about->name, name) == 0 &&
          (about->kind == SUMTEXT_VALUE_TEXT || about->kind == SUMTEXT_VALUE_CURRENCY)) {
        what = about->name;
      }
    }
    options[i].name = name;
    if (!optional_text(PyTuple_GET_ITEM(pair, 1), what, &options[i].value)) return 0;
    if (what[0] == '\0' && options[i].value == NULL) {
      PyErr_SetString(PyExc_TypeError, "a value must be a str");
      return 0;
    }
  }
  return 1;
}

/* convert(conversion, input, options): the input an int for cardinals and ordinals, decimal
 * text as bytes (or an int) for money and fractions, a str for dates. */
static PyObject* convert(PyObject* self, PyObject* const* args, Py_ssize_t nargs) {
  sumtext_option options[MOST_OPTIONS];
  Py_ssize_t count = 0;
  int conversion;
  (void)self;
  if (!argument_count("convert", nargs, 3) || !option(args[0], &conversion) ||
      !read_options(conversion, args[2], options, &count)) {
    return NULL;
  }
  if (conversion == SUMTEXT_CONVERSION_CARDINAL || conversion == SUMTEXT_CONVERSION_ORDINAL) {
    int64_t value;
    if (!whole_number(args[1], conversion, &value)) return NULL;
    if (conversion == SUMTEXT_CONVERSION_CARDINAL)
      CONVERT(sumtext_cardinal_with(value, options, (size_t)count, buffer, size));
    CONVERT(sumtext_ordinal_with(value, options, (size_t)count, buffer, size));
  }
  if (conversion == SUMTEXT_CONVERSION_DATE) {
    const char* value;
    if (!optional_text(args[1], "date", &value)) return NULL;
    if (value == NULL) {
      PyErr_SetString(PyExc_TypeError, "a date must be a datetime.date or a str");
      return NULL;
    }
    CONVERT(sumtext_date_with(value, options, (size_t)count, buffer, size));
  }
  if (conversion == SUMTEXT_CONVERSION_TIME) {
    const char* value;
    if (!optional_text(args[1], "time", &value)) return NULL;
    if (value == NULL) {
      PyErr_SetString(PyExc_TypeError, "a time must be a datetime.time or a str");
      return NULL;
    }
    CONVERT(sumtext_time_with(value, options, (size_t)count, buffer, size));
  }
  {
    char whole[WHOLE_ROOM];
    const char* value;
    if (!decimal_text(args[1], conversion, whole, &value)) return NULL;
    if (conversion == SUMTEXT_CONVERSION_MONEY)
      CONVERT(sumtext_money_with(value, options, (size_t)count, buffer, size));
    CONVERT(sumtext_fraction_with(value, options, (size_t)count, buffer, size));
  }
}

/* The UTF-8 of a str of words, NULs and all, as the readers take a length. */
static const char* words_of(PyObject* value, Py_ssize_t* size) {
  if (!PyUnicode_Check(value)) {
    PyErr_Format(PyExc_TypeError, "the words must be a str, not %.100s", Py_TYPE(value)->tp_name);
    return NULL;
  }
  return utf8_of(value, "", size);
}

/* read_back(conversion, words, options): the value the words say, as text ("1234.56 RUB"). */
static PyObject* read_back(PyObject* self, PyObject* const* args, Py_ssize_t nargs) {
  sumtext_option options[MOST_OPTIONS];
  Py_ssize_t count = 0;
  Py_ssize_t words_size;
  int conversion;
  const char* words;
  (void)self;
  if (!argument_count("read_back", nargs, 3) || !option(args[0], &conversion) ||
      !read_options(SUMTEXT_PARSE_OPTIONS, args[2], options, &count)) {
    return NULL;
  }
  words = words_of(args[1], &words_size);
  if (words == NULL) return NULL;
  CONVERT(sumtext_parse(conversion, words, (size_t)words_size, options, (size_t)count, buffer, size));
}

/* check(amount, words, options): "" when the words say the amount, else what differs and the
 * correct words; the amount as money takes it, the options money's. */
static PyObject* check(PyObject* self, PyObject* const* args, Py_ssize_t nargs) {
  sumtext_option options[MOST_OPTIONS];
  Py_ssize_t count = 0;
  char whole[WHOLE_ROOM];
  const char* amount;
  const char* words;
  (void)self;
  if (!argument_count("check", nargs, 3) || !read_options(SUMTEXT_CONVERSION_MONEY, args[2], options, &count) ||
      !decimal_text(args[0], SUMTEXT_CONVERSION_MONEY, whole, &amount) ||
      !optional_text(args[1], "the words", &words)) {
    return NULL;
  }
  if (words == NULL) {
    PyErr_SetString(PyExc_TypeError, "the words must be a str");
    return NULL;
  }
  CONVERT(sumtext_check_money(amount, words, options, (size_t)count, buffer, size));
}

/* options(conversion): every option as (name, kind, default, example, help). */
static PyObject* options_of(PyObject* self, PyObject* conversion) {
  const long c = PyLong_AsLong(conversion);
  const size_t count = c < 0 || c > INT_MAX ? 0 : sumtext_option_count((int)c);
  PyObject* rows;
  size_t i;
  (void)self;
  if (c == -1 && PyErr_Occurred()) return NULL;
  rows = PyTuple_New((Py_ssize_t)count);
  if (rows == NULL) return NULL;
  for (i = 0; i < count; ++i) {
    const sumtext_option_about* about = sumtext_option_at((int)c, i);
    PyObject* row =
        Py_BuildValue("(sisss)", about->name, about->kind, about->default_value, about->example, about->help);
    if (row == NULL) {
      Py_DECREF(rows);
      return NULL;
    }
    PyTuple_SET_ITEM(rows, (Py_ssize_t)i, row);
  }
  return rows;
}

/* The member of a name through one of the C lookups; sumtext.Error for a name that is none. */
static PyObject* parse(PyObject* name, int (*lookup)(const char*)) {
  Py_ssize_t size;
  const char* utf8;
  int member;
  if (!PyUnicode_Check(name)) {
    PyErr_Format(PyExc_TypeError, "a name must be a str, not %.100s", Py_TYPE(name)->tp_name);
    return NULL;
  }
  utf8 = utf8_of(name, "", &size);
  if (utf8 == NULL) return NULL;
  if ((size_t)size != strlen(utf8)) {
    refuse("", utf8, size, "is not a name: it holds a NUL");
    return NULL;
  }
  member = lookup(utf8);
  if (member < 0) {
    PyErr_SetString(error_type, sumtext_last_error());
    return NULL;
  }
  return PyLong_FromLong(member);
}

static PyObject* parse_case(PyObject* self, PyObject* name) {
  (void)self;
  return parse(name, sumtext_parse_case);
}

static PyObject* parse_gender(PyObject* self, PyObject* name) {
  (void)self;
  return parse(name, sumtext_parse_gender);
}

static PyObject* parse_money_format(PyObject* self, PyObject* name) {
  (void)self;
  return parse(name, sumtext_parse_money_format);
}

/* quote(text): the quote every message makes of a str or bytes. */
static PyObject* quote(PyObject* self, PyObject* text) {
  PyObject* bytes;
  PyObject* result;
  (void)self;
  if (PyBytes_Check(text)) return quoted(PyBytes_AS_STRING(text), PyBytes_GET_SIZE(text));
  if (!PyUnicode_Check(text)) {
    PyErr_Format(PyExc_TypeError, "a text to quote must be a str or bytes, not %.100s", Py_TYPE(text)->tp_name);
    return NULL;
  }
  bytes = PyUnicode_AsEncodedString(text, "utf-8", "surrogatepass");
  if (bytes == NULL) return NULL;
  result = quoted(PyBytes_AS_STRING(bytes), PyBytes_GET_SIZE(bytes));
  Py_DECREF(bytes);
  return result;
}

static PyObject* parse_negative(PyObject* self, PyObject* name) {
  (void)self;
  return parse(name, sumtext_parse_negative);
}

static PyMethodDef methods[] = {
    {"convert", (PyCFunction)(void (*)(void))convert, METH_FASTCALL, "convert(conversion, input, options)"},
    {"read_back", (PyCFunction)(void (*)(void))read_back, METH_FASTCALL, "read_back(conversion, words, options)"},
    {"check", (PyCFunction)(void (*)(void))check, METH_FASTCALL, "check(amount, words, options)"},
    {"options", options_of, METH_O, "Every option of a conversion: (name, kind, default, example, help)."},
    {"parse_case", parse_case, METH_O, "The number of a case name."},
    {"parse_gender", parse_gender, METH_O, "The number of a gender name."},
    {"parse_money_format", parse_money_format, METH_O, "The number of a money format name."},
    {"quote", quote, METH_O, "The text as every message quotes it: escaped, and cut after 40 characters."},
    {"parse_negative", parse_negative, METH_O, "The number of a name of a way to write amounts below zero."},
    {NULL, NULL, 0, NULL},
};

static struct PyModuleDef module = {
    PyModuleDef_HEAD_INIT, "sumtext._sumtext", "The C interface of libSumtext.", -1, methods, NULL, NULL, NULL, NULL,
};

PyMODINIT_FUNC PyInit__sumtext(void) {
  PyObject* m = PyModule_Create(&module);
#ifdef BLOCKS
  choose_blocks();
#endif
  if (m == NULL) return NULL;
  error_type = PyErr_NewExceptionWithDoc(
      "sumtext.Error", "An argument the library refused; the message says what was wrong with which input.",
      PyExc_ValueError, NULL);
  if (error_type == NULL || PyModule_AddObjectRef(m, "Error", error_type) < 0 ||
      PyModule_AddIntConstant(m, "MAX_TEXT", SUMTEXT_MAX_TEXT) < 0 ||
      PyModule_AddIntConstant(m, "CARDINAL", SUMTEXT_CONVERSION_CARDINAL) < 0 ||
      PyModule_AddIntConstant(m, "ORDINAL", SUMTEXT_CONVERSION_ORDINAL) < 0 ||
      PyModule_AddIntConstant(m, "MONEY", SUMTEXT_CONVERSION_MONEY) < 0 ||
      PyModule_AddIntConstant(m, "FRACTION", SUMTEXT_CONVERSION_FRACTION) < 0 ||
      PyModule_AddIntConstant(m, "DATE", SUMTEXT_CONVERSION_DATE) < 0 ||
      PyModule_AddIntConstant(m, "PARSE", SUMTEXT_PARSE_OPTIONS) < 0 ||
      PyModule_AddIntConstant(m, "TIME", SUMTEXT_CONVERSION_TIME) < 0 ||
      PyModule_AddIntConstant(m, "VALUE_BOOLEAN", SUMTEXT_VALUE_BOOLEAN) < 0 ||
      PyModule_AddIntConstant(m, "VALUE_KEEP_OMIT", SUMTEXT_VALUE_KEEP_OMIT) < 0 ||
      PyModule_AddIntConstant(m, "VALUE_AUTOMATIC", SUMTEXT_VALUE_AUTOMATIC) < 0) {
    Py_DECREF(m);
    return NULL;
  }
  return m;
}
