// Fuzzes the form reader, ReadComponentText, together with the writer.
//
// Input: form text.
//
// The reader builds the tree into an owner that already holds two components. A text it
// accepts becomes one more component of that owner; written out, the tree reads back, also
// with CR or CR LF line ends, and writing that copy gives the same text again. A text it refuses raises EReadError and
// leaves the owner exactly as it was; the leak checker sees anything half-read that stays behind. One handler raises,
// so a form that assigns it before changing Value fails inside a property's write accessor.
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "platform/component.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/forms.h"

namespace {

using platform::AnsiString;
using platform::TComponent;

const platform::THandlerTable& Handlers() {
  static const platform::THandlerTable handlers{
      {"Word1Change", platform::TNotifyEvent([](TComponent*) {}, "Word1Change")},
      {"Fails", platform::TNotifyEvent([](TComponent*) { throw platform::EAbort(); }, "Fails")},
  };
  return handlers;
}

// What a failed read must leave untouched: the owner's components and its text.
struct Snapshot {
  std::vector<TComponent*> components;
  AnsiString text;

  explicit Snapshot(const TComponent& owner) : text(platform::WriteComponentText(owner)) {
    for (int i = 0; i < owner.ComponentCount(); ++i) components.push_back(owner.Components(i));
  }
  bool operator==(const Snapshot&) const = default;
};

TComponent* Read(std::string_view text, TComponent* owner, const char* property) {
  try {
    return platform::ReadComponentText(text, owner, Handlers());
  } catch (const platform::Exception& e) {
    fuzz::Require(false, property, e.Message());
  }
  return nullptr;
}

// The text with every LF replaced by ending.
std::string WithLineEnds(std::string_view text, std::string_view ending) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += ending;
    } else {
      out += c;
    }
  }
  return out;
}

// A tree that was read is one more component of its owner and survives writing and reading.
void CheckRead(TComponent* root, TComponent& owner, const Snapshot& before) {
  fuzz::Require(root != nullptr && root->Owner() == &owner, "the tree read belongs to the owner");
  Snapshot after(owner);
  fuzz::Require(after.components.size() == before.components.size() + 1 && after.components.back() == root,
                "the tree read is the owner's last component", after.text);
  const AnsiString written = platform::WriteComponentText(*root);
  TComponent* copy = Read(written, nullptr, "a form written from a tree reads back");
  const AnsiString again = platform::WriteComponentText(*copy);
  delete copy;
  fuzz::Require(again == written, "a form read and written again is the same text", again);
  for (const std::string_view ending : {"\r", "\r\n"}) {
    TComponent* other =
        Read(WithLineEnds(written, ending), nullptr, "a written form reads back with CR or CRLF line ends");
    const AnsiString same = platform::WriteComponentText(*other);
    delete other;
    fuzz::Require(same == written, "the line ends do not change what a form reads as", same);
  }
  delete root;
  fuzz::Require(Snapshot(owner) == before, "deleting the tree read restores the owner", written);
}

}  // namespace

// Plain components may stand in a form too, and a constructor that shows a message does so
// silently here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::RegisterClass(TComponent::ClassInfo());
  platform::SetMessagePresenter(
      [](std::string_view, platform::TMsgDlgType, const platform::TMsgDlgButtons&, int) { return platform::mrOk; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Input(data, size).Rest();
  const platform::THandlerTable& handlers = Handlers();
  auto* owner = new TComponent(nullptr);
  (new TComponent(owner))->SetName("Word1");
  new TComponent(owner);
  const Snapshot before(*owner);
  TComponent* root = nullptr;
  try {
    root = platform::ReadComponentText(text, owner, handlers);
  } catch (const platform::Exception& e) {
    fuzz::Require(dynamic_cast<const platform::EReadError*>(&e) != nullptr, "a bad form raises EReadError",
                  e.Message());
    fuzz::Require(Snapshot(*owner) == before, "a failed read leaves the owner as it was", Snapshot(*owner).text);
  }
  if (root != nullptr) CheckRead(root, *owner, before);
  delete owner;
  return 0;
}
