/*
 * Checks how an exception from a click handler reaches the application, how nested resizes come to
 * an end, how a child takes its parent's colour, and how a window is fitted to the work area. The
 * error tests put their own OnException into the application to collect the messages; the others
 * work on a form of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Application.h"
#include "Button.h"
#include "Form.h"
#include "PaintedControl.h"

namespace {

class ErrorBoxCapture : public ::testing::Test {
 protected:
  ErrorBoxCapture() {
    Application().OnException = [this](const std::string& message) { Messages.push_back(message); };
  }
  // The handler holds this fixture's address, so it has to go before the fixture does.
  ~ErrorBoxCapture() override { Application().OnException = nullptr; }
  std::vector<std::string> Messages;
};

TEST_F(ErrorBoxCapture, AnExceptionEscapingAHandlerIsReportedOnce) {
  TButton button(nullptr);
  button.OnClick = [](TObject*) { throw std::runtime_error("プリンタがありません"); };
  // Two clicks, two messages: the button still works after a throw, and neither exception is
  // reported twice.
  button.Click();
  button.Click();
  EXPECT_EQ(Messages, (std::vector<std::string>{"プリンタがありません", "プリンタがありません"}));
}

TEST_F(ErrorBoxCapture, ANestedHandlersExceptionEndsTheOuterHandlerToo) {
  TButton inner(nullptr), outer(nullptr);
  bool outerFinished = false;
  inner.OnClick = [](TObject*) { throw std::runtime_error("inner"); };
  outer.OnClick = [&](TObject*) {
    // The exception leaves the inner Click and ends the outer handler, so outerFinished stays
    // false; one message is expected, not one for each level.
    inner.Click();
    outerFinished = true;
  };
  outer.Click();
  EXPECT_FALSE(outerFinished);
  EXPECT_EQ(Messages, std::vector<std::string>{"inner"});
}

// A control whose Resize never settles: every resize sets another width.
class RestlessControl : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  int Resizes = 0;

 protected:
  void Paint() override {}
  void Resize() override {
    ++Resizes;
    // The width goes between 10 and 20, so each call asks for a real change and can bring on the
    // next resize.
    SetWidth(Width() == 10 ? 20 : 10);
  }
};

TEST(ControlResize, NestedResizesAreBounded) {
  TForm window(nullptr);
  auto* control = new RestlessControl(&window);
  control->SetParent(&window);
  control->SetBounds(0, 0, 10, 10);
  EXPECT_GT(control->Resizes, 1);
  EXPECT_LE(control->Resizes, 8);
}

TEST(ControlColour, ParentColourFollowsTheParentUntilSetOwn) {
  TForm window(nullptr);
  window.SetColor(clBtnFace);
  auto* child = new RestlessControl(&window);
  child->SetParent(&window);
  EXPECT_EQ(child->Color(), clBtnFace);
  window.SetColor(clWhite);
  EXPECT_EQ(child->Color(), clWhite);
  child->SetColor(clRed);
  window.SetColor(clBlue);
  EXPECT_EQ(child->Color(), clRed);
  EXPECT_FALSE(child->ParentColor());
}

}  // namespace

namespace {

// A window laid out for a larger screen opens within this one.
TEST(Window, ALargerWindowIsKeptInTheWorkArea) {
  TForm window(nullptr);
  const TRect area = window.WorkArea();
  // Starts 50 pixels left of the area and 10 below its top, wider and taller than it; a window cut
  // to the area's full size fits only at its corner.
  window.SetBounds(area.Left - 50, area.Top + 10, area.Right - area.Left + 300, area.Bottom - area.Top + 200);
  window.KeepInWorkArea();
  EXPECT_EQ(window.Width(), area.Right - area.Left);
  EXPECT_EQ(window.Height(), area.Bottom - area.Top);
  EXPECT_EQ(window.Left(), area.Left);
  EXPECT_EQ(window.Top(), area.Top);
}

// The class's window opens maximized for the classroom's screen, also on a netbook's
// screen smaller than its layout: keeping it in the work area then leaves it so.
TEST(Window, AMaximizedWindowIsLeftMaximized) {
  TForm window(nullptr);
  const TRect area = window.WorkArea();
  window.SetBounds(area.Left, area.Top, area.Right - area.Left + 300, area.Bottom - area.Top + 200);
  window.ShowMaximized();
  window.KeepInWorkArea();
  // A later Show must not bring back the normal size either.
  window.Show();
  EXPECT_TRUE(window.Widget()->isMaximized());
}

}  // namespace
