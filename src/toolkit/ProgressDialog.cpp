#include "ProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>

#include "QtConvert.h"

int TProgressDialog::ShowAfterMilliseconds = 500;

TProgressDialog::TProgressDialog(const std::string& caption, const std::string& text)
    : FDialog(std::make_unique<QProgressDialog>(ToQString(text), "キャンセル", 0, 1,
                                                QApplication::activeWindow())) {
  FDialog->setWindowTitle(ToQString(caption));
  // Modal, so that input meant for the window waits and Cancel is heard at each step.
  FDialog->setWindowModality(Qt::WindowModal);
  FDialog->setMinimumDuration(ShowAfterMilliseconds);
  FDialog->setAutoReset(false);
  FDialog->setValue(0);
}

TProgressDialog::~TProgressDialog() = default;

bool TProgressDialog::SetPosition(int done, int total) {
  FDialog->setMaximum(total);
  // Once the dialog shows, this also lets Qt handle the input for it.
  FDialog->setValue(done);
  return !FDialog->wasCanceled();
}
