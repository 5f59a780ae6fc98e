/*
 * Writes a text to its target as UTF-8, whole or with its markup removed; both ways share one
 * helper that turns a failed write into an exception naming the target.
 */
#include "text/wrapped/wrapped_handle.h"

#include <string_view>

#include "text/encoding/text_file.h"
#include "text/markup/text_converters.h"

namespace {

void WriteUtf8(std::string_view text, bool with_bom, const std::string& target) {
  // The last argument rules out appending, so existing contents are replaced.
  if (!WriteTextFile(text, target, cpUtf8, with_bom, false)) throw EWrappedWriteError(target);
}

}  // namespace

EWrappedWriteError::EWrappedWriteError(const std::string& target)
    : std::runtime_error("cannot write file \"" + target + "\"") {}

void TWrappedTextHandle::WriteTo(bool with_bom, const std::string& target) { WriteUtf8(text_, with_bom, target); }

void TWrappedTextHandle::WriteToPlain(const std::string& target) { WriteUtf8(ConvertTextE(text_), false, target); }
