// cli/batch.h — converts numbers one after another, from the arguments or a stream.
//
//   sumtext::cli::Output out(STDOUT_FILENO, false);
//   sumtext::cli::Messages messages(STDERR_FILENO, &out);
//   sumtext::cli::LineReader in(sumtext::cli::ReadFrom(STDIN_FILENO));
//   bool allConverted = sumtext::cli::ConvertLines(converter, sumtext::cli::Encoding::kUtf8, in, out, messages);
//
// Each number gives one line of output: its text, or an empty line when it fails, in which
// case a message naming the line or argument and quoting the input goes to standard error and
// the batch goes on. The message is written before the empty line, so a reader that gets the
// empty line finds its reason already there. Numbers are read in the user's encoding,
// trimmed of spaces and tabs (a CR before LF included); a UTF-8 byte-order mark before the
// first line is skipped. A line whose content (without the mark and the CR), or an argument,
// longer than LineReader::kMaxLine bytes is too long. A failed write of the output or of a
// message raises WriteError and ends the batch; a failed read raises ReadError.
#pragma once

#include <span>

#include "cli/command_line.h"
#include "cli/encoding.h"
#include "cli/line_reader.h"
#include "cli/messages.h"
#include "cli/mode.h"
#include "cli/output.h"

namespace sumtext::cli {

// Both return whether every number was converted.
bool ConvertArguments(const Converter& converter, Encoding encoding, std::span<const Operand> operands, Output& out,
                      Messages& messages);
// The operands two at a time, each pair given to the converter parted by a tab and named in a
// message by the position of its first.
bool ConvertPairs(const Converter& converter, Encoding encoding, std::span<const Operand> operands, Output& out,
                  Messages& messages);
bool ConvertLines(const Converter& converter, Encoding encoding, LineReader& in, Output& out, Messages& messages);

}  // namespace sumtext::cli
