/*
 * Builds a new QMenu from the items at each Popup, so changed captions, states and marks show at
 * the next opening.
 */
#include "PopupMenu.h"

#include <QMenu>

#include "Events.h"
#include "QtConvert.h"

TMenuItem* TPopupMenu::Add(const std::string& caption, TNotifyEvent onClick) {
  auto* item = new TMenuItem(this);
  item->SetCaption(caption);
  item->OnClick = std::move(onClick);
  FItems.push_back(item);
  return item;
}

void TPopupMenu::Popup(int x, int y) {
  QMenu menu;
  // Rows tall enough for a finger: on a touch screen a long press opens the menu.
  menu.setStyleSheet("QMenu { font-size: 18px; } QMenu::item { padding: 8px 32px 8px 24px; }");
  for (const TMenuItem* item : FItems) {
    QAction* action = menu.addAction(ToQString(item->Caption()));
    action->setEnabled(item->Enabled());
    action->setCheckable(item->Checkable());
    action->setChecked(item->Checked());
  }
  // Actions stand in the order of FItems, so the third action is FItems[2]. A menu dismissed
  // without a choice yields null, whose index is -1.
  const qsizetype chosen = menu.actions().indexOf(menu.exec(QPoint(x, y)));
  if (chosen < 0) return;
  TMenuItem* item = FItems[static_cast<std::size_t>(chosen)];
  FireEvent(item->OnClick, item);
}
