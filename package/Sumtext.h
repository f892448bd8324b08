// package/Sumtext.h — the whole public interface of the Sumtext library in one include.
//
//   #include "package/Sumtext.h"
//   using namespace svNumerals;
//   using namespace platform::literals;
//   TCustomWord::Num2Word(21, wpR, wsMan, "рубля"_cp1251, "рублей"_cp1251, "", "");  // "двадцати одного рубля"
//   TRurWord::Rur2Word(1.01L, wpI, true);                                // "Один рубль 01 копейка."
//   TOrdWord::Num2Ord(2, wpI, wsWoman, false);                           // "вторая"
//
// All text is Windows-1251; the comments show results as text (platform::AnsiToUtf8 turns
// them into UTF-8). The UTF-8 interface is <sumtext/sumtext.h>.
#pragma once

#include "platform/class_registry.h"
#include "platform/component.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/format.h"
#include "platform/forms.h"
#include "platform/ident.h"
#include "platform/mask_text.h"
#include "platform/palette.h"
#include "platform/properties.h"
#include "platform/sysutils.h"
#include "platform/text.h"

#include "money/amount.h"
#include "money/currency.h"
#include "money/money.h"
#include "numerals/cardinal.h"
#include "numerals/enum_info.h"
#include "numerals/enums.h"
#include "numerals/fraction.h"
#include "numerals/nouns.h"
#include "numerals/words.h"
#include "ordinals/date.h"
#include "ordinals/ordinal.h"
#include "ordinals/ordinals.h"

#include "package/about_word.h"
#include "package/package_info.h"
