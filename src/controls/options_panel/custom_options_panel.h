#pragma once
// The options panel on the screen: a scroll box of sections, each a header (a caption or a
// check box, and a glyph) over the content that holds its rows' controls, a caption right
// above its control. Every decision is the model's (options_panel_model.h); this class
// builds the widgets, mirrors the records into them and hands on what the user does.
#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "controls/support/color_helpers.h"
#include "controls/options_panel/option_list_rows.h"
#include "controls/options_panel/option_row_controls.h"
#include "controls/options_panel/options_panel_model.h"

class QButtonGroup;
class QScrollArea;
class QVBoxLayout;

// The widgets of one section.
struct TOptionSectionFrame {
  QWidget* OuterPanel = nullptr;
  QWidget* HeaderPanel = nullptr;
  QWidget* ContentPanel = nullptr;
  QWidget* HeaderControl = nullptr;  // a caption label, or a check box for switchable sections
  QWidget* Glyph = nullptr;          // an expander glyph (groups), a glyph label, or none
};

// A row's control and what stands above it; either may be null.
struct TOptionRowWidgets {
  QWidget* Control = nullptr;
  QWidget* CaptionControl = nullptr;
};

class TCustomOptionsPanel : public QWidget, public TOptionsPanelModel {
  Q_OBJECT

 public:
  explicit TCustomOptionsPanel(QWidget* parent = nullptr);
  ~TCustomOptionsPanel() override;

  // Background of ordinary sections' content, with a text colour to match; read as each
  // section is added.
  TColor ContentColor = clWhite;
  // Section headers carry a glyph; read as each section is added.
  bool ShowGlyphs = true;
  // Every markup note gets them (read as the controls are made and on each language pass).
  std::string HelpAddress;
  std::string HelpLinkText;

  QScrollArea* ScrollBox() const { return scroll_box_; }
  // For a section that exists.
  const TOptionSectionFrame& SectionFrame(int32_t section) const;
  TOptionRowWidgets RowWidgets(int32_t row) const;
  // The left spacing of every row control and caption.
  int RowIndent() const { return indent_; }

 protected:
  void SectionAdded(int32_t section) override;
  void BuildRowControls() override;
  void ShowRowValue(int32_t row) override;
  void ShowRowTexts(int32_t row) override;
  void ShowSectionCaption(int32_t section) override;
  void ShowSectionChecked(int32_t section) override;
  void ShowSectionExpanded(int32_t section) override;
  void ShowSectionVisible(int32_t section) override;
  void ShowGlyphText() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TSectionWidgets : TOptionSectionFrame {
    QVBoxLayout* OuterLayout = nullptr;
    QVBoxLayout* ContentLayout = nullptr;
    QVBoxLayout* RowsLayout = nullptr;
  };
  // A widget placed in a section's rows, with the room it wants above and below.
  struct TPlacedWidget {
    QWidget* Widget;
    int Top;
    int Bottom;
  };

  QWidget* NewHeaderControl(const TOptionSection& section);
  QWidget* NewGlyph(const TOptionSection& section);
  int HeaderTopSpacing(const TOptionSection& section) const;
  void PlaceRow(int32_t row, std::vector<TPlacedWidget>& placed);
  void LayOutRows(TSectionWidgets& section, const std::vector<TPlacedWidget>& placed) const;
  QWidget* NewItemList(int32_t row);
  void JoinChoiceGroup(int32_t row, QWidget* control);
  void FitGlyphLabel(QWidget* glyph) const;
  TMarkupNoteLinks NoteLinks() const;
  // The wheel handler goes on the widget the wheel reaches: a scrolling control's viewport.
  void Watch(QWidget* widget);
  void ControlMouseWheel(int angle_delta_y);
  // The table rows: the list's column captions, and what the list buttons of `row` do.
  TStringArray ListColumnCaptions(const TOptionRow& list) const;
  std::vector<TListDialogField> ListDialogFields(const TOptionRow& list) const;
  void ListButtonClick(int32_t row, int32_t button);

  QScrollArea* scroll_box_;
  QWidget* sections_box_;
  QVBoxLayout* sections_layout_;
  std::vector<TSectionWidgets> section_widgets_;
  std::vector<TOptionRowWidgets> row_widgets_;
  // The choices of one target row exclude one another, whatever section they stand in.
  std::map<int32_t, QButtonGroup*> choice_groups_;
  int indent_ = 0;
};
