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
// "end". Lines are indented by two spaces a level and end in LF; the reader also takes CR
// and CR LF line ends (each counts as one line) and blank lines. Values have the text forms
// of platform/properties.h. Components nest at most kMaxFormDepth levels (the root is the
// first): the writer raises EWriteError naming the component that lies deeper, the reader
// EReadError. A form holds at most kMaxFormComponents components, counted alike: the writer
// refuses more with EWriteError naming the first one too many, the reader with EReadError.
//
// Written are the stored properties whose value is not the default (see
// TPropInfo::IsDefaultValue); a property whose read accessor raises a platform::Exception
// is left out, so saving a valid component never fails.
//
// The reader creates each component by class name through the class registry and assigns
// the properties in file order through their write accessors, events by handler name from
// the table. Any fault raises EReadError "Error reading Word1.Padeg at line 4: 'wpX' is not
// a member of enumPad", naming the component, the property where there is one, and the line;
// then the owner is left exactly as it was and nothing read is kept. This holds for whatever
// a constructor or an event handler raises while the form is read, too.
//
// Forms may be read and written on many threads at once, each thread with its own trees.
#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/component.h"
#include "platform/events.h"
#include "platform/export.h"
#include "platform/text.h"

namespace platform {

// The deepest nesting of components a form may have, the root being level 1.
inline constexpr int kMaxFormDepth = 256;
// The most components a form may hold, the root among them. The reader refuses more with
// EReadError at the first one too many, so that what a form makes it allocate stays bounded.
inline constexpr std::size_t kMaxFormComponents = 100000;
// The largest form file the reader takes, in bytes.
inline constexpr std::size_t kMaxFormFileSize = std::size_t{64} << 20;

SUMTEXT_API AnsiString WriteComponentText(const TComponent& root);

// Builds the root and everything in it as new components; the root is owned by owner
// (null: by the caller) and returned.
SUMTEXT_API TComponent* ReadComponentText(std::string_view text, TComponent* owner, const THandlerTable& handlers = {});

// The same through a file.
//
// Writing goes to a new file of a name no other file has, beside path, which is flushed to
// disk and renamed over path; then the directory is flushed. A failed write raises
// EWriteError and leaves any old file as it was, and saves of one path running at once
// leave one of them whole. The new file is made with no more access than the old one's and
// the owner's read and write, and given the old one's mode and, where the process may set
// them, its owner and group before the rename; a symbolic link is followed, so the file it
// points to is replaced and the link stays. Files NAME.tmpXXXXXXXXXXXX beside the target
// that saves which died left behind are removed first (see docs/components.md). Only a regular file is replaced: a
// device, a FIFO or a directory at path raises EWriteError and stays.
//
// Reading takes a regular file of at most kMaxFormFileSize bytes. A missing file, a
// directory, a device, a FIFO or a larger file raises EReadError naming the path and why,
// at once: nothing waits on a FIFO or reads a device without end.
SUMTEXT_API void WriteComponentFile(const std::filesystem::path& path, const TComponent& root);
SUMTEXT_API TComponent* ReadComponentFile(const std::filesystem::path& path, TComponent* owner,
                                          const THandlerTable& handlers = {});

}  // namespace platform
