#include "UnitDemo.h"

#include "FormDescription.h"
#include "ThermometerDescription.h"

namespace {

const TStoredProperties& DemoWindowProperties() {
  static const TStoredProperties properties{
      {"Width", TFormDemo::kContentWidth + TForm::kFrameWidth},
      {"Height", TFormDemo::kContentHeight + TForm::kFrameHeight},
      {"Caption", std::string("せつめいよう温度計")},
      {"Color", static_cast<int>(clWhite)},
      {"Font", MakeFont(-12)},
  };
  return properties;
}

const std::vector<TComponentDescription>& DemoComponents() {
  using F = TFormDemo;
  static const std::vector<TComponentDescription> components{
      {FORM_MEMBER(F, Thermometer1), "", SheetGauge(10, 10, TThermometer::kSheetHeight)},
      {FORM_MEMBER(F, LabelChange), "",
       At(176, 300, 230, 30, {{"Caption", std::string()}, {"Font", MakeFont(-28)}})},
      {FORM_MEMBER(F, LabelKeys), "",
       At(176, 612, 240, 14,
          {{"Caption", std::string("H: すうじ　Esc: おわる")},
           {"Font", MakeFont(-12, kProportionalGothic, false, clGray)}})},
  };
  return components;
}

}  // namespace

TFormDemo::TFormDemo(TComponent* AOwner, const TSheetSettings& settings, int start)
    : TForm(AOwner), FSettings(settings) {
  LoadFromDescription(DemoWindowProperties(), DemoComponents(), {});
  TThermometer& gauge = *Thermometer1;
  gauge.AssignLooks(settings.Looks);
  gauge.SetValue(settings.Scale().NearestLine(start));
  gauge.SetInteractive(true);
  gauge.SetMarkerColor(clGray);
  FView = std::make_unique<TFullScreenView>(*this, kContentWidth, kContentHeight);
  FView->OnKey = [this](int key) { DemoKey(key); };
  FView->OnClick = [this](int x, int y) { DemoPress(x, y); };
  FView->OnDrag = [this](int x, int y) { DemoDrag(x, y); };
}

void TFormDemo::Present() { FView->Show(); }

void TFormDemo::StartMove() { Thermometer1->SetMarker(Thermometer1->Value()); }

void TFormDemo::ShowChange() {
  LabelChange->SetCaption(FSettings.UnitText(utChange, Thermometer1->Value() - Thermometer1->Marker()));
  FView->Refresh();
}

void TFormDemo::DemoKey(int key) {
  if (key == VK_ESCAPE) {
    FView->Close();
    return;
  }
  if (key == 'H') {
    Thermometer1->SetShowNumbers(!Thermometer1->ShowNumbers());
    FView->Refresh();
    return;
  }
  if (key != VK_UP && key != VK_DOWN && key != VK_PRIOR && key != VK_NEXT) return;
  StartMove();
  Thermometer1->KeyDown(key);
  ShowChange();
}

void TFormDemo::DemoPress(int X, int Y) {
  StartMove();
  DemoDrag(X, Y);
}

void TFormDemo::DemoDrag(int X, int Y) {
  Thermometer1->MouseDown(X - Thermometer1->Left(), Y - Thermometer1->Top());
  ShowChange();
}
