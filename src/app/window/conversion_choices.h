#pragma once
// The main window's conversion choices in its options panel: the line-break section (input
// and output line break, a note) and the encoding section (input and output encoding, the
// byte-order mark, a note). The conversion run reads them by these fixed row ids.
#include <cstdint>
#include <string_view>

class TOptionsPanelModel;

constexpr int32_t kLineBreakSection = 0;
constexpr int32_t kEncodingSection = 1;

constexpr int32_t kRowInputLineBreak = 1;
constexpr int32_t kRowOutputLineBreak = 2;
constexpr int32_t kRowLineBreakNote = 3;
constexpr int32_t kRowInputCodePage = 4;
constexpr int32_t kRowOutputCodePage = 5;
constexpr int32_t kRowBomMode = 6;
constexpr int32_t kRowEncodingNote = 7;

// Settings names: one settings section per panel section, the rows' keys inside them.
inline constexpr std::string_view kLineBreakSectionKey = "LineBreaks";
inline constexpr std::string_view kEncodingSectionKey = "Encodings";
inline constexpr std::string_view kInputRowKey = "Input";
inline constexpr std::string_view kOutputRowKey = "Output";
inline constexpr std::string_view kBomRowKey = "Bom";
// The BOM choices' keys. The as-input choice's key is the engine's short name of same as
// input, which also reads back as keep-as-input in the line-break rows.
inline constexpr std::string_view kWithBomKey = "WITH-BOM";
inline constexpr std::string_view kWithoutBomKey = "WITHOUT-BOM";

// Adds both sections with their rows, in the window's order.
void AddConversionChoices(TOptionsPanelModel& panel);
