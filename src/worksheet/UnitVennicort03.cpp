/*
 * Builds the worksheet window and puts it into its starting state. The constructor loads the
 * layout tables and then adds the context menu, while FormCreate fills in the settings, the
 * temperature grid and the first sheet. A double click runs FormCreate again, so it also discards
 * the settings chosen since. Gauge and AnswerBlank give numbered access to the separately named
 * members.
 */
#include "UnitVennicort03.h"

#include <iterator>

#include "PanelBindings.h"
#include "SettingsCatalogue.h"
#include "WorksheetLayout.h"

TFormVennicort02* FormVennicort02 = nullptr;

TFormVennicort02::TFormVennicort02(TComponent* AOwner) : TForm(AOwner) {
  LoadFromDescription(WorksheetWindowProperties(), WorksheetComponents(), WorksheetEvents(*this));
  // Follows the load because it sets a hint on ButtonPrintOut, which is null until the description
  // has created it.
  CreateContextMenu();
}

TFormVennicort02::~TFormVennicort02() {
  // A window that is not the global one leaves the pointer alone.
  if (FormVennicort02 == this) FormVennicort02 = nullptr;
}

TThermometer* TFormVennicort02::Gauge(int index) const {
  TThermometer* const gauges[] = {Thermometer1, Thermometer2, Thermometer3,
                                  Thermometer4, Thermometer5, Thermometer6};
  static_assert(std::size(gauges) == kGaugeCount);
  // Index 1 gives gauges[0]; 0 and 7 give null. ForEachGauge dereferences the result unchecked,
  // which holds because it stays within 1 to kGaugeCount.
  return index >= 1 && index <= kGaugeCount ? gauges[index - 1] : nullptr;
}

TLabel* TFormVennicort02::AnswerBlank(int index) const {
  TLabel* const blanks[] = {LabelAnswer1, LabelAnswer2, LabelAnswer3,
                            LabelAnswer4, LabelAnswer5, LabelAnswer6};
  return index >= 1 && index <= kGaugeCount ? blanks[index - 1] : nullptr;
}

void TFormVennicort02::ForEachGauge(const std::function<void(TThermometer&)>& set) {
  for (int index = 1; index <= kGaugeCount; ++index) set(*Gauge(index));
}

void TFormVennicort02::FormCreate(TObject* Sender) {
  using namespace UnitVennicort03;
  // The double t is the sheet's own mark, printed small in its corner; teachers' sheets
  // have always carried it, so it stays as it is.
  LabelProjectName->SetCaption("Vennicortt02");
  for (std::string* fragment :
       {&HyoudaiBoardCharacter, &HyoudaiLine, &HyoudaiMeterMax, &HyoudaiMeterMin, &HyoudaiThermoMax,
        &HyoudaiThermoMin, &HyoudaiRandom, &HyoudaiBarColor, &HyoudaiUnit})
    fragment->clear();
  SetColor(clWhite);
  SetBorderStyle(bsSizeable);
  SetPrintScale(poPrintToFit);
  SetScaled(true);
  // An option belongs to a radio group or to a number field, so both lookups are tried and a null
  // result is skipped.
  for (const TStartingValue& start : StartingValues()) {
    if (TRadioGroup* group = PanelGroup(*this, start.Option)) group->SetItemIndex(start.Value);
    if (TSpinEdit* field = PanelField(*this, start.Option)) field->SetValue(start.Value);
  }
  ButtonStart->Hide();
  StringGrid1->Hide();
  StringGrid1->SetEditorMode(true);
  StringGrid1->SetColWidth(0, 36);
  for (int col = 1; col <= kGaugeCount; ++col) StringGrid1->SetCell(col, 0, std::to_string(col));
  // Row 1 holds the temperatures under the gauge numbers of row 0; the zeros stand there until
  // Renew.
  for (int col = 1; col <= kGaugeCount; ++col) StringGrid1->SetCell(col, 1, "0");
  StringGrid1->SetCell(0, 0, "乱数");
  StringGrid1->SetCell(0, 1, "度");
  Renew(Sender);
}

void TFormVennicort02::FormDblClick(TObject* Sender) { FormCreate(Sender); }

void TFormVennicort02::ButtonStartClick(TObject*) { GroupBoxStart->Show(); }

void TFormVennicort02::ButtonRadioGroupStartCloseClick(TObject*) {
  ButtonStart->Show();
  GroupBoxStart->Hide();
}
