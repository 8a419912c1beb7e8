#include "ProgressDialog.h"
#include "UnitVennicort03.h"

// The window's context menu: a class set, and the sheet on screen as a PDF file.

void TFormVennicort02::CreateContextMenu() {
  PopupMenuSheet = new TPopupMenu(this);
  PopupMenuSheet->SetName("PopupMenuSheet");
  MenuItemClassSet = PopupMenuSheet->Add("クラス分を印刷(&K)…", [this](TObject* sender) { MenuItemClassSetClick(sender); });
  MenuItemSavePdf = PopupMenuSheet->Add("PDFに保存(&D)…", [this](TObject* sender) { MenuItemSavePdfClick(sender); });
  ClassSetDialog1 = new TClassSetDialog(this);
  ClassSetDialog1->SetName("ClassSetDialog1");
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetName("SaveDialog1");
  SetPopupMenu(PopupMenuSheet);
}

void TFormVennicort02::MenuItemClassSetClick(TObject*) {
  if (!ClassSetDialog1->Execute()) return;
  TClassSet classSet;
  classSet.Sheets = ClassSetDialog1->Sheets();
  classSet.AnswerKey = ClassSetDialog1->AnswerKey();
  if (ClassSetDialog1->ToFile()) {
    SaveDialog1->SetTitle("クラス分をPDFに保存");
    SaveDialog1->SetFileName("何度でしょう_クラス分.pdf");
    if (!SaveDialog1->Execute()) return;
    classSet.PdfFile = SaveDialog1->FileName();
  }
  TProgressDialog progress("クラス分を印刷", "印刷しています…");
  classSet.OnProgress = [&progress](int done, int total) { return progress.SetPosition(done, total); };
  PrintClassSet(classSet);
}

void TFormVennicort02::MenuItemSavePdfClick(TObject*) {
  SaveDialog1->SetTitle("PDFに保存");
  SaveDialog1->SetFileName("何度でしょう.pdf");
  if (SaveDialog1->Execute()) SaveSheetAsPdf(SaveDialog1->FileName());
}
