#include "package/about_word.h"

#include <string>
#include <string_view>

#include "platform/dialogs.h"
#include "platform/text.h"

namespace svNumerals {
namespace {

using Line = platform::FixedText<64>;

// The About message, line by line. The description is hyphenated across the line ends as
// it is meant to be read in a narrow dialog.
constexpr Line kAboutLines[] = {
    "           Компоненты Sumtext для C++20.",
    "Перевод числа в число словами со скло-",
    "нением по падежам Русского языка.",
    "  Свойство Value для записи числового зна-",
    "чения не отображается в редакторе свойств",
    "т. к. имеет целый тип Int64 (нестандартный)",
    "для чтения  используется  свойство  компо-",
    "нента: Text",
    "",
    "Разработка: команда Sumtext.",
    "",
    "Все права защищены. Декабрь 2026 г., Москва.",
    "Спасибо, что пользуетесь нашими компонентами!",
    "Замечания и пожелания присылайте по адресу:",
    "                sumtext@example.org",
};

// Lines end in LF CR, the last one in nothing.
constexpr std::string_view kLineBreak = "\n\r";

platform::AnsiString AboutMessage() {
  platform::AnsiString message;
  for (const Line& line : kAboutLines) {
    if (&line != &kAboutLines[0]) message += kLineBreak;
    message += line.view();
  }
  return message;
}

}  // namespace

TAboutWord::TAboutWord(platform::TComponent* AOwner) : platform::TComponent(AOwner) {
  platform::MessageDlg(AboutMessage(), platform::mtInformation, {platform::mbOK}, 0);
  platform::Abort();
}

const platform::TComponentClass& TAboutWord::ClassInfo() {
  static const platform::TComponentClass info("TAboutWord", &platform::TComponent::ClassInfo(),
                                              &platform::NewComponent<TAboutWord>, {});
  return info;
}

const platform::TComponentClass& TAboutWord::ClassType() const { return ClassInfo(); }

namespace {
const platform::TClassRegistration kRegisterAboutWord(TAboutWord::ClassInfo());
}  // namespace

}  // namespace svNumerals
