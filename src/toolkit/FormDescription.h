#pragma once

#include "Form.h"

// Helpers for writing a window's description as data.

// Creates a component of type T owned by the window and keeps it in the window's member.
template <class TWindow, class T, T* TWindow::*Member>
TComponent* MakeMember(TForm& form) {
  auto& window = static_cast<TWindow&>(form);
  window.*Member = new T(&window);
  return window.*Member;
}

// Bounds first, as a designer writes them, then the other stored properties.
inline TStoredProperties At(int left, int top, int width, int height, TStoredProperties rest = {}) {
  TStoredProperties properties{{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
  properties.insert(properties.end(), rest.begin(), rest.end());
  return properties;
}
