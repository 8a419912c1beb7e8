#include "UnitDemo.h"

#include <chrono>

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
      // Captioned with the view's keys once they are bound; 14 pixels tall on a netbook.
      {FORM_MEMBER(F, LabelKeys), "",
       At(176, 606, 240, 20, {{"Font", MakeFont(-16, kProportionalGothic, false, clGray)}})},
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
  // Green stands apart from every bar colour and from the black scale, and a thick line
  // shows from the back of a classroom.
  gauge.SetMarkerColor(RGB(0, 160, 0));
  gauge.SetMarkerThickness(4);
  Clock = [] {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  };
  FView = std::make_unique<TFullScreenView>(*this, kContentWidth, kContentHeight);
  FView->OnKey = [this](int key) { DemoKey(key); };
  FView->OnClick = [this](int x, int y) { DemoPress(x, y); };
  FView->OnDrag = [this](int x, int y) { DemoDrag(x, y); };
  FView->AddKeyButton("すうじ", 'H');
  FView->AddKeyButton("おわる", VK_ESCAPE);
  LabelKeys->SetCaption(FView->KeyHint("　"));
}

void TFormDemo::Present() { FView->Show(); }

void TFormDemo::StartMove(int before) { Thermometer1->SetMarker(before); }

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
  const int before = Thermometer1->Value();
  Thermometer1->KeyDown(key);
  // At the scale's end nothing moved, and the text says what the last move did.
  if (Thermometer1->Value() == before) return;
  const std::uint64_t now = Clock();
  if (!FLastKeyMove || now - *FLastKeyMove >= kKeyRunMilliseconds) StartMove(before);
  FLastKeyMove = now;
  ShowChange();
}

// A press starts a move that lasts while the pointer drags.
void TFormDemo::DemoPress(int X, int Y) {
  FLastKeyMove.reset();
  StartMove(Thermometer1->Value());
  DemoDrag(X, Y);
}

void TFormDemo::DemoDrag(int X, int Y) {
  Thermometer1->MouseDown(X - Thermometer1->Left(), Y - Thermometer1->Top());
  ShowChange();
}
