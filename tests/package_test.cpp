// The package as a designer host sees it: loaded with dlopen, reached only through its C
// entry points.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "package/package_info.h"
#include "sumtext/version.h"

namespace {

// Tests a shared library through the C functions it exports, looked up by name at run time. The
// fixture opens the library once for the suite, and each test fetches the entry points it needs as
// typed function pointers. Palette state carries over between tests in one process, so a test that
// needs the classes calls Register itself and relies on a repeated call adding nothing. The bitmap
// test then joins palette and resources by upper-casing each class name into a resource name.
constexpr const char* kPage = "MyExample";

class PackageHost : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // RTLD_NOW resolves undefined symbols here, so a missing one shows up in dlerror's text and
    // not midway through a test; RTLD_LOCAL keeps the library's symbols out of global lookup.
    library_ = dlopen(SUMTEXT_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << dlerror();
  }
  static void TearDownTestSuite() {
    if (library_ != nullptr) dlclose(library_);
    library_ = nullptr;
  }

  // The entry point of that name, of type F; fails the test when the library lacks it.
  template <class F>
  static F Entry(const char* name) {
    // A null handle must not reach dlsym: glibc takes it as RTLD_DEFAULT and would search the
    // whole process.
    void* symbol = library_ != nullptr ? dlsym(library_, name) : nullptr;
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; the caller
    // still receives the null.
    EXPECT_NE(symbol, nullptr) << name << " is not exported";
    // Nothing checks F against the exported function, so the Fn type has to match the name at each
    // call.
    return reinterpret_cast<F>(symbol);
  }

  // The class names on a page, in palette order.
  static std::vector<std::string> PageClasses(const char* page) {
    const auto count = Entry<SumtextPaletteClassCountFn>("SumtextPaletteClassCount");
    const auto name = Entry<SumtextPaletteClassNameFn>("SumtextPaletteClassName");
    std::vector<std::string> classes;
    for (size_t i = 0; i < count(page); ++i) classes.emplace_back(name(page, i));
    // This also runs for a page without classes, where the count is 0 and index 0 must already
    // give null.
    EXPECT_EQ(name(page, count(page)), nullptr) << "past the end of " << page;
    return classes;
  }

  static std::vector<std::string> Pages() {
    const auto count = Entry<SumtextPalettePageCountFn>("SumtextPalettePageCount");
    const auto name = Entry<SumtextPalettePageNameFn>("SumtextPalettePageName");
    std::vector<std::string> pages;
    for (size_t i = 0; i < count(); ++i) pages.emplace_back(name(i));
    return pages;
  }

  // Static because gtest builds a new fixture object for each test, while the handle has to
  // outlast them all.
  static inline void* library_ = nullptr;
};

TEST_F(PackageHost, RegisterPutsTheFourComponentsOnMyExampleOnceInOrder) {
  const auto reg = Entry<SumtextRegisterFn>("Register");
  reg();
  const std::vector<std::string> want = {"TAboutWord", "TWord", "TRurWord", "TOrdWord"};
  // Comparing the whole vector catches a missing, extra or misplaced class at once.
  EXPECT_EQ(PageClasses(kPage), want);
  reg();
  EXPECT_EQ(PageClasses(kPage), want) << "a second Register duplicated the classes";
  const auto pages = Pages();
  EXPECT_EQ(std::count(pages.begin(), pages.end(), kPage), 1);
}

TEST_F(PackageHost, UnknownPageOrNullNameHasNoClasses) {
  // Fill the palette first, so that the empty answers below come from the names asked for.
  Entry<SumtextRegisterFn>("Register")();
  EXPECT_TRUE(PageClasses("myexample").empty()) << "page names are exact";
  EXPECT_EQ(Entry<SumtextPaletteClassCountFn>("SumtextPaletteClassCount")(nullptr), 0u);
  EXPECT_EQ(Entry<SumtextPaletteClassNameFn>("SumtextPaletteClassName")(nullptr, 0), nullptr);
  EXPECT_EQ(Entry<SumtextPalettePageNameFn>("SumtextPalettePageName")(Pages().size()), nullptr);
}

TEST_F(PackageHost, PackageInformationDescribesARunAndDesignPackage) {
  const SumtextPackageInfo* info = Entry<SumtextGetPackageInfoFn>("SumtextGetPackageInfo")();
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->description, "Number to Word Strings");
  // Fatal on a mismatch, because the next line reads element 0.
  ASSERT_EQ(info->requiredPackageCount, 1u);
  EXPECT_STREQ(info->requiredPackages[0], "platform");
  // The set makes the check independent of the order in which the units are listed.
  std::set<std::string> units(info->units, info->units + info->unitCount);
  EXPECT_EQ(units, (std::set<std::string>{"Sumtext", "svNumerals"}));
  EXPECT_EQ(info->designOnly, 0);
  EXPECT_EQ(info->runOnly, 0);
}

TEST_F(PackageHost, VersionIsTheLibrarysInRussianWithoutStrings) {
  const SumtextVersionInfo* version = Entry<SumtextGetVersionInfoFn>("SumtextGetVersionInfo")();
  ASSERT_NE(version, nullptr);
  const std::vector<uint16_t> want = {SUMTEXT_VERSION_MAJOR, SUMTEXT_VERSION_MINOR, SUMTEXT_VERSION_PATCH, 0};
  for (const uint16_t* v : {version->fileVersion, version->productVersion}) {
    // Both versions are read as four numbers: major, minor, patch and a final 0.
    EXPECT_EQ(std::vector<uint16_t>(v, v + 4), want);
  }
  EXPECT_EQ(std::to_string(want[0]) + "." + std::to_string(want[1]) + "." + std::to_string(want[2]), SUMTEXT_VERSION);
  EXPECT_EQ(version->language, 0x0419);
  EXPECT_EQ(version->codePage, 1251);
  EXPECT_EQ(version->companyName, nullptr);
  EXPECT_EQ(version->productName, nullptr);
  EXPECT_EQ(version->fileDescription, nullptr);
}

// The fields of a Windows bitmap file that a palette needs, read little-endian.
struct BitmapHeader {
  std::string type;
  uint32_t fileSize, pixelOffset, infoSize;
  int32_t width, height;
  uint16_t planes, bitCount;
  uint32_t compression, imageSize, coloursUsed;
};

// Goes from the highest byte down, shifting the earlier ones up: the bytes 18 01 (hex) give 0x01,
// then 0x0118 = 280. At most 4 bytes fit the result.
uint32_t Le(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Reads at fixed offsets, so struct padding and the host's byte order play no part. The last field
// ends at byte 50, and the caller must have checked that the data is that long. Width and height
// become signed, since a negative height marks rows stored top-down.
BitmapHeader ParseBitmap(const SumtextResource& r) {
  const unsigned char* d = r.data;
  return {std::string(reinterpret_cast<const char*>(d), 2),
          Le(d + 2, 4),
          Le(d + 10, 4),
          Le(d + 14, 4),
          static_cast<int32_t>(Le(d + 18, 4)),
          static_cast<int32_t>(Le(d + 22, 4)),
          static_cast<uint16_t>(Le(d + 26, 2)),
          static_cast<uint16_t>(Le(d + 28, 2)),
          Le(d + 30, 4),
          Le(d + 34, 4),
          Le(d + 46, 4)};
}

TEST_F(PackageHost, EachPaletteClassHasA24By24SixteenColourBitmap) {
  Entry<SumtextRegisterFn>("Register")();
  const auto find = Entry<SumtextFindResourceFn>("SumtextFindResource");
  constexpr uint32_t kRowBytes = 12;  // 24 pixels at 4 bits, already a multiple of 4
  // File header, info header and 16 palette entries of 4 bytes: 14 + 40 + 64 = 118.
  constexpr uint32_t kHeaders = 14 + 40 + 16 * 4;
  std::set<std::string> pictures;
  for (const std::string& cls : PageClasses(kPage)) {
    std::string name = cls;
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const SumtextResource* r = find(name.c_str());
    ASSERT_NE(r, nullptr) << name;
    EXPECT_STREQ(r->name, name.c_str());
    // At least 118 + 24 * 12 = 406 bytes; fatal, because ParseBitmap reads the header without
    // checking the size.
    ASSERT_GE(r->size, kHeaders + 24 * kRowBytes) << name;
    const BitmapHeader h = ParseBitmap(*r);
    EXPECT_EQ(h.type, "BM") << name;
    EXPECT_EQ(h.fileSize, r->size) << name;
    EXPECT_EQ(h.infoSize, 40u) << name << ": a BITMAPINFOHEADER";
    EXPECT_EQ(h.width, 24) << name;
    EXPECT_EQ(h.height, 24) << name << ": positive, so rows run bottom-up";
    EXPECT_EQ(h.planes, 1) << name;
    EXPECT_EQ(h.bitCount, 4) << name;
    EXPECT_EQ(h.compression, 0u) << name;
    // In this format 0 stands for the full 2^4 = 16 colours; likewise an uncompressed image may
    // give its size as 0, as accepted below.
    EXPECT_TRUE(h.coloursUsed == 0 || h.coloursUsed == 16) << name;
    EXPECT_EQ(h.pixelOffset, kHeaders) << name << ": the 16-colour palette sits between header and pixels";
    EXPECT_TRUE(h.imageSize == 0 || h.imageSize == 24 * kRowBytes) << name;
    EXPECT_GE(r->size, h.pixelOffset + 24 * kRowBytes) << name;
    // The length is passed explicitly because pixel data may contain zero bytes. Only pixels are
    // compared, not the colour tables.
    pictures.emplace(reinterpret_cast<const char*>(r->data + h.pixelOffset), 24 * kRowBytes);
  }
  EXPECT_EQ(pictures.size(), 4u) << "the four bitmaps should not be the same picture";
}

TEST_F(PackageHost, ResourcesAreFoundIgnoringCaseAndListedByIndex) {
  const auto find = Entry<SumtextFindResourceFn>("SumtextFindResource");
  const auto count = Entry<SumtextResourceCountFn>("SumtextResourceCount");
  const auto at = Entry<SumtextResourceAtFn>("SumtextResourceAt");
  // Compares addresses: both spellings must lead to the same record. Two nulls would be equal too,
  // but the names checked at the end prove that TWORD exists.
  EXPECT_EQ(find("tword"), find("TWORD"));
  EXPECT_EQ(find("TWORDS"), nullptr);
  EXPECT_EQ(find(""), nullptr);
  EXPECT_EQ(find(nullptr), nullptr);
  std::set<std::string> names;
  for (size_t i = 0; i < count(); ++i) {
    // A round trip from index to name and back; it would fail if two records shared a name, as
    // find can return only one of them.
    EXPECT_EQ(find(at(i)->name), at(i));
    names.insert(at(i)->name);
  }
  EXPECT_EQ(at(count()), nullptr);
  EXPECT_EQ(names, (std::set<std::string>{"TABOUTWORD", "TORDWORD", "TRURWORD", "TWORD"}));
}

}  // namespace
