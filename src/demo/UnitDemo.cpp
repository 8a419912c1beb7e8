#include "UnitDemo.h"

#include <cstdlib>

#include "FormDescription.h"
#include "UnitVennicort03.h"

namespace {

TFont Font(int height) {
  TFont font;
  font.Height = height;
  return font;
}

const TStoredProperties& DemoWindowProperties() {
  static const TStoredProperties properties{
      {"Width", TFormDemo::kContentWidth + TForm::kFrameWidth},
      {"Height", TFormDemo::kContentHeight + TForm::kFrameHeight},
      {"Caption", std::string("せつめいよう温度計")},
      {"Color", static_cast<int>(clWhite)},
      {"Font", Font(-12)},
  };
  return properties;
}

#define COMPONENT(Type, Name) &MakeMember<TFormDemo, Type, &TFormDemo::Name>, #Name

const std::vector<TComponentDescription>& DemoComponents() {
  static const std::vector<TComponentDescription> components{
      {COMPONENT(TThermometer, Thermometer1), "",
       At(10, 10, 150, 633, {{"BarWidth", 5}, {"FontSizeDegree", 16}, {"ValueMax", 100}})},
      {COMPONENT(TLabel, LabelChange), "",
       At(176, 300, 230, 30, {{"Caption", std::string()}, {"Font", Font(-28)}})},
      {COMPONENT(TLabel, LabelKeys), "",
       At(176, 612, 240, 14,
          {{"Caption", std::string("H: すうじ　Esc: おわる")},
           {"Font", TFont{kProportionalGothic, -12, false, clGray}}})},
  };
  return components;
}

}  // namespace

TFormDemo::TFormDemo(TComponent* AOwner, const TFormVennicort02& sheet) : TForm(AOwner) {
  LoadFromDescription(DemoWindowProperties(), DemoComponents(), {});
  TThermometer& gauge = *Thermometer1;
  gauge.AssignLooks(*sheet.Gauge(1));
  gauge.SetValue(gauge.NearestLine(sheet.Gauge(1)->Value()));
  gauge.SetInteractive(true);
  gauge.SetMarkerColor(clGray);
  const auto* unit = Settings::Unit.Item(sheet.RadioGroupUnit->ItemIndex());
  FUnit = unit ? unit->Value.Text : "度";
  FView = std::make_unique<TFullScreenView>(*this, kContentWidth, kContentHeight);
  FView->OnKey = [this](int key) { DemoKey(key); };
  FView->OnClick = [this](int x, int y) { DemoPress(x, y); };
  FView->OnDrag = [this](int x, int y) { DemoDrag(x, y); };
}

void TFormDemo::Present() { FView->Show(); }

void TFormDemo::StartMove() { Thermometer1->SetMarker(Thermometer1->Value()); }

void TFormDemo::ShowChange() {
  const int change = Thermometer1->Value() - Thermometer1->Marker();
  LabelChange->SetCaption(change == 0 ? std::string()
                                      : std::to_string(std::abs(change)) + FUnit +
                                            (change > 0 ? " 上がった" : " 下がった"));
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
