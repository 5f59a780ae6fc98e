/*
 * Wraps text greedily: the line grows word by word while the width function, given the whole
 * candidate line, says it still fits.
 */
#include "controls/support/text_measure.h"

#include "text/strings/text_split.h"

namespace {

constexpr std::string_view kWordSeparator = " ";

}  // namespace

int MeasureTextWidth(const QFont& font, std::string_view text) {
  return QFontMetrics(font).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

TStringArray WrapTextToWidth(std::string_view text, int max_width, const TTextWidthFunction& width_of) {
  TStringArray lines;
  if (text.empty()) return lines;
  std::string line;
  for (const std::string& word : SplitText(kWordSeparator, text)) {
    if (line.empty()) {
      // The first word is taken unmeasured, which lets one wider than max_width stand alone.
      line = word;
      continue;
    }
    std::string longer = line;
    longer.append(kWordSeparator).append(word);
    // At one unit per character and max_width 5, "aa bb" measures 5 and stays; "aa bb cc" measures
    // 8, so "aa bb" is pushed and "cc" starts the next line.
    if (width_of(longer) > max_width) {
      lines.push_back(std::move(line));
      line = word;
    } else {
      line = std::move(longer);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

TStringArray WrapTextToWidth(std::string_view text, int max_width, const QFontMetrics& metrics) {
  return WrapTextToWidth(text, max_width,
                         [&metrics](const std::string& line) { return metrics.horizontalAdvance(QString::fromUtf8(line)); });
}
