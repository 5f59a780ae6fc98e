/*
 * Builds the panel as one vertical stack of rows and keeps three kinds of state in step: the
 * fields, the controls and the row margins. User actions arrive through Qt signals, go through the
 * Take functions into a field and end in RaiseChange; the setters write field and control without
 * that last step. Rows are addressed by their position in stack_: 0 and 1 the two write choices, 2
 * to 4 folder, name and extension, 5 open output, 6 delete source. BuildControls must therefore
 * run before anything that aligns, hides or spaces rows.
 */
#include "filelist/widgets/output_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "controls/choices/extension_presets.h"
#include "controls/support/qt_text.h"
#include "controls/support/text_measure.h"
#include "controls/widgets/wrap_buttons.h"
#include "filelist/naming/output_name_display.h"
#include "filelist/naming/output_panel_presets.h"
#include "lang/ui_text_constants.h"
#include "platform/file_system.h"
#include "text/settings/ini_store.h"
#include "text/strings/file_paths.h"
#include "text/strings/trim.h"

namespace {

// Settings keys; stored files rely on them.
constexpr std::string_view kFolderKey = "OutputFolder";
constexpr std::string_view kNameKey = "NameTemplate";
constexpr std::string_view kExtensionKey = "Extension";
constexpr std::string_view kWriteToSourceKey = "WriteToSource";
constexpr std::string_view kDeleteSourceKey = "DeleteSource";
constexpr std::string_view kOpenOutputKey = "OpenOutput";

// Captions until a language is applied.
constexpr std::string_view kDefaultFolderCaption = "Folder:";
constexpr std::string_view kDefaultNameCaption = "Name:";
constexpr std::string_view kDefaultExtensionCaption = "Extension:";
constexpr const char* kDefaultWriteToSourceCaption = "Write into the source file";
constexpr const char* kDefaultWriteElsewhereCaption = "Write to another file:";
constexpr const char* kDefaultOpenOutputCaption = "Open the output file afterwards";
constexpr const char* kDefaultDeleteSourceCaption = "Delete the source file after writing";
constexpr const char* kBrowseCaption = lang::kCommandSuffix;
// The rows stand this far in when the two choices above them are shown.
constexpr std::string_view kCaptionIndentText = "MM";

// Distances in pixels. ApplyStackMargins takes the larger wish of two neighbours, so a small
// spacing shows only where no larger one meets it.
constexpr int kLargeSpacing = 8;
constexpr int kSmallSpacing = 3;
constexpr int kLabelGap = 8;
constexpr int kBrowseGap = 5;
constexpr int kChoiceSpacing = 1;
constexpr int kLongListVisibleItems = 25;
constexpr int kComboMinimumCharacters = 6;

// The unchanged text, in the signature TakeSelection expects, so folder and name can share that
// code with the extension.
std::string PlainValue(std::string_view text) { return std::string(text); }

// A picked or typed extension entry: the part before its description, trimmed.
std::string ExtensionEntryValue(std::string_view text) {
  // Without a separator the whole text counts; a separator at position 0 leaves an empty value.
  const size_t separator = text.find(kExtensionDescriptionSeparator);
  return Trim(separator == std::string_view::npos ? text : text.substr(0, separator));
}

// A text set in code shows its start: a template's end says less than its beginning.
void ShowTextStart(QComboBox* combo) {
  // A combo box that is not editable has no line edit, which happens to the extension combo box
  // after SetExtensionEditable(false).
  if (combo->lineEdit() != nullptr) combo->lineEdit()->setCursorPosition(0);
}

// The row takes ownership of the layout. Its margins start at zero because ApplyStackMargins later
// uses them for the gaps between rows.
QWidget* NewStackRow(QWidget* parent, QBoxLayout* row_layout) {
  auto* row = new QWidget(parent);
  row_layout->setContentsMargins(0, 0, 0, 0);
  row_layout->setSpacing(0);
  row->setLayout(row_layout);
  return row;
}

}  // namespace

// The fields are set before BuildControls, which fills the combo boxes from them. DisplayText
// resolves to this class's own version while the constructor runs, so a derived class has to call
// RedisplayComboTexts to get its display forms on screen.
TOutputPanel::TOutputPanel(QWidget* parent)
    : QWidget(parent),
      folder_caption_(kDefaultFolderCaption),
      extension_caption_(kDefaultExtensionCaption),
      name_caption_(kDefaultNameCaption),
      output_folder_(kOutputDefaultText),
      extension_(kOutputDefaultText),
      name_template_(kOutputDefaultNameTemplate) {
  resize(150, 250);
  BuildControls();
  AlignCaptions();
  UpdateSpacing();
}

TOutputPanel::~TOutputPanel() = default;

// The order of the calls here fixes the indexes in stack_. A row inserted in between shifts the
// numbers used by the SetOffer functions, UpdateSpacing and ApplyStackMargins.
void TOutputPanel::BuildControls() {
  auto* stack = new QVBoxLayout(this);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(0);
  // Adds the button to the layout and to stack_ together, so both keep the same order. The button
  // comes without a parent and gets one when it joins the row's layout.
  const auto add_button = [&](auto* button, const char* name, const char* caption, int top, int bottom) {
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    QWidget* row = NewStackRow(this, new QVBoxLayout);
    row->layout()->addWidget(button);
    stack->addWidget(row);
    stack_.push_back({row, top, bottom});
    return button;
  };
  write_source_choice_ = add_button(new TWrapRadioButton, "writeToSourceChoice", kDefaultWriteToSourceCaption, 0,
                                    kChoiceSpacing);
  write_elsewhere_choice_ = add_button(new TWrapRadioButton, "writeElsewhereChoice", kDefaultWriteElsewhereCaption,
                                       0, kChoiceSpacing);
  // Matches write_to_source_, which starts as false.
  write_elsewhere_choice_->setChecked(true);
  // Each choice sits in a row of its own, so they are made exclusive here.
  auto* choices = new QButtonGroup(this);
  choices->addButton(write_source_choice_);
  choices->addButton(write_elsewhere_choice_);

  QWidget* folder_row = AddRow("folder", folder_label_, folder_combo_, folder_caption_, output_folder_);
  browse_button_ = new QToolButton(folder_row);
  browse_button_->setObjectName(QStringLiteral("browseButton"));
  browse_button_->setText(QString::fromUtf8(kBrowseCaption));
  // The cast holds because AddRow gives each of its rows a QHBoxLayout.
  auto* folder_layout = static_cast<QHBoxLayout*>(folder_row->layout());
  folder_layout->addSpacing(kBrowseGap);
  folder_layout->addWidget(browse_button_);
  AddRow("name", name_label_, name_combo_, name_caption_, name_template_);
  AddRow("extension", extension_label_, extension_combo_, extension_caption_, extension_);

  open_output_box_ = add_button(new TWrapCheckBox, "openOutputBox", kDefaultOpenOutputCaption, kChoiceSpacing, 0);
  delete_source_box_ =
      add_button(new TWrapCheckBox, "deleteSourceBox", kDefaultDeleteSourceCaption, kChoiceSpacing, 0);
  // Takes up spare height, so the rows stay together at the top.
  stack->addStretch(1);

  // Both buttons run the same handler, which reads the state of the first one: a click on the
  // second gives false. Clicking the button that is already checked changes nothing and raises
  // nothing.
  for (TWrapRadioButton* choice : {write_source_choice_, write_elsewhere_choice_})
    connect(choice, &QAbstractButton::clicked, this,
            [this] { TakeUserChoice(write_to_source_, write_source_choice_->isChecked()); });
  // The signal is clicked rather than toggled, because setChecked in the setters would emit
  // toggled and count as a user change.
  connect(open_output_box_, &QAbstractButton::clicked, this, [this](bool on) { TakeUserChoice(open_output_, on); });
  connect(delete_source_box_, &QAbstractButton::clicked, this,
          [this](bool on) { TakeUserChoice(delete_source_, on); });

  // Picking and typing end in the same take function. The activated connection belongs to the
  // combo box and outlives a change of editability; the one made by ConnectTyping belongs to the
  // line edit and does not.
  const auto on_pick = [this](QComboBox* combo, void (TOutputPanel::*take)(const QString&)) {
    connect(combo, &QComboBox::activated, this, [this, combo, take](int index) { (this->*take)(combo->itemText(index)); });
    ConnectTyping(combo, take);
  };
  on_pick(folder_combo_, &TOutputPanel::TakeFolderText);
  on_pick(name_combo_, &TOutputPanel::TakeNameText);
  on_pick(extension_combo_, &TOutputPanel::TakeExtensionText);
}

// Hands the new label and combo box back through the reference parameters. The panel's own layout
// must exist already, since the row is appended to it.
QWidget* TOutputPanel::AddRow(const char* name, QLabel*& label, QComboBox*& combo, std::string_view caption,
                              std::string_view text) {
  auto* row_layout = new QHBoxLayout;
  QWidget* row = NewStackRow(this, row_layout);
  label = new QLabel(ToQString(caption), row);
  // The name is a stem: "folder" gives folderLabel and folderCombo.
  label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  combo = new QComboBox(row);
  combo->setObjectName(QString::fromLatin1(name) + QStringLiteral("Combo"));
  combo->setEditable(true);
  // Enter in the line edit must not add the typed text to the presets.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Long entries must not widen the panel: the list opens as wide as it needs.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(kComboMinimumCharacters);
  combo->addItem(ToQString(DisplayText(text)));
  combo->setCurrentIndex(0);
  row_layout->addWidget(label);
  row_layout->addSpacing(kLabelGap);
  row_layout->addWidget(combo, 1);
  static_cast<QVBoxLayout*>(layout())->addWidget(row);
  stack_.push_back({row, kLargeSpacing, kSmallSpacing});
  return row;
}

void TOutputPanel::ConnectTyping(QComboBox* combo, void (TOutputPanel::*take)(const QString&)) {
  // textEdited fires for typing but not for text set in code, so ShowText cannot come back as a
  // user change.
  if (combo->lineEdit() != nullptr) connect(combo->lineEdit(), &QLineEdit::textEdited, this, take);
}

void TOutputPanel::TakeFolderText(const QString& text) {
  TakeUserValue(output_folder_, OutputTemplateBaseText(FromQString(text)));
}

void TOutputPanel::TakeNameText(const QString& text) {
  TakeUserValue(name_template_, OutputTemplateBaseText(FromQString(text)));
}

void TOutputPanel::TakeExtensionText(const QString& text) {
  // The conversion to the base form comes first, then the description is cut off, so extension_
  // holds the bare extension even when a described entry is picked.
  TakeUserValue(extension_, ExtensionEntryValue(OutputTemplateBaseText(FromQString(text))));
}

// A write-into-source choice counts only while it is offered. The field itself stays, so offering
// the choice again brings the earlier answer back.
TOutputNaming TOutputPanel::Naming() const {
  return {.WriteToSource = offer_write_to_source_ && write_to_source_,
          .OutputFolder = output_folder_,
          .NameTemplate = name_template_,
          .Extension = extension_,
          .DeleteSource = delete_source_,
          .OpenOutput = open_output_,
          .CreateFolder = CreateFolder};
}

// Names the target first and touches the disk only afterwards, and only on request. An empty Clock
// falls back to the current time.
bool TOutputPanel::GetOutputFileName(const std::string& input, std::string& output, bool create_folder_now) const {
  const TOutputNaming naming = Naming();
  std::optional<std::string> name = NameTarget(naming, input, FileIndex, FileCount, Clock ? Clock() : Now());
  // A failed naming empties output. If only the folder creation fails, the result is false but
  // output still holds the name.
  output = name ? std::move(*name) : std::string();
  return name && (!create_folder_now || CreateTargetFolder(naming, output));
}

std::string TOutputPanel::DisplayText(std::string_view base_text) const { return std::string(base_text); }

// With an editable combo box this replaces the text in the line edit. Otherwise Qt selects the
// entry with that text and leaves the selection alone when there is none.
void TOutputPanel::ShowText(QComboBox* combo, const std::string& base_text) {
  const QSignalBlocker blocker(combo);
  combo->setCurrentText(ToQString(DisplayText(base_text)));
  ShowTextStart(combo);
}

// Compares base forms, so passing the display form of the current value changes nothing and leaves
// the cursor where it is.
void TOutputPanel::SetText(std::string& field, QComboBox* combo, std::string_view text) {
  std::string base = OutputTemplateBaseText(text);
  if (base == field) return;
  field = std::move(base);
  ShowText(combo, field);
}

void TOutputPanel::SetOutputFolder(std::string_view text) { SetText(output_folder_, folder_combo_, text); }
void TOutputPanel::SetNameTemplate(std::string_view text) { SetText(name_template_, name_combo_, text); }
void TOutputPanel::SetExtension(std::string_view text) { SetText(extension_, extension_combo_, text); }

// Checking one button is enough, as the button group clears the other.
void TOutputPanel::SetWriteToSource(bool value) {
  if (value == write_to_source_) return;
  write_to_source_ = value;
  (value ? write_source_choice_ : write_elsewhere_choice_)->setChecked(true);
}

void TOutputPanel::SetDeleteSource(bool value) {
  if (value == delete_source_) return;
  delete_source_ = value;
  delete_source_box_->setChecked(value);
}

void TOutputPanel::SetOpenOutput(bool value) {
  if (value == open_output_) return;
  open_output_ = value;
  open_output_box_->setChecked(value);
}

// Tries a split with a folder first, then one into name and extension only. In the second case the
// folder field keeps its value; when both fail, no field has been touched.
bool TOutputPanel::SetFromPath(std::string_view path) {
  if (path.empty()) return false;
  std::string folder, name, extension;
  if (SplitPathAtLast(path, folder, name, extension)) {
    SetOutputFolder(folder);
  } else if (!SplitFileNameExt(path, name, extension)) {
    return false;
  }
  SetNameTemplate(name);
  SetExtension(extension);
  return true;
}

void TOutputPanel::SetCaption(std::string& field, QLabel* label, std::string_view text) {
  if (field == text) return;
  field = text;
  label->setText(ToQString(field));
  // The new text may change the widest caption, and with it the width of all three labels.
  AlignCaptions();
}

void TOutputPanel::SetFolderCaption(std::string_view text) { SetCaption(folder_caption_, folder_label_, text); }
void TOutputPanel::SetNameCaption(std::string_view text) { SetCaption(name_caption_, name_label_, text); }
void TOutputPanel::SetExtensionCaption(std::string_view text) {
  SetCaption(extension_caption_, extension_label_, text);
}

// Both choice rows go together. The captions lose or regain their indent and the folder row its
// lower spacing, so both layout steps must follow.
void TOutputPanel::SetOfferWriteToSource(bool value) {
  if (value == offer_write_to_source_) return;
  offer_write_to_source_ = value;
  stack_[0].row->setHidden(!value);
  stack_[1].row->setHidden(!value);
  AlignCaptions();
  UpdateSpacing();
}

void TOutputPanel::SetOfferDeleteSource(bool value) {
  if (value == offer_delete_source_) return;
  offer_delete_source_ = value;
  stack_[6].row->setHidden(!value);
  // The spacing below the extension row depends on whether a check box is offered, so it is worked
  // out again.
  UpdateSpacing();
}

void TOutputPanel::SetOfferOpenOutput(bool value) {
  if (value == offer_open_output_) return;
  offer_open_output_ = value;
  stack_[5].row->setHidden(!value);
  UpdateSpacing();
}

// Qt deletes the line edit when a combo box stops being editable and creates a new one when it
// becomes editable again. The typing connection must therefore be made anew each time, and the
// text is restored from the field.
void TOutputPanel::SetExtensionEditable(bool value) {
  if (value == extension_editable_) return;
  extension_editable_ = value;
  {
    const QSignalBlocker blocker(extension_combo_);
    extension_combo_->setEditable(value);
  }
  if (value) {
    extension_combo_->setInsertPolicy(QComboBox::NoInsert);
    ConnectTyping(extension_combo_, &TOutputPanel::TakeExtensionText);
  }
  ShowText(extension_combo_, extension_);
}

void TOutputPanel::Refill(QComboBox* combo, const std::vector<std::string>& entries, int selected) {
  const QSignalBlocker blocker(combo);
  combo->clear();
  for (const std::string& entry : entries) combo->addItem(ToQString(DisplayText(entry)));
  // Must follow the loop: Qt selects the first entry added to an empty combo box by itself, and -1
  // has to undo that.
  combo->setCurrentIndex(selected);
  ShowTextStart(combo);
}

// Writes the field directly, so refilling with presets raises no OnChange. With nothing selected
// the field wins and its text returns to the combo box that Refill has just cleared.
void TOutputPanel::TakeSelection(QComboBox* combo, std::string& field, std::string (*value_of)(std::string_view)) {
  if (combo->currentIndex() >= 0)
    field = value_of(OutputTemplateBaseText(FromQString(combo->currentText())));
  else
    ShowText(combo, field);
}

// Odd modes offer the default texts and select them, which overwrites folder and name. Even modes
// leave the folder list empty and select no name, so those two fields survive. The extension list
// goes by pairs: 1 and 2 short, 3 and 4 described, 5 and 6 further, 7 and 8 further plus short.
void TOutputPanel::FillCombos(int32_t mode) {
  if (mode < 0 || mode > 8 || mode == mode_) return;
  mode_ = mode;
  // Mode 0 is only recorded; the entries stay. Afterwards the mode used before counts as new and
  // fills the lists again.
  if (mode == 0) return;
  SetExtensionEditable(mode >= 5);
  const bool odd = mode % 2 == 1;
  const std::string text_a(kOutputDefaultText);

  std::vector<std::string> folders;
  if (odd) folders = {text_a, std::string(kOutputFolderPresets[0]), std::string(kOutputFolderPresets[1])};
  Refill(folder_combo_, folders, odd ? 0 : -1);

  std::vector<std::string> names;
  if (odd) names = {text_a, std::string(kOutputDefaultNameTemplate)};
  // Even modes take just the last two presets. The subtraction is unsigned, so the preset list
  // must hold at least two entries.
  for (size_t i = odd ? 0 : kOutputNamePresets.size() - 2; i < kOutputNamePresets.size(); ++i)
    names.emplace_back(kOutputNamePresets[i]);
  // In odd modes index 1 is the default name template, behind the default text at index 0.
  Refill(name_combo_, names, odd ? 1 : -1);

  std::vector<std::string> extensions;
  if (odd) extensions.push_back(text_a);
  const auto add_short = [&] {
    for (size_t i = 0; i < kShortExtensionListSize; ++i) extensions.emplace_back(kDescribedExtensions[i].Extension);
  };
  if (mode <= 2) {
    add_short();
  } else if (mode <= 4) {
    for (const TDescribedExtension& entry : kDescribedExtensions) extensions.push_back(DescribedExtensionText(entry));
    extension_combo_->setMaxVisibleItems(kLongListVisibleItems);
  } else {
    for (std::string_view extension : kOutputFurtherExtensions) extensions.emplace_back(extension);
    if (mode >= 7) add_short();
  }
  // The first entry is selected in even modes too, so unlike folder and name the extension is
  // replaced. In mode 6, for example, it becomes the first of the further extensions.
  Refill(extension_combo_, extensions, extensions.empty() ? -1 : 0);

  TakeSelection(folder_combo_, output_folder_, PlainValue);
  TakeSelection(name_combo_, name_template_, PlainValue);
  TakeSelection(extension_combo_, extension_, ExtensionEntryValue);
}

// Turns each entry back into its base form before showing it anew, because the entries on screen
// may still be in the previous display form.
void TOutputPanel::RedisplayComboTexts() {
  for (auto [combo, field] : {std::pair{folder_combo_, &output_folder_}, std::pair{name_combo_, &name_template_},
                              std::pair{extension_combo_, &extension_}}) {
    {
      const QSignalBlocker blocker(combo);
      const int selected = combo->currentIndex();
      for (int i = 0; i < combo->count(); ++i)
        combo->setItemText(i, ToQString(DisplayText(OutputTemplateBaseText(FromQString(combo->itemText(i))))));
      // The selection is put back before ShowText, which then restores a typed text that matches
      // no entry.
      combo->setCurrentIndex(selected);
    }
    ShowText(combo, *field);
  }
}

// Gives the labels one common width so the combo boxes line up: captions 40, 35 and 60 pixels wide
// make every label 60. Has to run again when a caption or the indent changes.
void TOutputPanel::AlignCaptions() {
  caption_indent_ = offer_write_to_source_ ? MeasureTextWidth(font(), kCaptionIndentText) : 0;
  int widest = 0;
  for (const std::string* caption : {&folder_caption_, &name_caption_, &extension_caption_})
    widest = std::max(widest, MeasureTextWidth(font(), *caption));
  for (QLabel* label : {folder_label_, name_label_, extension_label_}) label->setFixedWidth(widest);
  ApplyStackMargins();
}

void TOutputPanel::UpdateSpacing() {
  stack_[2].top = kLargeSpacing;
  stack_[2].bottom = offer_write_to_source_ ? kLargeSpacing : kSmallSpacing;
  for (size_t row : {3, 4}) {
    stack_[row].top = kLargeSpacing;
    stack_[row].bottom = kSmallSpacing;
  }
  // A check box below asks for 1 above itself, so the 8 set here becomes the gap. With no check
  // box offered, this row is the last one and its 3 becomes the margin below it.
  if (offer_open_output_ || offer_delete_source_) stack_[4].bottom = kLargeSpacing;
  ApplyStackMargins();
}

// Two neighbours stand as far apart as the larger of their spacings asks.
void TOutputPanel::ApplyStackMargins() {
  // Each gap is made entirely of the lower row's top margin. Bottom margins stay zero except on
  // the last shown row, otherwise gaps would add up.
  const TStackedItem* previous = nullptr;
  const TStackedItem* last_shown = nullptr;
  for (const TStackedItem& item : stack_)
    if (!item.row->isHidden()) last_shown = &item;
  for (size_t i = 0; i < stack_.size(); ++i) {
    const TStackedItem& item = stack_[i];
    // isHidden tells whether the row itself was hidden, so the margins also come out right before
    // the panel is on screen. A skipped row does not become previous, and its neighbours meet
    // directly.
    if (item.row->isHidden()) continue;
    const bool template_row = i >= 2 && i <= 4;
    const int top = previous == nullptr ? item.top : std::max(previous->bottom, item.top);
    item.row->layout()->setContentsMargins(template_row ? caption_indent_ : 0, top, 0,
                                           &item == last_shown ? item.bottom : 0);
    previous = &item;
  }
}

// The field is stored before RaiseChange, so a handler that calls Naming sees the new value. An
// equal value raises nothing.
void TOutputPanel::TakeUserValue(std::string& field, std::string value) {
  if (value == field) return;
  field = std::move(value);
  RaiseChange();
}

void TOutputPanel::TakeUserChoice(bool& field, bool value) {
  if (value == field) return;
  field = value;
  RaiseChange();
}

void TOutputPanel::RaiseChange() {
  // Calling an empty std::function would throw.
  if (OnChange) OnChange(this);
}

// An option that is not offered is not written, so a value already stored under its key is left as
// it is.
void TOutputPanel::SaveSettings(TIniStore& ini, std::string_view section) const {
  ini.WriteString(section, kFolderKey, output_folder_);
  ini.WriteString(section, kNameKey, name_template_);
  ini.WriteString(section, kExtensionKey, extension_);
  if (offer_write_to_source_) ini.WriteBool(section, kWriteToSourceKey, write_to_source_);
  if (offer_delete_source_) ini.WriteBool(section, kDeleteSourceKey, delete_source_);
  if (offer_open_output_) ini.WriteBool(section, kOpenOutputKey, open_output_);
}

// A missing key leaves the current value. Everything goes through the setters, so loading raises
// no OnChange.
void TOutputPanel::LoadSettings(const TIniStore& ini, std::string_view section) {
  std::string text;
  if (ini.TryReadString(section, kFolderKey, text)) SetOutputFolder(text);
  if (ini.TryReadString(section, kNameKey, text)) SetNameTemplate(text);
  if (ini.TryReadString(section, kExtensionKey, text)) SetExtension(text);
  bool value = false;
  if (offer_write_to_source_ && ini.TryReadBool(section, kWriteToSourceKey, value)) SetWriteToSource(value);
  if (offer_delete_source_ && ini.TryReadBool(section, kDeleteSourceKey, value)) SetDeleteSource(value);
  if (offer_open_output_ && ini.TryReadBool(section, kOpenOutputKey, value)) SetOpenOutput(value);
}

void TOutputPanel::ResetToDefaults() {
  if (offer_write_to_source_) SetWriteToSource(default_write_to_source_);
  if (offer_delete_source_) SetDeleteSource(default_delete_source_);
  if (offer_open_output_) SetOpenOutput(default_open_output_);
}
