#pragma once

#include <exception>
#include <functional>
#include <string>

#include "Types.h"

class TForm;

// Runs an event handler for the toolkit. An exception that escapes the outermost
// handler is reported (a standard error box) and the event loop goes on; inside a
// nested handler it propagates to its caller, as in the component library.
void FireEvent(const TNotifyEvent& event, TObject* sender);

// The application object: start-up, the main window, the event loop and error reports.
class TApplication {
public:
  // Creates a form; the first form created becomes the main window.
  template <class Form>
  Form* CreateForm() {
    auto* form = new Form(nullptr);
    if (!FMainForm) FMainForm = form;
    return form;
  }
  // Shows the main window and runs the event loop until it is closed; returns the exit code.
  int Run();

  // Shows the standard error box for an exception that escaped a handler.
  void HandleException(const std::exception& error);
  void HandleException(const std::string& message);
  // Replaces the error box (tests); an empty function restores the box.
  std::function<void(const std::string& message)> OnException;

  // Destroys the main form (it owns every control) and the printer; call before the Qt
  // application object ends.
  void Terminate();

private:
  TForm* FMainForm = nullptr;
};

TApplication& Application();
