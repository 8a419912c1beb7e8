/*
 * Describes the class window as data: its own properties, its components with their places, and
 * the handlers of their events. TFormClass's constructor hands all three to LoadFromDescription
 * and then sets the scale from the same content size, so the places here are unscaled. Events name
 * their component by a string, so a component renamed in the list must be renamed in ClassEvents
 * too. The window's properties and the component list are built on the first call and shared after
 * that.
 */
#include "ClassLayout.h"

#include "FormDescription.h"
#include "SettingsCatalogue.h"
#include "UnitClass.h"

namespace {

// In the catalogue's order, so a radio button's index is its item's place in the catalogue.
std::vector<std::string> ExerciseCaptions() {
  std::vector<std::string> captions;
  for (const auto& item : Settings::Exercise.Items) captions.push_back(item.Caption);
  return captions;
}

// The caption is left empty for labels that the form fills later, such as LabelAddress in
// ShowAddress and LabelPupils in ShowPupils.
TStoredProperties Text(int left, int top, int width, int height, int font, const std::string& caption = {}) {
  return At(left, top, width, height, {{"Caption", caption}, {"Font", MakeFont(font)}});
}

}  // namespace

const TStoredProperties& ClassWindowProperties() {
  // The frame is added to the content's size, so that the inside keeps the full 1180 by 640.
  static const TStoredProperties properties{
      {"Left", 1},
      {"Top", 1},
      {"Width", kClassContentWidth + TForm::kFrameWidth},
      {"Height", kClassContentHeight + TForm::kFrameHeight},
      {"Caption", std::string("クラスで れんしゅう")},
      {"Color", static_cast<int>(clWhite)},
      {"Font", MakeFont(-12)},
  };
  return properties;
}

// The way in on the left, for the pupils to read off the screen; the class on the right,
// for the teacher.
const std::vector<TComponentDescription>& ClassComponents() {
  using F = TFormClass;
  // The right-hand part runs from 470 to 1164 (470 + 694), which leaves a margin of 16 in the
  // width of 1180, as on the left. The buttons at its right edge end there too: 924 + 240 is 1164.
  static const std::vector<TComponentDescription> components{
      {FORM_MEMBER(F, LabelTitle), "", Text(16, 8, 600, 36, -30, "クラスで れんしゅう")},
      {FORM_MEMBER(F, LabelScan), "", Text(16, 52, 440, 26, -20, "タブレットで QRコードを よみとってね")},
      {FORM_MEMBER(F, QrJoin), "", At(16, 82, 430, 430)},
      {FORM_MEMBER(F, LabelType), "", Text(16, 518, 440, 24, -18, "または この アドレスを いれてね")},
      {FORM_MEMBER(F, LabelAddress), "", Text(16, 546, 700, 40, -32)},
      {FORM_MEMBER(F, RadioGroupAddress), "",
       At(16, 590, 900, 44,
          {{"Caption", std::string()}, {"Font", MakeFont(-16)}, {"Columns", 2}, {"TabOrder", 0}, {"Visible", 0}})},
      {FORM_MEMBER(F, LabelPupils), "", Text(470, 52, 420, 26, -20)},
      {FORM_MEMBER(F, ButtonHidePupils), "",
       At(984, 46, 180, 34, {{"Caption", std::string("一覧を かくす(&H)")}, {"Font", MakeFont(-16)}, {"TabOrder", 1}})},
      {FORM_MEMBER(F, TablePupils), "", At(470, 86, 694, 306, {{"Font", MakeFont(-16)}, {"TabOrder", 2}})},
      {FORM_MEMBER(F, ButtonFreeSeat), "",
       At(470, 398, 220, 40,
          {{"Caption", std::string("せきを あける(&S)")}, {"Font", MakeFont(-16)}, {"TabOrder", 3}})},
      {FORM_MEMBER(F, ButtonRoster), "",
       At(924, 398, 240, 40,
          {{"Caption", std::string("名簿を よみこむ(&M)…")}, {"Font", MakeFont(-16)}, {"TabOrder", 4}})},
      {FORM_MEMBER(F, LabelExercise), "", Text(470, 444, 694, 24, -18, "つぎの もんだいから：")},
      {FORM_MEMBER(F, RadioGroupExercise), "",
       At(470, 470, 694, 48,
          {{"Caption", std::string()},
           {"Font", MakeFont(-16)},
           {"Columns", 3},
           {"Items", ExerciseCaptions()},
           {"TabOrder", 5}})},
      {FORM_MEMBER(F, LabelNotKept), "",
       At(470, 524, 694, 40,
          {{"Caption", std::string()}, {"Font", MakeFont(-15, kProportionalGothic, false, clRed)}})},
      {FORM_MEMBER(F, ButtonEnd), "",
       At(1004, 590, 160, 44, {{"Caption", std::string("おわる(&E)")}, {"Font", MakeFont(-20)}, {"TabOrder", 6}})},
  };
  return components;
}

// Built anew on each call, since the handlers are bound to the one form given.
std::vector<TEventBinding> ClassEvents(TFormClass& form) {
  using F = TFormClass;
  const auto bind = [&form](void (F::*handler)(TObject*)) { return Bind(form, handler); };
  return {
      {"RadioGroupAddress", "OnClick", bind(&F::RadioGroupAddressClick)},
      {"ButtonHidePupils", "OnClick", bind(&F::ButtonHidePupilsClick)},
      {"TablePupils", "OnChoose", bind(&F::TablePupilsChoose)},
      {"ButtonFreeSeat", "OnClick", bind(&F::ButtonFreeSeatClick)},
      {"ButtonRoster", "OnClick", bind(&F::ButtonRosterClick)},
      {"RadioGroupExercise", "OnClick", bind(&F::RadioGroupExerciseClick)},
      {"ButtonEnd", "OnClick", bind(&F::ButtonEndClick)},
  };
}
