#pragma once
// A one-line edit with a small button on its right, which the options panel uses to open a
// folder dialog. The edit's tooltip always shows the whole text, however narrow the edit;
// the container takes no focus itself but hands it to the edit. The text is a path's bytes,
// kept through the user's edits (see PathToQString).
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QToolButton;

class TEditButton : public QWidget {
  Q_OBJECT

 public:
  explicit TEditButton(QWidget* parent = nullptr);

  QLineEdit& Edit() const { return *edit_; }
  QToolButton& Button() const { return *button_; }

  const std::string& Text() const { return text_; }
  // Shows the text (and its tooltip) when it differs; reports nothing.
  void SetText(std::string_view text);

  // A user's edit of the text.
  std::function<void(TEditButton& sender)> OnChange;
  std::function<void(TEditButton& sender)> OnButtonClick;

 private:
  void TakeEditedText();

  QLineEdit* edit_;
  QToolButton* button_;
  std::string text_;
};
