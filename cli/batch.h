// cli/batch.h — converts numbers one after another, from the arguments or a stream.
//
//   sumtext::LineWriter out(stdout, false);
//   bool allConverted = sumtext::ConvertLines(converter, sumtext::Encoding::kUtf8, std::cin, out);
//
// Each number gives one line of output: its text, or an empty line when it fails, in which
// case a message naming the line or argument goes to standard error and the batch goes on.
// Numbers are read in the user's encoding, trimmed of blanks (a CR before LF included).
#pragma once

#include <istream>
#include <span>

#include "cli/command_line.h"
#include "cli/encoding.h"
#include "cli/line_writer.h"
#include "cli/mode.h"

namespace sumtext {

// Both return whether every number was converted.
bool ConvertArguments(const Converter& converter, Encoding encoding, std::span<const Operand> operands,
                      LineWriter& out);
bool ConvertLines(const Converter& converter, Encoding encoding, std::istream& in, LineWriter& out);

}  // namespace sumtext
