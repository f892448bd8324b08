#include "package/package_info.h"

#include <array>

namespace {

// The package stands on the platform's component run-time and is made of the package unit
// and the unit of the numeral components; it serves the designer and applications alike.
constexpr std::array<const char*, 1> kRequiredPackages = {"platform"};
constexpr std::array<const char*, 2> kUnits = {"Sumtext", "svNumerals"};

constexpr SumtextPackageInfo kPackageInfo = {
    "Number to Word Strings", kRequiredPackages.data(), kRequiredPackages.size(), kUnits.data(), kUnits.size(),
    0, 0,
};

// Version 1.0.0.0 in Russian, code page 1251, with no company, product or description text.
constexpr SumtextVersionInfo kVersionInfo = {
    {1, 0, 0, 0}, {1, 0, 0, 0}, 0x0419, 1251, nullptr, nullptr, nullptr,
};

}  // namespace

extern "C" const SumtextPackageInfo* SumtextGetPackageInfo() { return &kPackageInfo; }

extern "C" const SumtextVersionInfo* SumtextGetVersionInfo() { return &kVersionInfo; }
