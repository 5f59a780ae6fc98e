/*
 * Builds a two-tab modal form out of plain values and copies the controls back into those values
 * when the form is done. Execute goes through Form, which calls Build the first time; Build makes
 * the form and the control record, then the two tabs, then the button row. The tab builders leave
 * pointers to the controls in the shared TControls record, and CollectValues reads them from there
 * through the form's OnDone hook. Values changed after the first build do not reach the controls,
 * since the form is kept and shown again as it stands.
 */
#include "controls/dialogs/options_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "controls/dialogs/dialog_form.h"
#include "controls/dialogs/modal_form.h"
#include "controls/dialogs/dialog_controls.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/check_button_group.h"
#include "controls/widgets/wrap_buttons.h"
#include "text/strings/trim.h"

namespace dialogs {
namespace {

constexpr int kFormWidth = 400;
constexpr int kFormHeight = 450;
constexpr int kFormMinWidth = 250;
constexpr int kFormMinHeight = 350;
constexpr int kMargin = 10;
constexpr int kControlGap = 5;
constexpr int kFirstHeadingTop = 10;
// A later heading stands 15 pixels below the control before it.
constexpr int kHeadingExtraGap = 15 - kControlGap;
constexpr int kButtonMinWidth = 75;
constexpr int kButtonSideGap = 6;
constexpr int kExtensionColumns = 4;

// A tab's controls stacked from the top, with the headings' extra room.
class TTabStack {
 public:
  // The layout gets the tab as parent, so Qt deletes it with the tab; the stack itself owns
  // nothing and can go out of scope once the tab is filled.
  explicit TTabStack(QWidget* tab) : tab_(tab), layout_(new QVBoxLayout(tab)) {
    layout_->setContentsMargins(kMargin, kFirstHeadingTop, kMargin, kControlGap);
    layout_->setSpacing(kControlGap);
  }
  void Heading(const std::string& text) {
    if (layout_->count() > 0) layout_->addSpacing(kHeadingExtraGap);
    Add(WrappedLabel(text, true, tab_));
  }
  template <class Control>
  Control* Add(Control* control) {
    layout_->addWidget(control);
    return control;
  }
  // The stretch takes up the spare height; without it the layout would spread the controls over
  // the tab.
  void End() { layout_->addStretch(1); }
  QWidget* Tab() const { return tab_; }

 private:
  QWidget* tab_;
  QVBoxLayout* layout_;
};

}  // namespace

// Plain pointers into the form's widget tree, which owns the controls. extensions_edit and
// extensions_group exclude each other: BuildFilterTab sets one and the other stays null.
struct TOptionsDialog::TControls {
  QLineEdit* expression = nullptr;
  TWrapCheckBox* case_sensitive = nullptr;
  TWrapCheckBox* use_regex = nullptr;
  QLineEdit* extensions_edit = nullptr;
  TCheckButtonGroup* extensions_group = nullptr;
  TWrapCheckBox* recursive = nullptr;
  TWrapCheckBox* include_hidden = nullptr;
  TWrapCheckBox* skip_binary = nullptr;
  TWrapRadioButton* filter_added_on = nullptr;
  TWrapRadioButton* after_change[3] = {};
};

TOptionsDialog::TOptionsDialog() = default;

// Defined here, where TControls and TModalForm are complete, because unique_ptr needs the full
// types to delete them.
TOptionsDialog::~TOptionsDialog() = default;

// Any result other than mrOk comes back as mrCancel, so callers have two outcomes to test.
int TOptionsDialog::Execute() { return Form().exec() == mrOk ? mrOk : mrCancel; }

TModalForm& TOptionsDialog::Form() {
  if (!form_) Build();
  return *form_;
}

void TOptionsDialog::Build() {
  form_ = std::make_unique<TModalForm>(Owner);
  // The record must exist before the tabs are built, because both builders dereference controls_.
  controls_ = std::make_unique<TControls>();
  TModalForm* form = form_.get();
  form->setWindowTitle(ToQString(Captions.Title));
  form->setMinimumSize(kFormMinWidth, kFormMinHeight);
  form->resize(kFormWidth, kFormHeight);
  form->OnDone = [this](int) { CollectValues(); };

  auto* main = new QVBoxLayout(form);
  main->setContentsMargins(kMargin, kMargin, kMargin, 0);
  main->setSpacing(0);
  auto* pages = new QTabWidget(form);
  pages->setObjectName(QStringLiteral("pages"));
  pages->addTab(BuildFilterTab(), ToQString(Captions.Title));
  pages->addTab(BuildBehaviourTab(), ToQString(Captions.BehaviourTabTitle));
  main->addWidget(pages, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, kMargin, 0, kMargin);
  buttons->setSpacing(kMargin + kButtonSideGap);
  auto* cancel = new QPushButton(LiteralCaption(Captions.CancelCaption), form);
  auto* ok = new QPushButton(LiteralCaption(Captions.OkCaption), form);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  ok->setObjectName(QStringLiteral("okButton"));
  for (QPushButton* button : {cancel, ok}) {
    button->setMinimumWidth(kButtonMinWidth);
    buttons->addWidget(button);
  }
  ok->setDefault(true);
  // The stretch after the buttons keeps them together at the start of the row, 10 + 6 = 16 pixels
  // apart.
  buttons->addStretch(1);
  main->addLayout(buttons);
  QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->done(mrCancel); });
  QObject::connect(ok, &QPushButton::clicked, form, [form] { form->done(mrOk); });
  ok->setFocus();
}

QWidget* TOptionsDialog::BuildFilterTab() {
  TControls& c = *controls_;
  TTabStack stack(new QWidget);
  QWidget* tab = stack.Tab();
  stack.Heading(Captions.ExpressionHeading);
  c.expression = stack.Add(new QLineEdit(ToQString(Expression), tab));
  c.expression->setObjectName(QStringLiteral("expressionEdit"));
  c.case_sensitive = stack.Add(Choice<TWrapCheckBox>("caseSensitiveBox", Captions.CaseSensitiveCaption, CaseSensitive, tab));
  c.use_regex = stack.Add(Choice<TWrapCheckBox>("useRegexBox", Captions.UseRegexCaption, UseRegex, tab));
  if (PermittedExtensions.empty()) {
    stack.Heading(Captions.ExtensionHeading);
    c.extensions_edit = stack.Add(new QLineEdit(ToQString(SelectedExtensions), tab));
    c.extensions_edit->setObjectName(QStringLiteral("extensionsEdit"));
    c.extensions_edit->setPlaceholderText(ToQString(Captions.ExtensionHint));
    c.extensions_edit->setToolTip(ToQString(Captions.ExtensionHint));
  } else {
    stack.Heading(Captions.ExtensionListHeading);
    c.extensions_group = stack.Add(new TCheckButtonGroup(tab));
    c.extensions_group->setObjectName(QStringLiteral("extensionsGroup"));
    c.extensions_group->SetColumns(kExtensionColumns);
    c.extensions_group->SetItemsFromText(SelectedExtensions, PermittedExtensions);
  }
  stack.Heading(Captions.FolderHeading);
  c.recursive = stack.Add(Choice<TWrapCheckBox>("recursiveBox", Captions.RecursiveCaption, Recursive, tab));
  c.include_hidden = stack.Add(Choice<TWrapCheckBox>("includeHiddenBox", Captions.IncludeHiddenCaption, IncludeHidden, tab));
  c.skip_binary = stack.Add(Choice<TWrapCheckBox>("skipBinaryBox", Captions.SkipBinaryCaption, SkipBinary, tab));
  // A hidden box still exists and holds SkipBinary, so CollectValues reads the caller's value back
  // unchanged.
  c.skip_binary->setVisible(ShowSkipBinary);
  stack.End();
  return tab;
}

QWidget* TOptionsDialog::BuildBehaviourTab() {
  TControls& c = *controls_;
  TTabStack stack(new QWidget);
  QWidget* tab = stack.Tab();
  stack.Heading(Captions.AddedFilesHeading);
  // The pointer to this button is not kept: the two exclude each other, so the state of the other
  // one tells the choice.
  stack.Add(Choice<TWrapRadioButton>("filterAddedOffChoice", Captions.AddedFilesOffCaption, !FilterAddedFiles, tab));
  c.filter_added_on =
      stack.Add(Choice<TWrapRadioButton>("filterAddedOnChoice", Captions.AddedFilesOnCaption, FilterAddedFiles, tab));
  stack.Heading(Captions.FilterChangeHeading);
  stack.Add(WrappedLabel(Captions.FilterChangeText, false, tab));
  // A panel of their own keeps these apart from the added-files choice.
  auto* panel = stack.Add(new QWidget(tab));
  auto* panel_layout = new QVBoxLayout(panel);
  panel_layout->setContentsMargins(0, 0, 0, 0);
  panel_layout->setSpacing(kControlGap);
  const std::string* captions[] = {&Captions.RemoveCaption, &Captions.KeepCaption, &Captions.AskCaption};
  const char* names[] = {"removeChoice", "keepChoice", "askChoice"};
  // The index doubles as the stored value, so names and captions must stay in the order of
  // TAfterFilterChange: 2 checks askChoice, as afAsk is 2.
  for (int i = 0; i < 3; ++i) {
    c.after_change[i] = Choice<TWrapRadioButton>(names[i], *captions[i], AfterFilterChange == i, panel);
    panel_layout->addWidget(c.after_change[i]);
  }
  stack.End();
  return tab;
}

void TOptionsDialog::CollectValues() {
  const TControls& c = *controls_;
  // The group exists just when PermittedExtensions was not empty at build time, so the pointer,
  // not the current string, decides which control is read. Typed extensions are trimmed; the
  // expression below is taken as typed.
  SelectedExtensions = c.extensions_group ? c.extensions_group->GetCheckedText(kCheckedTextSeparator)
                                          : Trim(FromQString(c.extensions_edit->text()));
  Recursive = c.recursive->isChecked();
  IncludeHidden = c.include_hidden->isChecked();
  SkipBinary = c.skip_binary->isChecked();
  FilterAddedFiles = c.filter_added_on->isChecked();
  Expression = FromQString(c.expression->text());
  CaseSensitive = c.case_sensitive->isChecked();
  UseRegex = c.use_regex->isChecked();
  for (int i = 0; i < 3; ++i) {
    // With no button checked, as after a start value outside 0 to 2, AfterFilterChange keeps what
    // it had.
    if (c.after_change[i]->isChecked()) AfterFilterChange = i;
  }
}

}  // namespace dialogs
