#include "FullScreenView.h"
#include "UnitVennicort03.h"
#include "WorksheetLayout.h"

// The sheet alone on the classroom's screen, with its answers shown on demand.

void TFormVennicort02::MenuItemPresentClick(TObject*) {
  if (!FullScreen) {
    FullScreen = std::make_unique<TFullScreenView>(*this, kSheetWidth, kSheetHeight);
    FullScreen->OnKey = [this](int key) { PresentingKey(key); };
    FullScreen->OnClick = [this](int x, int y) { PresentingClick(x, y); };
    // A teacher at a touch board has no keys at hand.
    FullScreen->AddKeyButton("もどる", VK_ESCAPE);
    FullScreen->AddKeyButton("あたらしい温度", 'N');
    FullScreen->AddKeyButton("こたえ", VK_SPACE);
    FullScreen->ShowKeyHint("らんを クリック: その こたえ");
  }
  // F11 may reach the window's shortcut while the sheet is shown: it ends, as in the view.
  if (FullScreen->Showing()) return EndPresenting();
  FPanelOpenBeforePresenting = GroupBoxStart->Visible();
  GroupBoxStart->Hide();
  PanelButtons->Hide();
  FullScreen->Show();
}

void TFormVennicort02::EndPresenting() {
  HideAnswers();
  FullScreen->Close();
  PanelButtons->Show();
  GroupBoxStart->SetVisible(FPanelOpenBeforePresenting);
}

void TFormVennicort02::PresentingKey(int key) {
  if (key == VK_F11 || key == VK_ESCAPE) {
    EndPresenting();
  } else if (key == 'N') {
    Renew(this);
    HideAnswers();
  } else if (key == VK_SPACE) {
    bool anyHidden = false;
    for (int i = 1; i <= kGaugeCount; ++i) anyHidden = anyHidden || !FAnswerShown[i - 1];
    for (int i = 1; i <= kGaugeCount; ++i) ShowAnswer(i, anyHidden);
  }
  FullScreen->Refresh();
}

void TFormVennicort02::PresentingClick(int x, int y) {
  for (int i = 1; i <= kGaugeCount; ++i) {
    const TLabel& blank = *AnswerBlank(i);
    if (x >= blank.Left() && x < blank.Left() + blank.Width() && y >= blank.Top() &&
        y < blank.Top() + blank.Height())
      ShowAnswer(i, !FAnswerShown[i - 1]);
  }
  FullScreen->Refresh();
}

// The blank's caption is kept while its answer shows, and put back when it goes.
void TFormVennicort02::ShowAnswer(int index, bool show) {
  TLabel& blank = *AnswerBlank(index);
  if (show == FAnswerShown[index - 1]) return;
  if (show) {
    FBlankCaptions[index - 1] = blank.Caption();
    blank.SetCaption(SheetSettings().UnitText(utShown, Gauge(index)->Value()));
  } else {
    blank.SetCaption(FBlankCaptions[index - 1]);
  }
  FAnswerShown[index - 1] = show;
}

void TFormVennicort02::HideAnswers() {
  for (int i = 1; i <= kGaugeCount; ++i) ShowAnswer(i, false);
}
