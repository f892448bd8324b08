// Writing component trees as form text and form files.
#include <string>

#include "platform/errors.h"
#include "platform/forms.h"
#include "platform/internal/form_file.h"
#include "platform/properties.h"

namespace platform {
namespace {

void Indent(AnsiString& out, int depth) { out.append(static_cast<std::size_t>(depth) * 2, ' '); }

// The property line's value, or nothing when the property is left out: not stored, at its
// default, or unreadable (a computed property whose accessor raises).
bool StoredText(const TComponent& component, const TPropInfo& prop, AnsiString& text) {
  if (!prop.IsStored()) return false;
  try {
    if (prop.IsDefaultValue(component)) return false;
    text = GetPropText(component, prop);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

const std::string& Label(const TComponent& component) {
  return component.Name().empty() ? component.ClassType().ClassName() : component.Name();
}

// The writer refuses what the reader would: a tree deeper or larger than a form may be.
[[noreturn]] void ThrowTooLarge(const TComponent& component, const std::string& reason) {
  throw EWriteError("Cannot write " + Label(component) + ": " + reason);
}

class FormWriter {
 public:
  explicit FormWriter(AnsiString& out) : out_(out) {}

  // The block of component at nesting level depth (the root is level 1). The recursion is
  // bounded by the nesting limit that the reader shares.
  void WriteObject(const TComponent& component, int depth) {
    if (depth > kMaxFormDepth) {
      ThrowTooLarge(component, "components nested more than " + std::to_string(kMaxFormDepth) + " levels deep");
    }
    if (++components_ > kMaxFormComponents) {
      ThrowTooLarge(component, "more than " + std::to_string(kMaxFormComponents) + " components in one form");
    }
    Indent(out_, depth - 1);
    out_ += "object ";
    if (!component.Name().empty()) out_ += component.Name() + ": ";
    out_ += component.ClassType().ClassName() + "\n";
    for (const TPropInfo* prop : component.ClassType().Properties()) {
      AnsiString text;
      if (!StoredText(component, *prop, text)) continue;
      Indent(out_, depth);
      out_ += prop->Name() + " = " + text + "\n";
    }
    for (int i = 0; i < component.ComponentCount(); ++i) WriteObject(*component.Components(i), depth + 1);
    Indent(out_, depth - 1);
    out_ += "end\n";
  }

 private:
  AnsiString& out_;
  std::size_t components_ = 0;
};

}  // namespace

AnsiString WriteComponentText(const TComponent& root) {
  AnsiString out;
  FormWriter(out).WriteObject(root, 1);
  return out;
}

void WriteComponentFile(const std::filesystem::path& path, const TComponent& root) {
  detail::SaveFormFile(path, WriteComponentText(root));
}

}  // namespace platform
