/*
 * Composes the help text as one string and leaves the printing to the caller. Three functions
 * supply pairs of label and text for the switches, the options and the exit statuses, and
 * AppendBlock sets each list in two columns under its heading. The option lines come from the
 * table that the checks of a batch use, so an option added there appears here with its default.
 */
#include "app/command_line/command_line_help.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <string_view>
#include <vector>

#include "app/command_line/batch_options.h"
#include "app/conversion/batch_exit_status.h"
#include "app/settings/settings_extension.h"
#include "app/command_line/command_line_switches.h"
#include "text/strings/text_transforms.h"
#include "text/strings/trim.h"

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::string_view kColumnGap = "  ";
constexpr std::string_view kNoDefault = "none";
// The limit for whole lines; the text column gets what the indent, the labels and the gap leave of
// it.
constexpr size_t kLineWidth = 79;

struct THelpLine {
  std::string label;
  std::string text;
};

std::string Joined(std::string_view a, std::string_view b) { return std::string(a) + ", " + std::string(b); }

// The tray switch goes in before the help switch, which stays last in either case.
std::vector<THelpLine> SwitchLines(bool with_tray_switch) {
  std::vector<THelpLine> lines{
      {Joined(kBatchSwitch, kBatchSwitchShort), "convert every listed file without a window, then end"},
      {std::string(kWaitSwitch), "wait 750 ms before looking for a running instance"},
      {std::string(kHiddenSwitch), "start without showing the window"},
  };
  if (with_tray_switch) lines.push_back({std::string(kTraySwitch), "start hidden, with the icon in the notification area"});
  lines.push_back({Joined(kHelpSwitch, kHelpSwitchShort), "print this text and end"});
  return lines;
}

std::vector<THelpLine> OptionLines() {
  std::vector<THelpLine> lines;
  for (const TBatchOption& option : BatchOptions()) {
    // An empty default, as "out", "patterns" and "regex" have, would print as "(default )".
    const std::string shown_default = option.Default.empty() ? std::string(kNoDefault) : option.Default;
    lines.push_back({std::string(option.Key) + "=", std::string(option.Help) + " (default " + shown_default + ")"});
    // The empty label puts the accepted texts on a line of their own in the text column, below the
    // option's help.
    if (option.Row != 0) lines.push_back({"", "one of " + ConversionEntryList(option)});
  }
  return lines;
}

// The numbers are taken from the constants and the function that define the statuses, so they
// cannot drift from what a run returns.
std::vector<THelpLine> ExitStatusLines() {
  return {
      {std::to_string(kExitSucceeded), "every file was converted or needed no change"},
      {std::to_string(kExitFailed), "a file failed (a line \"path: status\" for each on standard error), or an error "
                                    "ended the run"},
      {std::to_string(kExitUsage), "the command line cannot run (a line for each problem); nothing was converted"},
      {std::to_string(SignalExitStatus(SIGINT)), "stopped by SIGINT after the file it was converting"},
      {std::to_string(SignalExitStatus(SIGTERM)), "stopped by SIGTERM after the file it was converting"},
  };
}

// The text's lines no wider than `width`, broken at blanks.
TStringArray Wrapped(const std::string& text, size_t width) {
  // Only a blank is a place to break, so a key, a path or a switch is not split at its "-" or "/".
  TCharSet blanks;
  blanks.set(' ');
  TStringArray lines = WrapToWidth(static_cast<int32_t>(width), blanks, {text});
  // Removes a blank left at the end of a line where it was broken.
  for (std::string& line : lines) line = TrimRight(line);
  return lines;
}

// The text must already end with a line break: the "\n" put before the first heading line then
// makes the blank line between blocks, and those before further heading lines merely break the
// heading.
void AppendBlock(std::string& text, std::string_view heading, const std::vector<THelpLine>& lines) {
  size_t label_width = 0;
  for (const THelpLine& line : lines) label_width = std::max(label_width, line.label.size());
  // For the options the longest label is "skipbinary=" with 11 characters, so their text starts at
  // column 2 + 11 + 2 = 15 and may be 79 - 15 = 64 wide. The subtraction below is unsigned, so
  // labels must stay shorter than 75 characters.
  const size_t text_start = kIndent.size() + label_width + kColumnGap.size();
  for (const std::string& heading_line : Wrapped(std::string(heading), kLineWidth)) text.append("\n").append(heading_line);
  text.append("\n");
  for (const THelpLine& line : lines) {
    std::string label = std::string(kIndent) + line.label;
    for (const std::string& piece : Wrapped(line.text, kLineWidth - text_start)) {
      text.append(label).append(text_start - label.size(), ' ').append(piece).append("\n");
      // Only the first piece carries the label; for the following ones the padding alone fills the
      // columns up to text_start.
      label.clear();
    }
  }
}

}  // namespace

std::string CommandLineHelpText(bool with_tray_switch) {
  std::string text = "Usage: textconv [switches] [files] [folders] [settings files] [key=value ...]\n";
  const std::string about = "Files and folders go into the list, a folder's files through a scan; a file ending in ." +
                            std::string(kSettingsExtension) + " is read as settings; key=value sets an option of an " +
                            "unattended run.";
  text.append("\n");
  for (const std::string& line : Wrapped(about, kLineWidth)) text.append(line).append("\n");
  AppendBlock(text, "Switches:", SwitchLines(with_tray_switch));
  AppendBlock(text, "Options (Booleans are " + std::string(kOptionTrueText) + " or " + std::string(kOptionFalseText) +
                        "; " + std::string(kOutputDefaultMarker) + " keeps the source's folder, name or extension):",
              OptionLines());
  AppendBlock(text, "Exit statuses of an unattended run:", ExitStatusLines());
  return text;
}
