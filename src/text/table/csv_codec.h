#pragma once
// Quote-aware parsing and writing of delimiter-separated text, for one parse or one
// write with fixed settings.
#include <string>
#include <string_view>

#include "text/text_types.h"

// The message shown when a parse is asked with settings the codec cannot use.
extern const char* const kCsvUnusableSettingsMessage;

// True for the row separators the codec accepts: CR LF, LF and CR.
bool IsCsvLineBreak(std::string_view line_break);

class TCsvCodec {
 public:
  TCsvCodec(std::string line_break, std::string separator, std::string quote, bool quote_all);

  // True when the line break is accepted and separator and quote are one byte each.
  bool SettingsUsable() const;

  // Rows of the text; with unusable settings the message is shown and no rows come back.
  TStringRows ParseText(std::string_view text) const;
  // Rows end at every CR and LF outside a quoted cell, whatever LineBreak holds.
  TStringRows ParseChars(std::string_view text, char separator, char quote) const;
  // Every row, the last one too, ends with LineBreak.
  std::string WriteRows(const TStringRows& rows) const;

  const std::string LineBreak;
  const std::string Separator;
  const std::string Quote;
  const bool QuoteAll;

 private:
  bool NeedsQuotes(std::string_view cell) const;
};
