#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Control.h"
#include "PropertyValue.h"

class QPainter;
class QSize;
class TForm;
class TPopupMenu;
class TPrinter;

using TStoredProperties = std::vector<std::pair<std::string, TPropertyValue>>;

// One component of a form description, in creation order.
struct TComponentDescription {
  TComponent* (*Create)(TForm& form);
  std::string Name;
  std::string Parent;  // name of the parent control; empty for the window itself
  TStoredProperties Properties;
};

// A handler bound to an event of a control (an empty name: the window itself).
struct TEventBinding {
  std::string Control;
  std::string Event;
  TNotifyEvent Handler;
};

enum TBorderStyle : unsigned char { bsNone, bsSingle, bsSizeable };
enum TPrintScale : unsigned char { poNone, poProportional, poPrintToFit };

// A top-level window. Its client area scrolls when the window is smaller than its content.
class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  QWidget* ClientWidget() const override;
  // The visible client area: the window's inside less the scroll bars it shows.
  int ClientWidth() const;
  int ClientHeight() const;

  // BorderStyle and Scaled are stored as the layout and the start-up set them, for the
  // code that reads them; every window here is sizeable and scales by the screen alone.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style) { FBorderStyle = style; }
  TPrintScale PrintScale() const { return FPrintScale; }
  void SetPrintScale(TPrintScale scale) { FPrintScale = scale; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool scaled) { FScaled = scaled; }
  // Shown on a context request (right button, menu key) on the free surface, or on a
  // control that has no menu of its own.
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDblClick;
  // Runs when the window is closed (Close, the frame, Alt+F4), before it goes.
  TNotifyEvent OnClose;

  TComponent* FindComponent(const std::string& name) const;
  // Closes the window as its frame's close button does: hidden, and when no other window
  // is left shown, the program's event loop ends.
  void Close();
  // Shows the window above the others, active, also when it was minimised.
  void BringToFront();
  // From now on the client area's content, width by height from its top-left corner, is
  // shown whole at the scale that fits the window, proportions kept and centred, instead
  // of scrolling; the controls stay live.
  void SetScaleToFit(int width, int height);
  // The scale and the place of the content in the client area: 1 and the corner unless
  // the window scales its content to fit.
  double ContentScale() const;
  TPoint ContentOrigin() const;
  // The part of the screen that windows may take, on the screen the window is on.
  TRect WorkArea() const;
  // Makes the window no larger than the work area and moves it inside.
  void KeepInWorkArea();
  void SetFullScreen(bool fullScreen);
  // Shows the window with its frame, as large as the work area.
  void ShowMaximized();
  bool FullScreen() const;
  TNotifyEvent* FindEvent(const std::string& name) override;

  // Paints the client area as the screen shows it, in client coordinates: the window's
  // colour, then every visible control, each through its own painting where it has one.
  void PaintClientArea(QPainter& painter) const;
  // Paints the content from its top-left corner, width by height, however the window is
  // sized or scrolled.
  void PaintContent(QPainter& painter, int width, int height) const;
  // Prints the client area on one page of the application's printer, scaled by
  // PrintScale. Throws EPrinter when it cannot print.
  void Print();
  // The same on another printer, such as a PDF file.
  void PrintTo(TPrinter& printer);

  // Runs the handler when the keys (such as "F11") are pressed in the window.
  void AddShortcut(const std::string& keys, TNotifyEvent handler);

  // Shows a short message at the foot of the window, over the sheet but never on paper;
  // it needs no click and goes away by itself after NoticeMilliseconds.
  void ShowNotice(const std::string& text);
  static inline int NoticeMilliseconds = 5000;
  // For a window that scales its content to fit: the notice stands on this line of the
  // content instead, above the controls at its foot that it would hide.
  void SetNoticeFoot(int contentTop) { FNoticeFoot = contentTop; }

  // Frame of a sizeable window on the platform the layout was made for.
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 27;

 protected:
  // Builds the components in creation order, applies their stored properties through
  // their setters, chains the tab order, binds the events, then runs OnCreate.
  void LoadFromDescription(const TStoredProperties& formProperties,
                           const std::vector<TComponentDescription>& components,
                           const std::vector<TEventBinding>& events);
  void UpdateWidgetGeometry() override;
  void CaptionChanged() override;
  void ColorChanged() override;
  void ChildLayoutChanged() override;
  void VisibleChanged() override;

 private:
  void ApplyProperties(TComponent& component, const TStoredProperties& properties);
  QSize ClientSize() const;

  QWidget* FSurface = nullptr;
  QWidget* FFitView = nullptr;
  TBorderStyle FBorderStyle = bsSizeable;
  TPrintScale FPrintScale = poProportional;
  bool FScaled = true;
  TPopupMenu* FPopupMenu = nullptr;
  int FNoticeFoot = -1;
};
