#pragma once
// What a user does to a combo box, sent as real input events: a pick from the open list,
// typing into an editable box, leaving the edit, and a wheel turn over the box.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <string>
#include <vector>

// Opens the list and clicks the item, as a user picks.
inline void PickItem(QComboBox* box, int index) {
  box->showPopup();
  QAbstractItemView* list = box->view();
  const QRect item = list->visualRect(list->model()->index(index, box->modelColumn()));
  // An item can be wider than the list shows it.
  const QPoint inside(list->viewport()->width() / 2, item.center().y());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, inside);
}

// The last row the open list shows, scrolled to the top.
inline int LastRowShownWhenOpen(QComboBox* box) {
  box->showPopup();
  QAbstractItemView* list = box->view();
  list->scrollToTop();
  const int row = list->indexAt(QPoint(1, list->viewport()->height() - 1)).row();
  box->hidePopup();
  return row;
}

// Replaces the edit's text keystroke by keystroke.
inline void TypeText(QComboBox* box, const std::string& text) {
  QLineEdit* edit = box->lineEdit();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, QString::fromStdString(text));
}

inline void PressEnter(QComboBox* box) { QTest::keyClick(box->lineEdit(), Qt::Key_Return); }

// A turn over the widget's middle as the desktop delivers it (QTest sends key events so): to
// the widget under the pointer, a widget that takes the focus from the wheel gets it first,
// and what a widget ignores goes on to its parents.
inline void TurnWheel(QWidget* widget, int delta) {
  const QPoint at = widget->rect().center();
  QWidget* under = widget->childAt(at) ? widget->childAt(at) : widget;
  QWheelEvent turn(under->mapFrom(widget, at), widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&turn);
  QApplication::instance()->notify(under, &turn);
}

inline std::vector<std::string> Captions(const QComboBox& box) {
  std::vector<std::string> captions;
  for (int i = 0; i < box.count(); ++i) captions.push_back(box.itemText(i).toStdString());
  return captions;
}
