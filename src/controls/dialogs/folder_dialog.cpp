/*
 * Lets the user pick a folder by typing a path or choosing it in a tree, with an optional column
 * of search options. The form is built on first use from the public fields, so these must be set
 * before Form or Execute is called. The handlers write each edit straight back to the fields, so
 * it is the result of Execute, not the fields, that tells whether the user accepted. Path is kept
 * in step with both the edit and the tree, and following_edit stops the two from chasing each
 * other.
 */
#include "controls/dialogs/folder_dialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "controls/dialogs/dialog_form.h"
#include "controls/dialogs/modal_form.h"
#include "controls/support/layout_helpers.h"
#include "controls/dialogs/dialog_controls.h"
#include "controls/support/qt_text.h"
#include "controls/widgets/check_button_group.h"
#include "controls/widgets/folder_tree_view.h"
#include "controls/widgets/wrap_buttons.h"

namespace dialogs {
namespace {

constexpr int kFormWidth = 400;
constexpr int kFormHeight = 550;
constexpr int kFormMinWidth = 400;
constexpr int kFormMinHeight = 350;
constexpr int kMargin = 10;
constexpr int kPathGap = 6;
constexpr int kColumnMinWidth = 100;
constexpr int kColumnGap = 5;
// A later heading stands 15 pixels below the control before it.
constexpr int kHeadingExtraGap = 15 - kColumnGap;
constexpr int kButtonMinWidth = 75;
constexpr int kButtonSideGap = 6;
constexpr int kTypeColumns = 3;
constexpr const char* kMoreSuffix = " >>";

// Enter in the path edit walks the tree instead of pressing OK.
class TEnterFilter : public QObject {
 public:
  TEnterFilter(QObject* parent, std::function<void()> on_enter) : QObject(parent), on_enter_(std::move(on_enter)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Other keys go on to the edit. Returning true for Enter ends its handling here, so the
    // dialog's default button never sees it.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    on_enter_();
    return true;
  }

 private:
  std::function<void()> on_enter_;
};

TWrapCheckBox* CheckBox(const char* name, const std::string& caption, bool checked, QWidget* parent) {
  return Choice<TWrapCheckBox>(name, caption, checked, parent);
}

QPushButton* Button(const char* name, const std::string& caption, QWidget* parent) {
  auto* button = new QPushButton(LiteralCaption(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumWidth(kButtonMinWidth);
  // Otherwise a focused button would take Enter over from the default button, which Build sets to
  // OK.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// The controls that handlers or later steps of Build need again. The widgets belong to the form
// through their Qt parents, so these pointers are valid only as long as form_ lives.
struct TFolderDialog::TForm {
  QLineEdit* path_edit = nullptr;
  TWrapCheckBox* compact_subfolders = nullptr;
  TFolderTreeView* tree = nullptr;
  QWidget* options_column = nullptr;
  TWrapCheckBox* subfolders = nullptr;
  QPushButton* more = nullptr;
  // Set while the tree follows the path edit, so that its selection never rewrites what is typed.
  bool following_edit = false;
};

// Scan mode starts with ViewMode 1, the compact view; setting it to 2 before the form is built
// opens the options column at once.
TFolderDialog::TFolderDialog(bool scan_mode) : ViewMode(scan_mode ? 1 : 0), scan_mode_(scan_mode) {}

// Defined here, where TForm is complete, because the unique_ptr that holds it must be able to
// delete it.
TFolderDialog::~TFolderDialog() = default;

bool TFolderDialog::Execute() {
  const int result = Form().exec();
  // The form goes first, because its handlers reach through controls_. The next Execute builds a
  // new form from the current fields.
  form_.reset();
  controls_.reset();
  return result == mrOk;
}

// Execute uses this same instance, so changes made to the form beforehand are still there when it
// is shown.
TModalForm& TFolderDialog::Form() {
  if (!form_) Build();
  return *form_;
}

void TFolderDialog::Build() {
  form_ = std::make_unique<TModalForm>(Owner);
  controls_ = std::make_unique<TForm>();
  TModalForm* form = form_.get();
  TForm& c = *controls_;
  form->setWindowTitle(ToQString(Captions.FormCaption));
  form->setMinimumSize(kFormMinWidth, kFormMinHeight);
  form->resize(kFormWidth, kFormHeight);

  auto* main = new QVBoxLayout(form);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);

  auto* top = new QVBoxLayout;
  top->setContentsMargins(kMargin, kMargin, kMargin, 0);
  top->setSpacing(kPathGap);
  c.path_edit = new QLineEdit(PathToQString(Path), form);
  c.path_edit->setObjectName(QStringLiteral("pathEdit"));
  top->addWidget(c.path_edit);
  c.compact_subfolders = CheckBox("compactSubfoldersBox", Captions.SubfoldersCaption, IncludeSubfolders, form);
  top->addWidget(c.compact_subfolders);
  main->addLayout(top);

  auto* client = new QHBoxLayout;
  client->setContentsMargins(kMargin, kMargin, 0, 0);
  client->setSpacing(0);
  c.tree = new TFolderTreeView(form);
  c.tree->setObjectName(QStringLiteral("folderTree"));
  client->addWidget(c.tree, 1);
  c.options_column = new QWidget(form);
  c.options_column->setObjectName(QStringLiteral("optionsColumn"));
  c.options_column->setMinimumWidth(kColumnMinWidth);
  client->addWidget(c.options_column);
  // The tree keeps its right margin whether or not the column shows.
  client->addSpacing(kMargin);
  main->addLayout(client, 1);

  auto* column = new QVBoxLayout(c.options_column);
  column->setContentsMargins(kMargin, 0, 0, 0);
  column->setSpacing(kColumnGap);
  const auto add_heading = [&](const std::string& text, bool first) {
    if (!first) column->addSpacing(kHeadingExtraGap);
    column->addWidget(WrappedLabel(text, true, c.options_column));
  };
  add_heading(Captions.RegexHeading, true);
  auto* regex_edit = new QLineEdit(ToQString(RegexText), c.options_column);
  regex_edit->setObjectName(QStringLiteral("regexEdit"));
  column->addWidget(regex_edit);
  TWrapCheckBox* regex_option1 = CheckBox("regexOption1Box", Captions.RegexOption1Caption, RegexOption1, c.options_column);
  TWrapCheckBox* regex_option2 = CheckBox("regexOption2Box", Captions.RegexOption2Caption, RegexOption2, c.options_column);
  column->addWidget(regex_option1);
  column->addWidget(regex_option2);
  // Without a list to choose from, the types are typed as free text; otherwise they are check
  // buttons in three columns. Both ways store their result in SelectedTypes.
  if (ChoosableTypes.empty()) {
    add_heading(Captions.TypesHeading, false);
    auto* types_edit = new QLineEdit(ToQString(SelectedTypes), c.options_column);
    types_edit->setObjectName(QStringLiteral("typesEdit"));
    types_edit->setPlaceholderText(ToQString(Captions.TypesHint));
    types_edit->setToolTip(ToQString(Captions.TypesHint));
    column->addWidget(types_edit);
    QObject::connect(types_edit, &QLineEdit::textEdited, form,
                     [this](const QString& text) { SelectedTypes = FromQString(text); });
  } else {
    add_heading(Captions.TypesListHeading, false);
    auto* group = new TCheckButtonGroup(c.options_column);
    group->setObjectName(QStringLiteral("typesGroup"));
    group->SetColumns(kTypeColumns);
    group->SetItemsFromText(SelectedTypes, ChoosableTypes);
    // Attached after the items are set, so filling the group cannot write back to SelectedTypes.
    group->OnChange = [this](TCheckButtonGroup* sender) {
      SelectedTypes = sender->GetCheckedText(kCheckedTextSeparator);
    };
    column->addWidget(group);
  }
  add_heading(Captions.FolderHeading, false);
  // The same option as the compact box above the tree. This one shows inside the column, the other
  // while the column is closed.
  c.subfolders = CheckBox("subfoldersBox", Captions.SubfoldersCaption, IncludeSubfolders, c.options_column);
  TWrapCheckBox* extra1 = CheckBox("extraOption1Box", Captions.ExtraOption1Caption, ExtraOption1, c.options_column);
  TWrapCheckBox* extra2 = CheckBox("extraOption2Box", Captions.ExtraOption2Caption, ExtraOption2, c.options_column);
  extra2->setVisible(ExtraOption2Visible);
  column->addWidget(c.subfolders);
  column->addWidget(extra1);
  column->addWidget(extra2);
  column->addStretch(1);

  auto* bottom = new QHBoxLayout;
  bottom->setContentsMargins(kButtonSideGap, kMargin, kMargin, kMargin);
  bottom->setSpacing(kMargin);
  QPushButton* cancel = Button("cancelButton", Captions.CancelCaption, form);
  QPushButton* ok = Button("okButton", Captions.OkCaption, form);
  ok->setDefault(true);
  c.more = Button("moreButton", Captions.MoreCaption + kMoreSuffix, form);
  bottom->addWidget(cancel);
  bottom->addWidget(ok);
  bottom->addStretch(1);
  bottom->addWidget(c.more);
  main->addLayout(bottom);

  // Outside scan mode the column, the compact box and the more button all stay hidden. In scan
  // mode either the column shows, or the compact box and the button that opens it.
  const bool column_open = scan_mode_ && ViewMode == 2;
  c.compact_subfolders->setVisible(scan_mode_ && !column_open);
  c.options_column->setVisible(column_open);
  c.more->setVisible(scan_mode_ && !column_open);

  QObject::connect(cancel, &QPushButton::clicked, form, [form] { form->done(mrCancel); });
  QObject::connect(ok, &QPushButton::clicked, form, [form] { form->done(mrOk); });
  // Opens the column for good, since the button hides itself. The form grows by kMoreOptionsWidth
  // so that the column does not take its room from the tree.
  QObject::connect(c.more, &QPushButton::clicked, form, [this, form] {
    TForm& controls = *controls_;
    controls.compact_subfolders->hide();
    controls.more->hide();
    controls.options_column->show();
    form->resize(form->width() + kMoreOptionsWidth, form->height());
  });
  QObject::connect(regex_edit, &QLineEdit::textEdited, form, [this](const QString& text) { RegexText = FromQString(text); });
  // Unlike toggled, clicked is not emitted when code sets the state, so these handlers run only
  // for the user's own clicks.
  QObject::connect(regex_option1, &QCheckBox::clicked, form, [this](bool on) { RegexOption1 = on; });
  QObject::connect(regex_option2, &QCheckBox::clicked, form, [this](bool on) { RegexOption2 = on; });
  QObject::connect(extra1, &QCheckBox::clicked, form, [this](bool on) { ExtraOption1 = on; });
  QObject::connect(extra2, &QCheckBox::clicked, form, [this](bool on) { ExtraOption2 = on; });
  // Whichever of the two boxes is clicked sets the field and passes its state to the other, so
  // both agree when the column opens.
  for (TWrapCheckBox* box : {c.compact_subfolders, c.subfolders}) {
    QObject::connect(box, &QCheckBox::clicked, form, [this, box](bool on) {
      IncludeSubfolders = on;
      SetCheckedSilently(box == controls_->compact_subfolders ? controls_->subfolders : controls_->compact_subfolders, on);
    });
  }

  // textEdited reports typing but not setText, so a path that the tree handler writes into the
  // edit does not come back here.
  QObject::connect(c.path_edit, &QLineEdit::textEdited, form, [this](const QString& text) {
    TForm& controls = *controls_;
    Path = PathFromQString(text);
    if (controls.tree->SelectedPath() == Path) return;
    // The tree's change signal is delivered during SetPath, so the flag needs to be set only
    // around the call.
    controls.following_edit = true;
    controls.tree->SetPath(Path);
    controls.following_edit = false;
  });
  // Enter sends the tree to the typed path even when the selection already matches, a case in
  // which the typing handler returns early. The filter is a child of the edit and is deleted with
  // it.
  c.path_edit->installEventFilter(new TEnterFilter(c.path_edit, [this] {
    TForm& controls = *controls_;
    controls.following_edit = true;
    controls.tree->SetPath(PathFromQString(controls.path_edit->text()));
    controls.following_edit = false;
  }));

  // The roots come first, so that SetPath has a tree to walk. The change handler is connected only
  // after both calls, so the initial selection cannot overwrite Path.
  c.tree->FillRoots();
  c.following_edit = true;
  c.tree->SetPath(Path);
  c.following_edit = false;
  QObject::connect(c.tree, &QTreeWidget::currentItemChanged, form, [this] {
    TForm& controls = *controls_;
    const std::string selected = controls.tree->SelectedPath();
    // The tree's choice is not copied while the tree follows the edit, while the user is in the
    // edit, when no path is selected, or when nothing would change.
    if (controls.following_edit || controls.path_edit->hasFocus() || selected.empty() || selected == Path) return;
    Path = selected;
    controls.path_edit->setText(PathToQString(selected));
  });
  // As long as the focus stays here, changes in the tree do not replace the typed path.
  c.path_edit->setFocus();
}

}  // namespace dialogs
