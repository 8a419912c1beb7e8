/*
 * Puts one day on the screen as a sheet of paper with live thermometers standing on it. FContent
 * holds what is shown now: a key or a click changes a copy of it, hands the copy to Show, which
 * spreads it over gauges and paper, and then refreshes the full-screen view. Both sizes and places
 * come from one scale, so a click is looked up in the same cells that the paper was laid out with.
 */
#include "UnitDay.h"

#include <algorithm>

namespace {

const TDaySheetPlace kOnScreen{{0, 0}, TFormDay::kScale};
// As wide as the sheet, or as its graph where the screen's lettering needs more room.
const int kContentWidth =
    static_cast<int>(std::max(kDaySheetWidth, DayGraphBox(TDayPaper::kGraphLettering).Right) * TFormDay::kScale);
const int kContentHeight = static_cast<int>(kDaySheetHeight * TFormDay::kScale);

}  // namespace

std::optional<TDay> TFormDay::Draw(const TSheetSettings& settings) {
  return DrawDayOfWeather(RandomClock(), std::nullopt, settings.Rule, settings.Scale());
}

TFormDay::TFormDay(TComponent* AOwner, const TSheetSettings& settings, const TDay& day)
    : TForm(AOwner), FSettings(settings) {
  SetCaption("1日の 気温の 変わり方");
  SetColor(clWhite);
  SetBounds(0, 0, kContentWidth, kContentHeight);
  Paper = new TDayPaper(this);
  Paper->SetParent(this);
  Paper->SetBounds(0, 0, kContentWidth, kContentHeight);
  for (int i = 0; i < kGaugeCount; ++i) {
    auto* gauge = new TThermometer(this);
    gauge->SetParent(this);
    const TDaySheetPlace where = DayGaugePlace(kOnScreen, i);
    gauge->SetBounds(where.Origin.X, where.Origin.Y, TThermometer::kWidth, TThermometer::kSheetHeight);
    Gauges[static_cast<std::size_t>(i)] = gauge;
  }
  Show({day, std::string(), 0, false, {}});
  FView = std::make_unique<TFullScreenView>(*this, kContentWidth, kContentHeight);
  FView->OnKey = [this](int key) { DayKey(key); };
  FView->OnClick = [this](int x, int y) { DayClick(x, y); };
  FView->AddKeyButton("もどる", VK_ESCAPE);
  FView->AddKeyButton("あたらしい日", 'N');
  FView->AddKeyButton("こたえ", VK_SPACE);
  FView->ShowKeyHint("らんを クリック: その 気温");
}

void TFormDay::Present() { FView->Show(); }

// Leaves the refresh to its callers, since the constructor calls it before FView exists.
void TFormDay::Show(const TDaySheetContent& content) {
  FContent = content;
  // The looks are made from the day itself, so a new day needs them set again, not only its
  // values.
  for (TThermometer* gauge : Gauges) gauge->AssignLooks(DayGaugeLooks(FSettings.Looks, content.Day));
  for (int i = 0; i < kGaugeCount; ++i)
    Gauges[static_cast<std::size_t>(i)]->SetValue(content.Day.Values[static_cast<std::size_t>(i)]);
  Paper->SetContent(content, kOnScreen, FSettings.Unit.Text);
}

void TFormDay::DayKey(int key) {
  TDaySheetContent content = FContent;
  if (key == VK_ESCAPE || key == VK_F11) {
    FView->Close();
    return;
  }
  if (key == 'N') {
    // When no day can be drawn, the copy stays as it was and the present day is shown again.
    if (const auto day = Draw(FSettings)) content = {*day, std::string(), 0, false, {}};
  } else if (key == VK_SPACE) {
    // Again: all hidden.
    const bool all = content.Answers;
    content.Answers = !all;
    // Cleared both ways, so that the Space which hides the answers leaves no single hour showing.
    content.ShownHours.fill(false);
  } else {
    return;
  }
  Show(content);
  FView->Refresh();
}

void TFormDay::DayClick(int X, int Y) {
  TDaySheetContent content = FContent;
  for (int i = 0; i < kGaugeCount; ++i) {
    const TRect cell = DayTableCell(kOnScreen, i);
    // Left and top edges belong to the cell, right and bottom do not, so cells that touch never
    // share a click.
    if (X < cell.Left || X >= cell.Right || Y < cell.Top || Y >= cell.Bottom) continue;
    auto& shown = content.ShownHours[static_cast<std::size_t>(i)];
    shown = !shown;
    Show(content);
    FView->Refresh();
  }
}
