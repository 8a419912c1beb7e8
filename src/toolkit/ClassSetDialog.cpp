#include "ClassSetDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "Printer.h"
#include "QtConvert.h"

namespace {

// Where the application's printer would print now: the printer, or the file chosen in
// the printer dialog; empty when there is no printer at all.
QString CurrentPrinterText() {
  TPrinter& printer = Printer();
  if (printer.PrintsToFile()) return "プリンタ設定のファイル「" + printer.Device().outputFileName() + "」(&R)";
  QString name = printer.Device().printerName();
  if (name.isEmpty()) name = QPrinterInfo::defaultPrinterName();
  return name.isEmpty() ? QString() : "プリンタ「" + name + "」(&R)";
}

}  // namespace

bool TClassSetDialog::Execute() {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle("クラス分を印刷");
  auto* sheets = new QSpinBox;
  // Wider than allowed, so that 0 or 150 stays as typed and is refused in words, instead
  // of being cut to 15 or put back to the last count without a word.
  sheets->setRange(0, 999);
  sheets->setValue(FSheets);
  sheets->setSuffix(" 枚");
  sheets->setObjectName("Sheets");
  auto* answerKey = new QCheckBox("こたえのページをつける(&A)");
  answerKey->setChecked(FAnswerKey);
  answerKey->setObjectName("AnswerKey");
  const QString printerText = CurrentPrinterText();
  auto* toPrinter = new QRadioButton(printerText.isEmpty() ? QString("プリンタ（ありません）") : printerText);
  toPrinter->setObjectName("ToPrinter");
  toPrinter->setEnabled(!printerText.isEmpty());
  auto* toFile = new QRadioButton("PDFファイル(&F)");
  toFile->setObjectName("ToFile");
  (FToFile || printerText.isEmpty() ? toFile : toPrinter)->setChecked(true);

  auto* form = new QFormLayout;
  form->addRow("枚数(&N):", sheets);
  form->addRow("", answerKey);
  auto* targets = new QVBoxLayout;
  targets->addWidget(toPrinter);
  targets->addWidget(toFile);
  form->addRow("印刷先:", targets);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText("印刷(&P)");
  buttons->button(QDialogButtonBox::Cancel)->setText("キャンセル");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QPushButton* print = buttons->button(QDialogButtonBox::Ok);
  auto* countHint = new QLabel(QString("枚数は 1 から %1 までで入れてください。").arg(kMaxSheets));
  countHint->setObjectName("SheetsHint");
  countHint->setStyleSheet("color: #b00000;");
  const auto checkCount = [=] {
    const bool valid = !sheets->cleanText().isEmpty() && sheets->value() >= 1 && sheets->value() <= kMaxSheets;
    countHint->setVisible(!valid);
    print->setEnabled(valid);
  };
  // The spin box itself is silent about text that is no number yet, such as an empty one.
  QObject::connect(sheets->findChild<QLineEdit*>(), &QLineEdit::textChanged, &dialog, checkCount);
  checkCount();
  auto* warning = new QLabel(ToQString(FWarning));
  warning->setObjectName("Warning");
  warning->setWordWrap(true);
  warning->setVisible(!FWarning.empty());
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(countHint);
  layout->addWidget(warning);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return false;
  FSheets = sheets->value();
  FAnswerKey = answerKey->isChecked();
  FToFile = toFile->isChecked();
  return true;
}
