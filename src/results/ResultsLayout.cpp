/*
 * Describes the results window as data: its own properties, its components with their places and
 * captions, and the handlers for their events. Places are in pixels of a content area of 1100 by
 * 624, with 16 left free at either side. Components are tied to members of TFormResults, while
 * events find their component by its name as text, so a renamed member must be changed in both
 * lists.
 */
#include "ResultsLayout.h"

#include <iterator>

#include "FormDescription.h"
#include "UnitResults.h"

namespace {

// The bottom row of buttons. At 34 high they end at 618, 6 above the content's foot.
constexpr int kButtonTop = 584;

// Callers give only what differs along the bottom row. The places are absolute, so a wider button
// means moving those to its right: 158 plus 150 ends at 308, and the next starts at 320.
TStoredProperties Button(int left, int width, const std::string& caption, int tabOrder) {
  return At(left, kButtonTop, width, 34, {{"Caption", caption}, {"Font", MakeFont(-14)}, {"TabOrder", tabOrder}});
}

// Sets place, type and tab order only; columns and rows are no part of the layout.
TStoredProperties Table(int left, int top, int width, int height, int tabOrder) {
  return At(left, top, width, height, {{"Font", MakeFont(-14)}, {"TabOrder", tabOrder}});
}

// Keeps the order of kPeriodItems, so that an item's index in the radio group is also its index in
// that table.
std::vector<std::string> PeriodCaptions() {
  std::vector<std::string> captions;
  for (const TPeriodItem& item : kPeriodItems) captions.emplace_back(item.Caption);
  return captions;
}

}  // namespace

const TStoredProperties& ResultsWindowProperties() {
  // Built at the first call and shared from then on. The frame is added to the content's size, so
  // that the content keeps its full 1100 by 624 inside it.
  static const TStoredProperties properties{
      {"Left", 1},
      {"Top", 1},
      {"Width", kResultsContentWidth + TForm::kFrameWidth},
      {"Height", kResultsContentHeight + TForm::kFrameHeight},
      {"Caption", std::string("せいせき")},
      {"Color", static_cast<int>(clBtnFace)},
      {"Font", MakeFont(-12)},
  };
  return properties;
}

// Gives 580, a gap of 4 above the buttons, and follows them when kButtonTop changes.
int ResultsNoticeFoot() { return kButtonTop - 4; }

// The class above, the chosen pupil below: the folder and where its class list comes from,
// the pupils' table across the whole width, the pupil's wrong answers and the kinds of
// mistakes beside each other under it.
const std::vector<TComponentDescription>& ResultsComponents() {
  using F = TFormResults;
  // Tab order runs from 0 to 13 without a gap, in the order of this list, so a component put in
  // between shifts the numbers after it. The letters after & all differ, those of the periods (T,
  // W, E) included, and a new caption needs one still free. The two lower tables share the upper
  // one's edges: 16 to 716 and 728 to 1084. The radio group takes its column count from
  // kPeriodItems, which keeps the periods in one row.
  static const std::vector<TComponentDescription> components{
      {FORM_MEMBER(F, LabelTitle), "",
       At(16, 10, 110, 26, {{"Caption", std::string("せいせき")}, {"Font", MakeFont(-22)}})},
      {FORM_MEMBER(F, LabelPeriod), "",
       At(136, 15, 50, 20, {{"Caption", std::string("期間：")}, {"Font", MakeFont(-15)}})},
      {FORM_MEMBER(F, RadioGroupPeriod), "",
       At(186, 4, 300, 40,
          {{"Caption", std::string()},
           {"Font", MakeFont(-15)},
           {"Columns", static_cast<int>(std::size(kPeriodItems))},
           {"Items", PeriodCaptions()},
           {"TabOrder", 0}})},
      {FORM_MEMBER(F, LabelFolder), "",
       At(16, 54, 700, 18, {{"Caption", std::string()}, {"Font", MakeFont(-13)}})},
      {FORM_MEMBER(F, ButtonRoster), "",
       At(724, 46, 168, 32,
          {{"Caption", std::string("名簿を よみこむ(&M)…")}, {"Font", MakeFont(-14)}, {"TabOrder", 1}})},
      {FORM_MEMBER(F, ButtonFolder), "",
       At(900, 46, 184, 32,
          {{"Caption", std::string("フォルダを選ぶ(&F)…")}, {"Font", MakeFont(-14)}, {"TabOrder", 2}})},
      {FORM_MEMBER(F, TablePupils), "", Table(16, 86, 1068, 246, 3)},
      {FORM_MEMBER(F, LabelWrongAnswers), "",
       At(16, 338, 330, 20, {{"Caption", std::string()}, {"Font", MakeFont(-15)}})},
      {FORM_MEMBER(F, LabelPractice), "",
       At(360, 338, 724, 20, {{"Caption", std::string()}, {"Font", MakeFont(-15)}})},
      {FORM_MEMBER(F, TableWrongAnswers), "", Table(16, 362, 700, 188, 4)},
      {FORM_MEMBER(F, TableMistakes), "", Table(728, 362, 356, 188, 5)},
      {FORM_MEMBER(F, LabelUnreadable), "",
       At(16, 558, 880, 18,
          {{"Caption", std::string()}, {"Font", MakeFont(-14, kProportionalGothic, false, clRed)}})},
      {FORM_MEMBER(F, ButtonDeleteLeftovers), "",
       At(914, 554, 170, 27,
          {{"Caption", std::string("のこった ファイルを 消す")}, {"Font", MakeFont(-13)}, {"TabOrder", 6}})},
      {FORM_MEMBER(F, ButtonCsv), "", Button(16, 130, "CSVに保存(&C)…", 7)},
      {FORM_MEMBER(F, ButtonPrintClass), "", Button(158, 150, "クラスを印刷(&P)…", 8)},
      {FORM_MEMBER(F, ButtonPrintPupil), "", Button(320, 150, "この子を印刷(&L)…", 9)},
      {FORM_MEMBER(F, ButtonReload), "", Button(482, 110, "最新にする(&R)", 10)},
      {FORM_MEMBER(F, ButtonDeletePupil), "", Button(604, 180, "この子の記録を消す(&D)…", 11)},
      {FORM_MEMBER(F, ButtonDeleteAll), "", Button(796, 120, "すべて消す(&A)…", 12)},
      {FORM_MEMBER(F, ButtonClose), "", Button(998, 86, "閉じる", 13)},
  };
  return components;
}

std::vector<TEventBinding> ResultsEvents(TFormResults& form) {
  using F = TFormResults;
  // Spares each line below the form; it fits only handlers that take a TObject* and return
  // nothing.
  const auto bind = [&form](void (F::*handler)(TObject*)) { return Bind(form, handler); };
  // The compiler does not check these names against the components. Each button has its line here,
  // while the tables of wrong answers and mistakes have none.
  return {
      {"RadioGroupPeriod", "OnClick", bind(&F::RadioGroupPeriodClick)},
      {"ButtonFolder", "OnClick", bind(&F::ButtonFolderClick)},
      {"ButtonRoster", "OnClick", bind(&F::ButtonRosterClick)},
      {"TablePupils", "OnChoose", bind(&F::TablePupilsChoose)},
      {"ButtonCsv", "OnClick", bind(&F::ButtonCsvClick)},
      {"ButtonPrintClass", "OnClick", bind(&F::ButtonPrintClassClick)},
      {"ButtonPrintPupil", "OnClick", bind(&F::ButtonPrintPupilClick)},
      {"ButtonReload", "OnClick", bind(&F::ButtonReloadClick)},
      {"ButtonDeletePupil", "OnClick", bind(&F::ButtonDeletePupilClick)},
      {"ButtonDeleteAll", "OnClick", bind(&F::ButtonDeleteAllClick)},
      {"ButtonDeleteLeftovers", "OnClick", bind(&F::ButtonDeleteLeftoversClick)},
      {"ButtonClose", "OnClick", bind(&F::ButtonCloseClick)},
  };
}
