#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;
class TPrinter;

// The application object: the forms it creates, the application's printer, the event
// loop and the standard error box. Made once, after the Qt application object, and
// ended before it: it then destroys its forms (each owns its controls) and after them
// the printer, which a form may still use while it goes.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates a form that the application owns; the first one is the main window.
  template <class Form>
  Form* CreateForm() {
    auto* form = new Form(nullptr);
    Adopt(form);
    return form;
  }
  // Shows the main window and runs the event loop until the last window is closed;
  // returns the exit code.
  int Run();
  // Runs the event loop without showing a window, until SIGINT or SIGTERM arrives (a
  // service run from a shell or by the system); returns 0.
  int RunUntilTerminated();
  // Makes another window the main one, such as one that a created form opened.
  void SetMainForm(TForm* form) { FMainForm = form; }

  // Shows the standard error box for an exception that escaped a handler.
  void HandleException(const std::string& message);
  // Replaces the error box (tests); an empty function restores the box.
  std::function<void(const std::string& message)> OnException;

  // Makes the layout's own face the default one, for a run that shows nothing on a screen
  // (printing alone): a Qt field lays its text out in the default face once as it is made,
  // and Qt's own default face would be looked up and loaded for that alone.
  void UseLayoutFaceAsDefault();

  // The application's printer, created on first use.
  TPrinter& Printer();
  // Forgets it; the next use starts from the system's default printer again.
  void ReleasePrinter();

 private:
  void Adopt(TForm* form);

  std::vector<std::unique_ptr<TForm>> FForms;
  TForm* FMainForm = nullptr;
  std::unique_ptr<TPrinter> FPrinter;
};

// The application object of the running program.
TApplication& Application();
