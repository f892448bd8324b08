// platform/forms.h — saving a component tree to form text and building one from it.
//
//   platform::AnsiString text = platform::WriteComponentText(*word);   // a TWord named Word1
//   //   object Word1: TWord
//   //     Value = 21
//   //     OnChange = Word1Change
//   //     Text = 'двадцати одного рубля'   (Windows-1251 bytes)
//   //     WordFor1 = 'рубля'
//   //     Padeg = wpR
//   //   end
//   platform::THandlerTable handlers{{"Word1Change", platform::TNotifyEvent(OnWordChange)}};
//   platform::TComponent* copy = platform::ReadComponentText(text, otherForm, handlers);
//
// A form file holds one object block per component: the header "object Name: Class"
// ("object Class" for an unnamed one), one "Name = value" line per stored property in the
// order the class publishes them, the blocks of the components it owns in their order, and
// "end". Lines are indented by two spaces a level and end in LF; the reader also takes CRLF
// and blank lines. Values have the text forms of platform/properties.h.
//
// Written are the stored properties whose value is not the default (see
// TPropInfo::IsDefaultValue); a property whose read accessor raises a platform::Exception
// is left out, so saving a valid component never fails.
//
// The reader creates each component by class name through the class registry and assigns
// the properties in file order through their write accessors, events by handler name from
// the table. Any fault raises EReadError "Error reading Word1.Padeg at line 4: 'wpX' is not
// a member of enumPad", naming the component, the property where there is one, and the line;
// then the owner is left exactly as it was and nothing read is kept.
#pragma once

#include <filesystem>

#include "platform/component.h"
#include "platform/events.h"
#include "platform/export.h"
#include "platform/text.h"

namespace platform {

SUMTEXT_API AnsiString WriteComponentText(const TComponent& root);

// Builds the root and everything in it as new components; the root is owned by owner
// (null: by the caller) and returned.
SUMTEXT_API TComponent* ReadComponentText(std::string_view text, TComponent* owner, const THandlerTable& handlers = {});

// The same through a file. Writing goes to a temporary file beside path, flushed to disk and
// then renamed over path, so a failed write raises EWriteError and leaves any old file as it
// was. A file that cannot be read raises EReadError.
SUMTEXT_API void WriteComponentFile(const std::filesystem::path& path, const TComponent& root);
SUMTEXT_API TComponent* ReadComponentFile(const std::filesystem::path& path, TComponent* owner,
                              const THandlerTable& handlers = {});

}  // namespace platform
