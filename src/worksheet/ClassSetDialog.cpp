#include "ClassSetDialog.h"

#include "OptionsDialog.h"
#include "Printer.h"

namespace {

// Where the application's printer would print now: the printer, or the file chosen in
// the printer dialog; empty when there is no printer at all.
std::string CurrentPrinterText() {
  TPrinter& printer = Printer();
  if (printer.PrintsToFile()) return "プリンタ設定のファイル「" + printer.OutputFile() + "」(&R)";
  const std::string name = printer.NameOrDefault();
  return name.empty() ? std::string() : "プリンタ「" + name + "」(&R)";
}

}  // namespace

bool TClassSetDialog::Execute() {
  TOptionsDialog dialog("クラス分を印刷");
  dialog.AddNumber("Sheets", "枚数(&N):", FSheets, 1, kMaxSheets, " 枚",
                   "枚数は 1 から " + std::to_string(kMaxSheets) + " までで入れてください。");
  dialog.AddChoice(
      "れんしゅう:",
      {{"ExerciseRead", "温度を よみとる(&Y)", true}, {"ExerciseSet", "ぼうを ぬって あらわす(&W)", true}},
      FExercise);
  dialog.AddCheck("AnswerKey", "こたえのページをつける(&A)", FAnswerKey);
  const std::string printerText = CurrentPrinterText();
  const bool hasPrinter = !printerText.empty();
  dialog.AddChoice("印刷先:",
                   {{"ToPrinter", hasPrinter ? printerText : "プリンタ（ありません）", hasPrinter},
                    {"ToFile", "PDFファイル(&F)", true}},
                   FToFile || !hasPrinter ? 1 : 0);
  dialog.AddNote("Warning", FWarning);
  if (!dialog.Execute("印刷(&P)", "キャンセル")) return false;
  FSheets = dialog.Number("Sheets");
  FAnswerKey = dialog.Checked("AnswerKey");
  FToFile = dialog.Choice("ToFile") == 1;
  FExercise = dialog.Choice("ExerciseSet") == exSet ? exSet : exRead;
  return true;
}
