#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Button.h"
#include "ClassSetDialog.h"
#include "Form.h"
#include "FullScreenView.h"
#include "GroupBox.h"
#include "Label.h"
#include "Panel.h"
#include "PopupMenu.h"
#include "Printer.h"
#include "PrinterSetupDialog.h"
#include "RadioGroup.h"
#include "SaveDialog.h"
#include "SettingsCatalogue.h"
#include "SheetSettings.h"
#include "SpinEdit.h"
#include "StringGrid.h"
#include "TemperatureDraw.h"
#include "Thermometer.h"

// The worksheet window: six gauges at random temperatures with their answer blanks, the
// heading, the date-and-name line, the settings summary line, the button bar and the
// settings panel.
class TFormVennicort02 : public TForm {
 public:
  explicit TFormVennicort02(TComponent* AOwner);
  ~TFormVennicort02() override;

  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
  TLabel* Label00 = nullptr;
  TLabel* LabelGappiNamae = nullptr;
  TLabel* Label001 = nullptr;
  TLabel* LabelAnswer1 = nullptr;
  TLabel* LabelProjectName = nullptr;
  TLabel* LabelHyoudai1 = nullptr;
  TThermometer* Thermometer1 = nullptr;
  TThermometer* Thermometer2 = nullptr;
  TLabel* LabelAnswer2 = nullptr;
  TThermometer* Thermometer3 = nullptr;
  TLabel* LabelAnswer3 = nullptr;
  TThermometer* Thermometer4 = nullptr;
  TLabel* LabelAnswer4 = nullptr;
  TThermometer* Thermometer5 = nullptr;
  TLabel* LabelAnswer5 = nullptr;
  TThermometer* Thermometer6 = nullptr;
  TLabel* LabelAnswer6 = nullptr;
  TPanel* PanelButtons = nullptr;
  TButton* ButtonNew = nullptr;
  TButton* ButtonStart = nullptr;
  TButton* ButtonPrinterSetup = nullptr;
  TButton* ButtonPrintOut = nullptr;
  TGroupBox* GroupBoxStart = nullptr;
  TButton* ButtonRadioGroupStartClose = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TRadioGroup* RadioGroupUnit = nullptr;
  TGroupBox* GroupBoxThermometer = nullptr;
  TGroupBox* GroupBoxScale = nullptr;
  TRadioGroup* RadioGroupBoardCharacter = nullptr;
  TRadioGroup* RadioGroupLine = nullptr;
  TGroupBox* GroupBoxMeterRange = nullptr;
  TLabel* LabelMeterMax = nullptr;
  TLabel* LabelMeterMin = nullptr;
  TSpinEdit* SpinEditMeterMax = nullptr;
  TSpinEdit* SpinEditMeterMin = nullptr;
  TRadioGroup* RadioGroupBackGroundColor = nullptr;
  TRadioGroup* RadioGroupBarColor = nullptr;
  TGroupBox* GroupBoxRandom = nullptr;
  TGroupBox* GroupBoxThermoRange = nullptr;
  TLabel* LabelThermoMax = nullptr;
  TLabel* LabelThermoMIn = nullptr;
  TSpinEdit* SpinEditThermoMax = nullptr;
  TSpinEdit* SpinEditThermoMin = nullptr;
  TRadioGroup* RadioGroupRandom = nullptr;

  // The window's context menu and the dialogs behind it.
  TPopupMenu* PopupMenuSheet = nullptr;
  TMenuItem* MenuItemClassSet = nullptr;
  TMenuItem* MenuItemSavePdf = nullptr;
  TMenuItem* MenuItemPractice = nullptr;
  TMenuItem* MenuItemPresent = nullptr;
  // The sheet alone on the whole screen, while presenting.
  std::unique_ptr<TFullScreenView> FullScreen;
  // Opens the practice window with this sheet's settings; bound by the program, which
  // knows the practice window.
  TNotifyEvent OnPractice;
  TMenuItem* MenuItemDay = nullptr;
  // Shows a day sheet on the whole screen with this sheet's settings; bound by the program.
  TNotifyEvent OnDay;
  TMenuItem* MenuItemDemo = nullptr;
  // Opens the demonstration thermometer with this sheet's looks; bound by the program.
  TNotifyEvent OnDemo;
  TMenuItem* MenuItemClass = nullptr;
  // Serves the practice to the pupils' own devices with this sheet's settings; bound by
  // the program.
  TNotifyEvent OnClass;
  // Checked while the practice follows each pupil's misreadings; choosing it turns that
  // on or off for the practice's next rounds.
  TMenuItem* MenuItemFollowMistakes = nullptr;
  // Checked while the pupils' pages name each pupil by their kana.
  TMenuItem* MenuItemKanaNames = nullptr;
  TMenuItem* MenuItemResults = nullptr;
  // Opens the pupils' results; bound by the program.
  TNotifyEvent OnResults;
  // A setting changed, and with it the summary line; bound by the program, so that the
  // windows opened from the sheet follow it.
  TNotifyEvent OnSettingsChange;
  TClassSetDialog* ClassSetDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

  void FormCreate(TObject* Sender);
  void FormDblClick(TObject* Sender);
  void ButtonPrintOutClick(TObject* Sender);
  void RadioGroupRandomClick(TObject* Sender);
  void ButtonPrinterSetupClick(TObject* Sender);
  void ButtonRadioGroupStartCloseClick(TObject* Sender);
  void Renew(TObject* Sender);
  void LabelHyoudaiRenew(TObject* Sender);
  void ButtonStartClick(TObject* Sender);
  void RadioGroupBoardCharacterClick(TObject* Sender);
  void RadioGroupLineClick(TObject* Sender);
  void RadioGroupUnitClick(TObject* Sender);
  void RadioGroupBarColorClick(TObject* Sender);
  void SpinEditThermoMinChange(TObject* Sender);
  void SpinEditThermoMaxChange(TObject* Sender);
  void SpinEditMeterMaxChange(TObject* Sender);
  void SpinEditMeterMinChange(TObject* Sender);
  void RadioGroupBackGroundColorClick(TObject* Sender);
  void MenuItemClassSetClick(TObject* Sender);
  void MenuItemSavePdfClick(TObject* Sender);
  // Shows the sheet alone on the whole screen (F11 too). There F11 or Esc returns, N
  // draws new temperatures, a click on a blank shows or hides its answer, Space all.
  void MenuItemPresentClick(TObject* Sender);
  void PresentingKey(int key);
  void PresentingClick(int X, int Y);
  // The answer blank under gauge i, 1 to 6.
  TLabel* AnswerBlank(int index) const;

  // What the random temperatures are drawn from now.
  TDrawRule RandomRule() const;
  // The settings as they are now, for the windows, pages and keys that follow the sheet.
  TSheetSettings SheetSettings() const;
  // Whether the practice that follows the sheet asks again what each pupil misread.
  void SetFollowMistakes(bool follow);
  bool FollowMistakes() const { return FFollowMistakes; }
  // Whether the class's pages name each pupil by the kana of the class list.
  void SetKanaNames(bool kana);
  bool KanaNames() const { return FKanaNames; }

  // The six gauges, 1 to 6.
  TThermometer* Gauge(int index) const;

  // Prints a class set as one job: the sheets, each with its own temperatures and its
  // number, then the answer key if asked for; afterwards new temperatures, as after
  // Print. A seed makes the sheets' temperatures repeatable. Throws EPrinter; when
  // printing fails or is cancelled nothing is printed and the window keeps its sheet.
  struct TClassSet {
    int Sheets = 1;
    bool AnswerKey = false;
    // Set sheets have empty tubes, the temperature to show in each blank, and a key of
    // reduced gauges; day sheets are a day's thermometers with a table and a graph.
    TExercise Exercise = exRead;
    // Day sheets: the weather of every sheet; none: drawn for each.
    std::optional<TWeather> Weather;
    std::optional<std::uint64_t> Seed;
    // A PDF file to write instead of the application's printer.
    std::string PdfFile;
    // Told the pages done and the pages in all after each page; false cancels.
    std::function<bool(int done, int total)> OnProgress;
  };
  // False when cancelled.
  bool PrintClassSet(const TClassSet& classSet);
  // Prints the whole sheet on one page, the same whatever part of it the window shows,
  // then draws new temperatures, as Print does. Throws EPrinter.
  void PrintWholeSheet(TPrinter& printer);
  // The same into a PDF file.
  void SaveSheetAsPdf(const std::string& path);
  // True when the random range reaches beyond the scale.
  bool RangeBeyondScale() const;
  // Says, for a teacher, that the random range reaches beyond the scale, so that some
  // gauges stop at its end; empty when it does not.
  std::string RangeBeyondScaleWarning() const;
  // Says, for a teacher, that read sheets will ask for temperatures between the scale's
  // lines; empty when the draw keeps to the lines.
  std::string BetweenLinesWarning() const;

 private:
  void MakeRandomValues();
  void CreateContextMenu();
  // After printing the settings panel is open, as after the Print button, or as it was.
  enum TPanelAfterPrint { paOpen, paAsBefore };
  // Prints with the settings panel and the buttons hidden, landscape, under the
  // window's caption; the window is restored also when printing fails.
  void PrintWithPanelHidden(TPrinter& printer, TPanelAfterPrint panel, const std::function<void()>& print);
  // The job of PrintClassSet; false when cancelled.
  bool PrintClassSetJob(TPrinter& printer, const TClassSet& classSet);
  // The draw of MakeRandomValues from a given seed.
  void DrawTemperatures(std::uint64_t seed);
  // Gives the gauges the temperatures recorded in the grid.
  void ShowDrawnTemperatures();
  // Gives a setting to gauges 1 to 6, in this order.
  void ForEachGauge(const std::function<void(TThermometer&)>& set);
  // Presenting: the panel as it was, and the blanks whose answers are shown.
  void EndPresenting();
  void ShowAnswer(int index, bool show);
  void HideAnswers();
  bool FPanelOpenBeforePresenting = true;
  bool FFollowMistakes = Settings::FollowMistakes.Items[static_cast<std::size_t>(Settings::FollowMistakes.Start)].Value;
  bool FKanaNames = Settings::KanaNames.Items[static_cast<std::size_t>(Settings::KanaNames.Start)].Value;
  std::array<bool, kGaugeCount> FAnswerShown{};
  std::array<std::string, kGaugeCount> FBlankCaptions;
};

// Module state of the window: one set for the whole program.
namespace UnitVennicort03 {
// Step of the random temperatures, written only by the step group's handler.
extern int RandomStep;
// The nine fragments of the summary line, in the order they are joined.
extern std::string HyoudaiBoardCharacter;
extern std::string HyoudaiLine;
extern std::string HyoudaiMeterMax;
extern std::string HyoudaiMeterMin;
extern std::string HyoudaiThermoMax;
extern std::string HyoudaiThermoMin;
extern std::string HyoudaiRandom;
extern std::string HyoudaiBarColor;
extern std::string HyoudaiUnit;
}  // namespace UnitVennicort03

extern TFormVennicort02* FormVennicort02;
