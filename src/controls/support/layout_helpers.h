#pragma once
// Small routines for forms built in code: a row's common height, vertical centring of
// controls, widening a control to its caption, and setting a check box or radio button
// without reaching the handlers a user's click reaches.
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using TControlArray = std::vector<QWidget*>;

// The width in pixels of a control's caption; tests replace it by fixed widths.
using TCaptionWidthFunction = std::function<int(const QWidget& control, const std::string& caption)>;

// The caption as the control shows it: a button's, label's or group box's text, an edit's
// or combo box's current text; empty for any other control.
std::string ControlCaption(const QWidget& control);
// Measures in the control's own font.
int MeasureCaptionInOwnFont(const QWidget& control, const std::string& caption);

// The greatest height among the non-null controls, 0 when there is none.
int RowHeight(std::initializer_list<QWidget*> controls);
int MaxControlHeight(const TControlArray& controls);
// The smallest top among the non-null controls, INT32_MAX when there is none.
int MinControlTop(const TControlArray& controls);
// Centres every control on the tallest one, keeping the topmost top.
void CenterControlsVertically(const TControlArray& controls);

// A check box keeps its width and gives the width it would need, max(caption + 25,
// min_width). Any other control gets max(caption + 2 * margin, min_width) as its width;
// a push button returns that width, others the width they took.
int WidenToCaption(QWidget& control, const TCaptionWidthFunction& caption_width, int min_width, int margin);

// Sets a check box or radio button with its signals blocked; other controls are left alone.
void SetCheckedSilently(QWidget* control, bool checked);
