#pragma once

#include <string>

#include "Font.h"
#include "Form.h"

// Helpers for writing a window's description as data.

namespace FormDescriptionDetail {
template <class TWindow, class T>
TWindow WindowOf(T* TWindow::*);
template <class TWindow, class T>
T ControlOf(T* TWindow::*);
}  // namespace FormDescriptionDetail

// Creates the component that the window keeps in `Member`, of the member's type, owned by
// the window.
template <auto Member>
TComponent* MakeMember(TForm& form) {
  using TWindow = decltype(FormDescriptionDetail::WindowOf(Member));
  using T = decltype(FormDescriptionDetail::ControlOf(Member));
  auto& window = static_cast<TWindow&>(form);
  window.*Member = new T(&window);
  return window.*Member;
}

// The creator and the name of the component kept in the window's member `Name`. A macro
// only because C++ cannot give a member's name as text.
#define FORM_MEMBER(TWindow, Name) &MakeMember<&TWindow::Name>, #Name

// Bounds first, as a designer writes them, then the other stored properties.
inline TStoredProperties At(int left, int top, int width, int height, TStoredProperties rest = {}) {
  TStoredProperties properties{{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
  properties.insert(properties.end(), rest.begin(), rest.end());
  return properties;
}

// A font of the layout: a height in pixels (negative, as stored), in a face of the layout.
inline TFont MakeFont(int height, const std::string& face = kProportionalGothic, bool underline = false,
                      TColor color = clWindowText) {
  return TFont{face, height, underline, color};
}

// A handler of the window bound to it, for the window's event table.
template <class TWindow>
TNotifyEvent Bind(TWindow& window, void (TWindow::*handler)(TObject*)) {
  return [&window, handler](TObject* sender) { (window.*handler)(sender); };
}
