/*
 * Builds the class set dialog from the settings catalogue, runs it modally and reads the answers
 * back. Execute presets the items from the fields and writes the fields only after a confirmed
 * run, so cancelling keeps the earlier answers. Choices come back as indexes in the order the
 * items were added, which must therefore stay the catalogue's order.
 */
#include "ClassSetDialog.h"

#include <vector>

#include "OptionsDialog.h"
#include "Printer.h"

namespace {

// The dialog's name of an exercise's item: "ExerciseRead" for "read".
std::string ExerciseItemName(const std::string& word) {
  // The word must begin with a lowercase ASCII letter, as only that one is shifted to its capital.
  return "Exercise" + std::string(1, static_cast<char>(word[0] - 'a' + 'A')) + word.substr(1);
}

// Where the application's printer would print now: the printer, or the file chosen in
// the printer dialog; empty when there is no printer at all.
std::string CurrentPrinterText() {
  TPrinter& printer = Printer();
  if (printer.PrintsToFile()) return "プリンタ設定のファイル「" + printer.OutputFile() + "」(&R)";
  const std::string name = printer.NameOrDefault();
  // Execute takes the empty text as the sign that there is no printer.
  return name.empty() ? std::string() : "プリンタ「" + name + "」(&R)";
}

}  // namespace

bool TClassSetDialog::Execute() {
  TOptionsDialog dialog("クラス分を印刷");
  dialog.AddNumber("Sheets", "枚数(&N):", FSheets, 1, kMaxSheets, " 枚",
                   "枚数は 1 から " + std::to_string(kMaxSheets) + " までで入れてください。");
  std::vector<TOptionsDialog::TChoiceItem> exercises;
  for (const auto& item : Settings::Exercise.Items)
    exercises.push_back({ExerciseItemName(item.Word), item.Value.ClassSetCaption, true});
  dialog.AddChoice("れんしゅう:", exercises, FExercise);
  std::vector<TOptionsDialog::TChoiceItem> weathers;
  // Start stays selected when no item's kind equals FWeather; an item without a kind matches an
  // empty FWeather.
  int weather = Settings::Weather.Start;
  for (std::size_t i = 0; i < Settings::Weather.Items.size(); ++i) {
    const auto& item = Settings::Weather.Items[i];
    weathers.push_back({"Weather" + item.Word, item.Value.ClassSetCaption, true});
    if (item.Value.Kind == FWeather) weather = static_cast<int>(i);
  }
  dialog.AddChoice("1日の 気温の 天気:", weathers, weather);
  for (const auto& item : Settings::Exercise.Items)
    if (item.Value.Kind == exDay) dialog.EnableChoiceWhen(weathers.front().Name, ExerciseItemName(item.Word));
  dialog.AddCheck("AnswerKey", "こたえのページをつける(&A)", FAnswerKey);
  const std::string printerText = CurrentPrinterText();
  const bool hasPrinter = !printerText.empty();
  // Item 0 is the printer and item 1 the file. Without a printer the file is preselected even when
  // FToFile is false, and confirming that stores true.
  dialog.AddChoice("印刷先:",
                   {{"ToPrinter", hasPrinter ? printerText : "プリンタ（ありません）", hasPrinter},
                    {"ToFile", "PDFファイル(&F)", true}},
                   FToFile || !hasPrinter ? 1 : 0);
  dialog.AddNote("Warning", FWarning);
  if (!dialog.Execute("印刷(&P)", "キャンセル")) return false;
  FSheets = dialog.Number("Sheets");
  FAnswerKey = dialog.Checked("AnswerKey");
  FToFile = dialog.Choice("ToFile") == 1;
  // Item gives null for an index outside the list; the exercise then falls back to exRead, and the
  // weather below to none.
  const auto* exercise = Settings::Exercise.Item(dialog.Choice(exercises.front().Name));
  FExercise = exercise ? exercise->Value.Kind : exRead;
  const auto* chosenWeather = Settings::Weather.Item(dialog.Choice(weathers.front().Name));
  FWeather = chosenWeather ? chosenWeather->Value.Kind : std::nullopt;
  return true;
}
