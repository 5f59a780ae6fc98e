/*
 * Funnels closing through done: reject passes on mrCancel rather than QDialog::Rejected, and
 * OnDone runs before QDialog ends the modal loop.
 */
#include "controls/dialogs/modal_form.h"

#include "controls/dialogs/dialog_results.h"

namespace dialogs {

TModalForm::TModalForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {}

void TModalForm::done(int result) {
  if (OnDone) OnDone(result);
  QDialog::done(result);
}

void TModalForm::reject() { done(mrCancel); }

}  // namespace dialogs
