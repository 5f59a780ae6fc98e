#pragma once
// A one-line text field that reports only what the user types, like the toolkit's other
// value controls, so that a text set in code never passes for a user's change.
#include <QLineEdit>

#include <functional>
#include <string>

class TTextField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TTextField(QWidget* parent = nullptr);

  std::function<void(TTextField* sender)> OnChange;

  std::string Text() const;
  // In code: no event.
  void SetText(const std::string& text);
};
