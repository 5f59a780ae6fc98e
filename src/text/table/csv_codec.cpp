/*
 * Reads delimiter-separated text into rows of cells and writes such rows back, doubling quotes
 * inside cells on the way out and undoing that on the way in. ParseText checks the settings and
 * passes single bytes to ParseChars, which scans once and keeps what it must remember between
 * bytes in a TCsvScanState. WriteRows does no such check and works with settings of any length,
 * asking NeedsQuotes about each cell.
 */
#include "text/table/csv_codec.h"

#include <utility>

#include "text/text_message.h"

const char* const kCsvUnusableSettingsMessage =
    "The table cannot be read: its line break must be CR LF, LF or CR, and its field separator and "
    "quote must be one character each.";

bool IsCsvLineBreak(std::string_view line_break) {
  return line_break == "\r\n" || line_break == "\n" || line_break == "\r";
}

TCsvCodec::TCsvCodec(std::string line_break, std::string separator, std::string quote, bool quote_all)
    : LineBreak(std::move(line_break)), Separator(std::move(separator)), Quote(std::move(quote)),
      QuoteAll(quote_all) {}

bool TCsvCodec::SettingsUsable() const {
  return IsCsvLineBreak(LineBreak) && Separator.size() == 1 && Quote.size() == 1;
}

TStringRows TCsvCodec::ParseText(std::string_view text) const {
  if (!SettingsUsable()) {
    ShowTextMessage(kCsvUnusableSettingsMessage);
    return {};
  }
  return ParseChars(text, Separator[0], Quote[0]);
}

namespace {

// Makes every doubled quote single, pairs taken from the left without overlap.
std::string UndoubleQuotes(std::string_view cell, char quote) {
  std::string result;
  result.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    result += cell[i];
    if (cell[i] == quote && i + 1 < cell.size() && cell[i + 1] == quote) ++i;
  }
  return result;
}

bool IsCsvBreakByte(char c) { return c == '\r' || c == '\n'; }

// The scanner's state between bytes.
struct TCsvScanState {
  // First byte of the current cell, its opening quote included.
  size_t start = 0;
  // The cell began with a quote; closed tells whether the latest quote ended the quoted part, and
  // is meaningful just while quoted is true.
  bool quoted = false;
  bool closed = false;
  bool doubled = false;
  // The byte before ended a cell. It starts true so that a quote as the very first byte opens one.
  bool prev_boundary = true;
  bool prev_quote = false;
  bool prev_row_end = true;
};

}  // namespace

TStringRows TCsvCodec::ParseChars(std::string_view text, char separator, char quote) const {
  TStringRows rows;
  TStringArray cells;
  TCsvScanState s;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = text[i];
    const bool last = i + 1 == n;
    const bool is_sep = c == separator;
    const bool is_break = IsCsvBreakByte(c);
    const bool is_quote = c == quote;
    const bool open = s.quoted && !s.closed;
    // The last byte ends the row even inside an open quote, so a text without a final line break
    // keeps its last row.
    const bool row_end = (is_break && !open) || last;
    const bool cell_end = (is_sep && !open) || row_end;
    if (is_quote) {
      if (s.prev_quote) s.doubled = true;
      if (s.prev_boundary) {
        s.quoted = true;
        s.closed = false;
      } else {
        // A quote right after a quote flips the state back, so a doubled quote leaves the cell as
        // it was. In "a""b" the second quote closes, the third reopens and the last closes again;
        // the cell reads a"b.
        s.closed = s.prev_quote ? !s.closed : true;
      }
    }
    if (cell_end) {
      const bool still_open = s.quoted && !s.closed;
      if (i == s.start && !last) {
        cells.emplace_back();
      } else {
        // At the end of the text the last byte belongs to the cell unless it ends it;
        // in a cell left open it always does, so nothing of it is lost.
        const bool takes_last = last && (still_open || (!is_sep && !is_break));
        size_t end = takes_last ? i + 1 : i;
        const bool ends_with_quote = takes_last ? is_quote : s.prev_quote;
        size_t begin = s.start;
        if (s.quoted) {
          ++begin;
          // The closing quote is dropped when it ends the cell; in "a"x it does not, and the cell
          // is a"x.
          if (s.closed && ends_with_quote && end > begin) --end;
        }
        std::string_view cell = end > begin ? text.substr(begin, end - begin) : std::string_view();
        cells.push_back(s.doubled ? UndoubleQuotes(cell, quote) : std::string(cell));
      }
      // A separator at the very end has an empty cell after it: "a," gives two cells.
      if (is_sep && last && !still_open) cells.emplace_back();
      s.start = i + 1;
      s.quoted = false;
      s.doubled = false;
    }
    if (row_end) {
      // The LF of a CR LF and blank lines add no row: "a\r\n\r\nb" gives two rows. A break at the
      // start of the text is skipped too.
      if (!(s.prev_row_end && is_break)) rows.push_back(std::move(cells));
      cells.clear();
      s.start = i + 1;
      s.quoted = false;
      s.doubled = false;
    }
    s.prev_boundary = cell_end;
    s.prev_quote = is_quote;
    s.prev_row_end = is_break && row_end;
  }
  return rows;
}

bool TCsvCodec::NeedsQuotes(std::string_view cell) const {
  // A CR or LF always needs quotes: unquoted it would end the row when read back.
  if (QuoteAll || cell.find_first_of("\r\n") != std::string_view::npos) return true;
  // An empty setting is passed over because find reports an empty text in every cell, which would
  // then be quoted.
  for (const std::string& special : {LineBreak, Separator, Quote})
    if (!special.empty() && cell.find(special) != std::string_view::npos) return true;
  return false;
}

std::string TCsvCodec::WriteRows(const TStringRows& rows) const {
  std::string result;
  for (const TStringArray& row : rows) {
    if (row.empty()) continue;
    for (size_t c = 0; c < row.size(); ++c) {
      if (c > 0) result += Separator;
      const std::string& cell = row[c];
      const bool quoted = NeedsQuotes(cell);
      if (quoted) result += Quote;
      // With an empty quote the loop below would find a hit at pos each time and never advance.
      if (Quote.empty()) {
        result += cell;
      } else {
        for (size_t pos = 0;;) {
          const size_t hit = cell.find(Quote, pos);
          // Copies up to the next quote, or to the end of the cell when there is none.
          result.append(cell, pos, hit == std::string::npos ? std::string::npos : hit - pos);
          if (hit == std::string::npos) break;
          result += Quote;
          result += Quote;
          pos = hit + Quote.size();
        }
      }
      if (quoted) result += Quote;
    }
    result += LineBreak;
  }
  return result;
}
