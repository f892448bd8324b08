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

[[noreturn]] void ThrowTooDeep(const TComponent& component) {
  const std::string& name = component.Name().empty() ? component.ClassType().ClassName() : component.Name();
  throw EWriteError("Cannot write " + name + ": components nested more than " + std::to_string(kMaxFormDepth) +
                    " levels deep");
}

// The block of component at nesting level depth (the root is level 1). The recursion is
// bounded by the nesting limit that the reader shares.
void WriteObject(AnsiString& out, const TComponent& component, int depth) {
  if (depth > kMaxFormDepth) ThrowTooDeep(component);
  Indent(out, depth - 1);
  out += "object ";
  if (!component.Name().empty()) out += component.Name() + ": ";
  out += component.ClassType().ClassName() + "\n";
  for (const TPropInfo* prop : component.ClassType().Properties()) {
    AnsiString text;
    if (!StoredText(component, *prop, text)) continue;
    Indent(out, depth);
    out += prop->Name() + " = " + text + "\n";
  }
  for (int i = 0; i < component.ComponentCount(); ++i) WriteObject(out, *component.Components(i), depth + 1);
  Indent(out, depth - 1);
  out += "end\n";
}

}  // namespace

AnsiString WriteComponentText(const TComponent& root) {
  AnsiString out;
  WriteObject(out, root, 1);
  return out;
}

void WriteComponentFile(const std::filesystem::path& path, const TComponent& root) {
  detail::SaveFormFile(path, WriteComponentText(root));
}

}  // namespace platform
