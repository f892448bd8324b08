#include "package/package_info.h"

#include <array>

#include "sumtext/version.h"

namespace {

// The package stands on the platform's component run-time and is made of the package unit
// and the unit of the numeral components; it serves the designer and applications alike.
constexpr std::array<const char*, 1> kRequiredPackages = {"platform"};
constexpr std::array<const char*, 2> kUnits = {"Sumtext", "svNumerals"};

constexpr SumtextPackageInfo kPackageInfo = {
    "Number to Word Strings", kRequiredPackages.data(), kRequiredPackages.size(), kUnits.data(), kUnits.size(), 0, 0,
};

// The library's version with a build number of 0, in Russian, code page 1251, with no
// company, product or description text.
constexpr SumtextVersionInfo kVersionInfo = {
    {SUMTEXT_VERSION_MAJOR, SUMTEXT_VERSION_MINOR, SUMTEXT_VERSION_PATCH, 0},
    {SUMTEXT_VERSION_MAJOR, SUMTEXT_VERSION_MINOR, SUMTEXT_VERSION_PATCH, 0},
    0x0419,
    1251,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

extern "C" const SumtextPackageInfo* SumtextGetPackageInfo() { return &kPackageInfo; }

extern "C" const SumtextVersionInfo* SumtextGetVersionInfo() { return &kVersionInfo; }
