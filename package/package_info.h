/* package/package_info.h — the package's C entry points, for a host that loads it with dlopen.
 *
 *   void* lib = dlopen("libSumtext.so", RTLD_NOW);
 *   auto reg = reinterpret_cast<SumtextRegisterFn>(dlsym(lib, "Register"));
 *   auto count = reinterpret_cast<SumtextPaletteClassCountFn>(dlsym(lib, "SumtextPaletteClassCount"));
 *   auto name = reinterpret_cast<SumtextPaletteClassNameFn>(dlsym(lib, "SumtextPaletteClassName"));
 *   auto bitmap = reinterpret_cast<SumtextFindResourceFn>(dlsym(lib, "SumtextFindResource"));
 *   reg();                                          // the components go on "MyExample"
 *   for (size_t i = 0; i < count("MyExample"); ++i) {
 *     const char* cls = name("MyExample", i);       // "TAboutWord", "TWord", ...
 *     const SumtextResource* bmp = bitmap(cls);     // its palette bitmap, a .bmp file image
 *   }
 *
 * Every entry point has C linkage and raises nothing. Strings are NUL-terminated ASCII;
 * every pointer returned points into the library and stays valid while it is loaded.
 * The palette bitmaps are named after their classes in capitals ("TWORD"); resource names
 * are looked up ignoring ASCII case, as class names are.
 */
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "platform/export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What a designer shows about the package and needs to load it. */
typedef struct SumtextPackageInfo {
  const char* description;             /* "Number to Word Strings" */
  const char* const* requiredPackages; /* the run-time packages this one needs */
  size_t requiredPackageCount;
  const char* const* units; /* the units the package contains */
  size_t unitCount;
  int designOnly; /* non-zero: for the designer alone */
  int runOnly;    /* non-zero: for applications alone */
} SumtextPackageInfo;

/* The version resource. A string the package does not carry is NULL. */
typedef struct SumtextVersionInfo {
  uint16_t fileVersion[4]; /* major, minor, release, build */
  uint16_t productVersion[4];
  uint16_t language; /* a Windows language identifier: 0x0419, Russian */
  uint16_t codePage; /* 1251 */
  const char* companyName;
  const char* productName;
  const char* fileDescription;
} SumtextVersionInfo;

/* A named resource: the bytes of the file it was built from. */
typedef struct SumtextResource {
  const char* name;
  const unsigned char* data;
  size_t size;
} SumtextResource;

/* Puts TAboutWord, TWord, TRurWord and TOrdWord, in that order, on the palette page
 * "MyExample"; calling it again adds nothing. Should registration fail (another class of
 * the same name is already registered), the palette is left unchanged and the failure is
 * shown as an error message through the platform's message dialog. */
SUMTEXT_API void Register(void);

SUMTEXT_API const SumtextPackageInfo* SumtextGetPackageInfo(void);
SUMTEXT_API const SumtextVersionInfo* SumtextGetVersionInfo(void);

/* The resource of that name, or NULL when there is none; and all of them by index
 * (NULL past the end). */
SUMTEXT_API const SumtextResource* SumtextFindResource(const char* name);
SUMTEXT_API size_t SumtextResourceCount(void);
SUMTEXT_API const SumtextResource* SumtextResourceAt(size_t index);

/* The palette: its pages in the order they first appeared, and the class names on a page
 * in registration order. An unknown page has no classes; an index past the end gives NULL. */
SUMTEXT_API size_t SumtextPalettePageCount(void);
SUMTEXT_API const char* SumtextPalettePageName(size_t index);
SUMTEXT_API size_t SumtextPaletteClassCount(const char* page);
SUMTEXT_API const char* SumtextPaletteClassName(const char* page, size_t index);

/* The types of the entry points, for dlsym. */
typedef void (*SumtextRegisterFn)(void);
typedef const SumtextPackageInfo* (*SumtextGetPackageInfoFn)(void);
typedef const SumtextVersionInfo* (*SumtextGetVersionInfoFn)(void);
typedef const SumtextResource* (*SumtextFindResourceFn)(const char* name);
typedef size_t (*SumtextResourceCountFn)(void);
typedef const SumtextResource* (*SumtextResourceAtFn)(size_t index);
typedef size_t (*SumtextPalettePageCountFn)(void);
typedef const char* (*SumtextPalettePageNameFn)(size_t index);
typedef size_t (*SumtextPaletteClassCountFn)(const char* page);
typedef const char* (*SumtextPaletteClassNameFn)(const char* page, size_t index);

#ifdef __cplusplus
}
#endif
