/*
 * Column definitions live in one table, Columns, searched linearly by id and sub key, while
 * ColumnSet and VisibleColumns hold indices into it. The constructor fills the table from the
 * built-in list; after that an owner can clear both lists and add columns one by one, or take
 * entries from GetCurrentColumnSet and pass a changed list to ApplyColumnSet. What is shown is
 * kept twice, in VisibleColumns and in the entries' Visible flags, and MarkVisibleColumns brings
 * the flags in line with the list. Current widths, positions and visibility sit beside their
 * defaults, so the defaults survive a user's changes.
 */
#include "filelist/rows/file_columns.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "lang/ui_strings.h"
#include "lang/ui_text_constants.h"

namespace {

// A caption is one slot, two slots joined, or a fixed language-independent text.
struct TCaptionSource {
  int slot;
  int second_slot;
  std::string_view fixed_text;
};

constexpr TCaptionSource Slot(int slot) { return {slot, 0, {}}; }
constexpr TCaptionSource Slots(int slot, int second_slot) { return {slot, second_slot, {}}; }
constexpr TCaptionSource Fixed(std::string_view text) { return {0, 0, text}; }

struct TColumnDefinition {
  TFileColumnId id;
  int32_t width;
  TAlignment alignment;
  TCaptionSource caption;
};

constexpr TAlignment L = taLeftJustify;
constexpr TAlignment R = taRightJustify;

// The order here becomes the order of the entries in a new table, so fcName gets index 0 and
// fcSize index 1 whatever their ids are. Ids 70 to 72 have no row here; they get an entry only
// when a caller asks for one. The array size must follow the number of rows, since a size too
// large would add zeroed rows with id 0.
constexpr std::array<TColumnDefinition, 69> kBuiltInColumns{{
    {fcName, 150, L, Slot(190)},
    {fcSize, 100, R, Slot(193)},
    {fcModified, 135, L, Slot(88)},
    {fcExtension, 80, L, Slot(241)},
    {fcCategory, 90, L, Slot(191)},
    {fcFullPath, 300, L, Slot(196)},
    {fcPathLength, 90, R, Slot(249)},
    {fcWritten, 135, L, Slot(266)},
    {fcAccessed, 135, L, Slot(267)},
    {fcCreated, 135, L, Slot(265)},
    {fcFolderInfo, 110, L, Slot(254)},
    {fcPathDepth, 90, R, Slot(250)},
    {fcFolderDepth, 90, R, Slot(251)},
    {fcDirectFiles, 90, R, Slot(247)},
    {fcDirectFolders, 90, R, Slot(248)},
    {fcTotalFiles, 90, R, Slots(10, 309)},
    {fcTotalFolders, 90, R, Slots(202, 309)},
    {fcFolder, 90, L, Slot(200)},
    {fcRowNumber, 90, R, Slot(572)},
    {fcStatus, 110, L, Slot(194)},
    {fcEncoding, 100, L, Slot(242)},
    {fcEncodingBom, 110, L, Slot(242)},
    {fcBom, 45, L, Fixed("BOM")},
    {fcLineBreak, 95, L, Slot(101)},
    {fcLines, 70, R, Slot(105)},
    {fcChars, 70, R, Slot(332)},
    {fcWords, 70, R, Slot(335)},
    {fcAudioText1, 100, L, Slot(602)},
    {fcAudioText2, 120, L, Slot(603)},
    {fcAudioText3, 120, L, Slot(604)},
    {fcAudioText4, 60, L, Slot(605)},
    {fcAudioDuration, 70, L, Slot(606)},
    {fcAudioText5, 60, L, Slot(402)},
    {fcAudioText6, 90, L, Slot(607)},
    {fcAudioText7, 120, L, Slot(608)},
    {fcAudioValue1, 75, R, Slot(609)},
    {fcAudioValue2, 75, R, Slot(610)},
    {fcAudioValue3, 75, L, Slot(611)},
    {fcVideoWidth, 80, R, Slot(543)},
    {fcVideoHeight, 80, R, Slot(544)},
    {fcVideoAspect, 110, R, Slot(545)},
    {fcVideoDuration, 70, R, Slot(606)},
    {fcVideoValue, 60, R, Fixed("FPS")},
    {fcImageWidth, 80, R, Slot(543)},
    {fcImageHeight, 80, R, Slot(544)},
    {fcImageAspect, 110, R, Slot(545)},
    {fcImageBits, 80, R, Slot(551)},
    {fcImageResX, 80, R, Slot(553)},
    {fcImageResY, 80, R, Slot(554)},
    {fcImageValue, 80, R, Slot(555)},
    {fcCat57Text1, 120, L, Slot(617)},
    {fcCat57Text2, 120, L, Slot(603)},
    {fcCat57Number, 75, R, Slot(537)},
    {fcHidden, 110, L, Slot(275)},
    {fcReadOnly, 110, L, Slot(273)},
    {fcPairNumber, 75, R, Slot(280)},
    {fcPairText, 150, L, Slot(485)},
    {fcMediaWidth, 80, R, Slot(543)},
    {fcMediaHeight, 80, R, Slot(544)},
    {fcMediaAspect, 110, R, Slot(545)},
    {fcMediaDuration, 70, R, Slot(606)},
    // The file properties this system reads, in the order of their columns.
    {fcProperty1, 90, L, Fixed("MIME type")},
    {fcProperty1 + 1, 90, L, Fixed("Owner")},
    {fcProperty1 + 2, 90, L, Fixed("Group")},
    {fcProperty1 + 3, 90, L, Fixed("Permissions")},
    {fcProperty1 + 4, 90, L, Fixed("Inode")},
    {fcProperty1 + 5, 90, L, Fixed("Links")},
    {fcProperty1 + 6, 90, L, Fixed("Status changed")},
    {fcProperty8, 90, L, Fixed("Link target")},
}};

constexpr std::array<TFileColumnId, 4> kDefaultVisibleIds{fcName, fcModified, fcSize, fcFullPath};

std::string CaptionText(const TCaptionSource& source) {
  // Slot 0 marks a fixed text, which therefore stays the same in every language. Otherwise a
  // second slot of 0 means a single text: Slots(10, 309) gives text 10, the join text and text
  // 309, while Slot(190) gives text 190 alone.
  if (source.slot == 0) return std::string(source.fixed_text);
  std::string caption = UIText(source.slot);
  if (source.second_slot != 0) caption += lang::kJoinText + UIText(source.second_slot);
  return caption;
}

template <typename TList>
int32_t SizeOf(const TList& list) {
  return static_cast<int32_t>(list.size());
}

// The set's entries in table order, then stably ordered by the chosen position.
TColumnSetEntries SortedColumnSet(const std::vector<TFileColumn>& columns, bool defaults) {
  // Membership comes from the InColumnSet flags and not from the ColumnSet list, so the result is
  // the same before and after ClearColumnSet.
  std::vector<int32_t> in_set;
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].InColumnSet) in_set.push_back(static_cast<int32_t>(i));
  const auto position = [&](int32_t index) {
    return defaults ? columns[index].DefaultPosition : columns[index].Position;
  };
  // Equal positions are normal, as an entry starts at 0, and the stable sort leaves those in table
  // order: indices 4, 7 and 9 with positions 2, 0 and 0 come out as 7, 9, 4.
  std::stable_sort(in_set.begin(), in_set.end(), [&](int32_t a, int32_t b) { return position(a) < position(b); });
  TColumnSetEntries entries;
  for (int32_t index : in_set)
    entries.push_back({index, defaults ? columns[index].DefaultVisible : columns[index].Visible});
  return entries;
}

}  // namespace

TFileColumns::TFileColumns() {
  for (const TColumnDefinition& definition : kBuiltInColumns) {
    // The reference is good only until the next append, which may move the entries, so it is taken
    // anew for each definition.
    TFileColumn& column = Columns[FindColumn(definition.id, 0, true)];
    column.Caption = CaptionText(definition.caption);
    column.DefaultWidth = column.Width = definition.width;
    column.Alignment = definition.alignment;
  }
  // With the table just built, this stores the indices 0, 2, 1 and 5. It leaves the Visible flags
  // false until MarkVisibleColumns runs.
  SetVisibleColumns(TIntegerArray(kDefaultVisibleIds.begin(), kDefaultVisibleIds.end()));
}

int32_t TFileColumns::FindColumn(TFileColumnId id, int32_t sub_key) const {
  for (size_t i = 0; i < Columns.size(); ++i)
    if (Columns[i].Id == id && Columns[i].SubKey == sub_key) return static_cast<int32_t>(i);
  return -1;
}

int32_t TFileColumns::FindColumn(TFileColumnId id, int32_t sub_key, bool create_if_missing) {
  const int32_t found = std::as_const(*this).FindColumn(id, sub_key);
  if (found >= 0 || !create_if_missing) return found;
  // A new entry has no caption and width 0 until a definition is set. Appending can move the whole
  // vector, so pointers from VisibleColumn and references into Columns must not be kept across
  // this call; indices may be.
  TFileColumn& column = Columns.emplace_back();
  column.Id = id;
  column.SubKey = sub_key;
  return static_cast<int32_t>(Columns.size() - 1);
}

int32_t TFileColumns::DefineColumn(TFileColumnId id, int32_t sub_key, const TFileColumnDefinition& definition) {
  const int32_t index = FindColumn(id, sub_key, true);
  SetColumnDefinition(index, definition);
  return index;
}

bool TFileColumns::SetColumnDefinition(int32_t index, const TFileColumnDefinition& definition) {
  if (index < 0 || index >= SizeOf(Columns)) return false;
  TFileColumn& column = Columns[index];
  // Everything but the id, sub key and positions is overwritten, including both visibility flags.
  // The lists ColumnSet and VisibleColumns are not updated here; AddColumnEntry does that.
  column.Alignment = definition.Alignment;
  column.Caption = definition.Caption;
  column.DefaultWidth = column.Width = definition.Width;
  column.DefaultVisible = column.Visible = definition.Visible;
  column.Tag = definition.Tag;
  column.InColumnSet = definition.InColumnSet;
  column.ClickTag = definition.ClickTag;
  column.NumberFormat = definition.NumberFormat;
  column.ValueTexts = definition.ValueTexts;
  return true;
}

int32_t TFileColumns::GetColumnDefinition(TFileColumnId id, int32_t sub_key, TFileColumnDefinition& definition) const {
  // The reset comes first so that a failed lookup leaves no values from an earlier use of the
  // caller's object.
  definition = TFileColumnDefinition();
  const int32_t index = FindColumn(id, sub_key);
  if (index < 0) return -1;
  const TFileColumn& column = Columns[index];
  definition.Caption = column.Caption;
  definition.Width = column.DefaultWidth;
  definition.Tag = column.Tag;
  definition.Alignment = column.Alignment;
  definition.ClickTag = column.ClickTag;
  definition.NumberFormat = column.NumberFormat;
  return index;
}

int32_t TFileColumns::AddColumnEntry(TFileColumnId id, int32_t sub_key, const TFileColumnDefinition& definition) {
  // Id 0 is what GetVisibleColumn reports for no column, so it cannot name an entry.
  if (id == 0) return -1;
  const int32_t index = DefineColumn(id, sub_key, definition);
  // Taken after DefineColumn, which may have appended an entry and moved the others.
  TFileColumn& column = Columns[index];
  int32_t shown_at = -1;
  if (definition.Visible) {
    shown_at = SizeOf(VisibleColumns);
    VisibleColumns.push_back(index);
    column.DefaultPosition = column.Position = shown_at;
  }
  // For an entry that is both shown and in the set, the position in the set replaces the shown
  // one. With three entries in the set and two of them shown, a new visible column returns 2 but
  // stores position 3.
  if (definition.InColumnSet) {
    column.DefaultPosition = column.Position = SizeOf(ColumnSet);
    ColumnSet.push_back(index);
  }
  return shown_at;
}

int32_t TFileColumns::AddColumn(TFileColumnId id, bool visible, int32_t width) {
  if (id == 0) return -1;
  TFileColumnDefinition definition;
  // The result is not checked: a kind without an entry starts from the empty definition, and
  // AddColumnEntry then creates it.
  GetColumnDefinition(id, 0, definition);
  definition.Width = width;
  definition.InColumnSet = true;
  definition.Visible = visible;
  return AddColumnEntry(id, 0, definition);
}

bool TFileColumns::SetColumnCaption(TFileColumnId id, int32_t sub_key, const std::string& caption) {
  const int32_t index = FindColumn(id, sub_key, false);
  if (index < 0) return false;
  Columns[index].Caption = caption;
  return true;
}

void TFileColumns::ClearColumnSet() {
  ColumnSet.clear();
  VisibleColumns.clear();
}

void TFileColumns::ApplyLanguage() {
  // Without this check, captions already in place would be replaced while there are no texts to
  // build them from.
  if (UIStrings.empty()) return;
  // Only sub key 0 of the built-in kinds is touched, so captions of other entries stay as their
  // owner set them. A caption the owner gave to a built-in kind is replaced.
  for (const TColumnDefinition& definition : kBuiltInColumns)
    SetColumnCaption(definition.id, 0, CaptionText(definition.caption));
}

void TFileColumns::SetVisibleColumns(const TIntegerArray& ids) {
  VisibleColumns.clear();
  for (TFileColumnId id : ids) VisibleColumns.push_back(FindColumn(id, 0, true));
}

bool TFileColumns::GetVisibleColumn(int32_t position, TFileColumnId& id, int32_t& sub_key) const {
  const TFileColumn* column = VisibleColumn(position);
  id = column ? column->Id : 0;
  sub_key = column ? column->SubKey : 0;
  return column != nullptr;
}

void TFileColumns::MarkVisibleColumns() {
  // All flags are cleared first, because an entry that has left VisibleColumns can no longer be
  // found through that list.
  for (TFileColumn& column : Columns) column.Visible = false;
  for (int32_t index : VisibleColumns) Columns[index].Visible = true;
}

TColumnSetEntries TFileColumns::GetCurrentColumnSet() const { return SortedColumnSet(Columns, false); }

TColumnSetEntries TFileColumns::GetDefaultColumnSet() const { return SortedColumnSet(Columns, true); }

void TFileColumns::ApplyColumnSet(const TColumnSetEntries& entries) {
  ColumnSet.clear();
  VisibleColumns.clear();
  for (const TColumnSetEntry& entry : entries) {
    // Entries may come from stored settings, so an index is checked before it is used.
    if (entry.Index < 0 || entry.Index >= SizeOf(Columns)) continue;
    TFileColumn& column = Columns[entry.Index];
    column.Visible = entry.Visible;
    // The position is the set's size before the append, so skipped entries leave no gaps. With a
    // table of 69, the entries 5 visible, 999, 2 hidden and 0 visible give the set 5, 2, 0 at
    // positions 0, 1, 2 and the shown columns 5, 0. Default positions and visibility are not
    // written, which keeps GetDefaultColumnSet unaffected.
    column.Position = SizeOf(ColumnSet);
    ColumnSet.push_back(entry.Index);
    if (entry.Visible) VisibleColumns.push_back(entry.Index);
  }
}

bool TFileColumns::ResetWidths() {
  bool changed = false;
  for (TFileColumn& column : Columns) {
    // Compared before the width is overwritten; the result stays true once one entry differs,
    // while the loop goes on to reset the rest.
    changed = changed || column.Width != column.DefaultWidth;
    column.Width = column.DefaultWidth;
  }
  return changed;
}

bool TFileColumns::IsColumnVisible(TFileColumnId id) const {
  // Reads the list, not the flags, and matches the id under whatever sub key it is shown.
  for (int32_t index : VisibleColumns)
    if (Columns[index].Id == id) return true;
  return false;
}

const TFileColumn* TFileColumns::VisibleColumn(int32_t position) const {
  // Only the position is checked; the index stored there is relied on to be inside Columns, so
  // code that fills VisibleColumns directly must keep to that.
  if (position < 0 || position >= SizeOf(VisibleColumns)) return nullptr;
  return &Columns[VisibleColumns[position]];
}

TIntegerArray TFileColumns::ShownWidths() const {
  TIntegerArray widths;
  for (int32_t index : VisibleColumns) widths.push_back(Columns[index].Width);
  return widths;
}

void TFileColumns::SetShownWidth(int32_t position, int32_t width) {
  // DefaultWidth is left alone, so ResetWidths can undo this.
  if (position >= 0 && position < SizeOf(VisibleColumns)) Columns[VisibleColumns[position]].Width = width;
}
