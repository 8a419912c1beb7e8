#pragma once

#include <memory>
#include <string>

class QProgressDialog;

// Qt's progress dialog over a long piece of work, shown only when the work lasts; its
// Cancel button ends the work at the next step.
class TProgressDialog {
 public:
  TProgressDialog(const std::string& caption, const std::string& text);
  ~TProgressDialog();
  TProgressDialog(const TProgressDialog&) = delete;
  TProgressDialog& operator=(const TProgressDialog&) = delete;

  // Reports the steps done of all; false once the user has cancelled.
  bool SetPosition(int done, int total);

  // How long work runs before the dialog appears; tests make it 0.
  static int ShowAfterMilliseconds;

 private:
  std::unique_ptr<QProgressDialog> FDialog;
};
