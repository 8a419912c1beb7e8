#include "ResultsLayout.h"

#include "FormDescription.h"
#include "UnitResults.h"

namespace {

TStoredProperties Button(int left, int width, const std::string& caption, int tabOrder) {
  return At(left, 584, width, 34, {{"Caption", caption}, {"Font", MakeFont(-14)}, {"TabOrder", tabOrder}});
}

TStoredProperties Table(int left, int top, int width, int height, int tabOrder) {
  return At(left, top, width, height, {{"Font", MakeFont(-14)}, {"TabOrder", tabOrder}});
}

}  // namespace

const TStoredProperties& ResultsWindowProperties() {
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

const std::vector<TComponentDescription>& ResultsComponents() {
  using F = TFormResults;
  static const std::vector<TComponentDescription> components{
      {FORM_MEMBER(F, LabelTitle), "",
       At(16, 10, 120, 26, {{"Caption", std::string("せいせき")}, {"Font", MakeFont(-22)}})},
      {FORM_MEMBER(F, LabelFolder), "",
       At(140, 16, 640, 18, {{"Caption", std::string()}, {"Font", MakeFont(-13)}})},
      {FORM_MEMBER(F, ButtonFolder), "",
       At(800, 8, 184, 32,
          {{"Caption", std::string("フォルダを選ぶ(&F)…")}, {"Font", MakeFont(-14)}, {"TabOrder", 0}})},
      {FORM_MEMBER(F, TablePupils), "", Table(16, 48, 700, 300, 1)},
      {FORM_MEMBER(F, TableMistakes), "", Table(728, 48, 256, 300, 2)},
      {FORM_MEMBER(F, LabelWrongAnswers), "",
       At(16, 356, 640, 20, {{"Caption", std::string()}, {"Font", MakeFont(-15)}})},
      {FORM_MEMBER(F, TableWrongAnswers), "", Table(16, 380, 968, 172, 3)},
      {FORM_MEMBER(F, LabelUnreadable), "",
       At(16, 558, 790, 18,
          {{"Caption", std::string()}, {"Font", MakeFont(-14, kProportionalGothic, false, clRed)}})},
      {FORM_MEMBER(F, ButtonDeleteLeftovers), "",
       At(814, 554, 170, 27,
          {{"Caption", std::string("のこった ファイルを 消す")}, {"Font", MakeFont(-13)}, {"TabOrder", 4}})},
      {FORM_MEMBER(F, ButtonCsv), "", Button(16, 130, "CSVに保存(&C)…", 5)},
      {FORM_MEMBER(F, ButtonPrintClass), "", Button(158, 140, "クラスを印刷(&P)", 6)},
      {FORM_MEMBER(F, ButtonPrintPupil), "", Button(310, 140, "この子を印刷(&L)", 7)},
      {FORM_MEMBER(F, ButtonReload), "", Button(462, 110, "最新にする(&R)", 8)},
      {FORM_MEMBER(F, ButtonDeletePupil), "", Button(584, 170, "この子の記録を消す(&D)…", 9)},
      {FORM_MEMBER(F, ButtonDeleteAll), "", Button(766, 120, "すべて消す(&A)…", 10)},
      {FORM_MEMBER(F, ButtonClose), "", Button(898, 86, "閉じる", 11)},
  };
  return components;
}

std::vector<TEventBinding> ResultsEvents(TFormResults& form) {
  using F = TFormResults;
  const auto bind = [&form](void (F::*handler)(TObject*)) { return Bind(form, handler); };
  return {
      {"ButtonFolder", "OnClick", bind(&F::ButtonFolderClick)},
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
