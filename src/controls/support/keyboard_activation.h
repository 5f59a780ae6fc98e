#pragma once
// Controls that act on a click (section headers, glyphs) take the keyboard focus too: Space,
// Enter and Return press them, and the style's focus frame shows which one has it.
#include <QKeyEvent>
#include <QWidget>

bool IsActivationKey(const QKeyEvent& event);

// Paints the focus frame over a control that has the focus; call it last in paintEvent.
void PaintFocusFrame(QWidget& widget);
