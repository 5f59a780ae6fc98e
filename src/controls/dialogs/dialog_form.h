#pragma once
// The frame that the message, input and question dialogs share: a parentless modal form
// that stays on top without a close box, grows to the widest text line plus 50 pixels and
// to its row of buttons, and places its controls from a 14-pixel margin. A form wider or
// taller than the screen would hide its buttons: the width stops at the screen and texts
// wrap, a text taller than the screen allows scrolls. Esc and the window's close act as the
// cancel button when there is one; Esc does nothing without one.
#include <QDialog>
#include <QPushButton>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "controls/dialogs/dialog_results.h"

namespace dialogs {

inline constexpr int kDialogMargin = 14;
inline constexpr int kDialogGap = 8;
inline constexpr int kButtonHeight = 27;
inline constexpr int kButtonGap = 10;
inline constexpr int kLineWidthRoom = 50;
inline constexpr int kButtonCaptionRoom = 40;

enum class TButtonGlyph { None, Ok, Cancel };
enum class TDialogPlacement { ScreenCenter, MainWindowCenter };

class TDialogForm : public QDialog {
  Q_OBJECT

 public:
  TDialogForm(const std::string& caption, int start_width);

  int TextWidth(std::string_view text) const;
  int ClientWidth() const { return client_width_; }
  int InnerWidth() const { return client_width_ - 2 * kDialogMargin; }
  // Widens to the widest line plus 50.
  void WidenToLines(const std::vector<std::string>& lines);
  void WidenTo(int width);

  // The width of `count` buttons that fit the widest caption plus 40 (at least
  // min_width); the form widens to hold them side by side. This is the last step of
  // sizing: the width is then held within the screen, and so are the buttons.
  int FitButtonRow(std::initializer_list<std::string_view> captions, int count, int min_width);

  // Places a text at the margin, wrapped to the inner width, and gives its bottom.
  int AddText(const std::string& text, int top);
  QPushButton* AddButton(std::string_view caption, TModalResult result, TButtonGlyph glyph, int left, int top,
                         int width);
  // Esc and the window's close give `result` from now on.
  void SetCancelResult(TModalResult result);

  // For resizable forms: the control follows every side, or keeps its distance to the
  // right and bottom edges.
  void AnchorToAllSides(QWidget* control);
  void AnchorToBottomRight(QWidget* control);

  // Sets the client size (fixed unless resizable, when `minimum` bounds it) and centres the form.
  void Finish(int client_height, TDialogPlacement placement, bool resizable, QSize minimum = {});

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct TAnchor {
    QWidget* control;
    QRect start;
    bool stretches;
  };

  int start_width_;
  int client_width_;
  TModalResult cancel_result_ = mrCancel;
  bool escape_cancels_ = false;
  QSize anchored_size_;
  std::vector<TAnchor> anchors_;
};

// Shows the form modally and gives the result of the button that closed it.
int RunDialog(TDialogForm& form);

// `&` in captions stands for itself, not for an access key.
QString LiteralCaption(std::string_view caption);

}  // namespace dialogs
