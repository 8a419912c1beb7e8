/*
 * Turns the canvas calls a surface receives into text and plain records, so that tests can compare
 * drawings without reading pixels. The drawing methods go through Add, which appends to Calls;
 * lines and texts are also kept in lists of their own, in drawing order.
 */
#include "RecordingSurface.h"

namespace {
std::string Args(std::initializer_list<int> values) {
  std::string result;
  for (int value : values) {
    if (!result.empty()) result += ", ";
    result += std::to_string(value);
  }
  return result;
}
}  // namespace

void RecordingSurface::Add(const TCanvas& canvas, std::string text) {
  // The brush is taken straight from the canvas, unlike the pen and the font, which come through
  // its scaling.
  Calls.push_back({std::move(text), canvas.SurfacePen(), canvas.Brush, canvas.SurfaceFont()});
}

void RecordingSurface::MoveTo(const TCanvas& canvas, TPoint to) {
  Add(canvas, "MoveTo(" + Args({to.X, to.Y}) + ")");
}

void RecordingSurface::LineTo(const TCanvas& canvas, TPoint from, TPoint to) {
  // The text names just the end point; the start and the pen's width are kept in DrawnLines.
  Add(canvas, "LineTo(" + Args({to.X, to.Y}) + ")");
  DrawnLines.push_back({from, to, canvas.SurfacePen().Width});
}

void RecordingSurface::Rectangle(const TCanvas& canvas, TRect r) {
  Add(canvas, "Rectangle(" + Args({r.Left, r.Top, r.Right, r.Bottom}) + ")");
}

void RecordingSurface::Ellipse(const TCanvas& canvas, TRect r) {
  Add(canvas, "Ellipse(" + Args({r.Left, r.Top, r.Right, r.Bottom}) + ")");
}

void RecordingSurface::DrawText(const TCanvas& canvas, const std::string& text, TRect r, unsigned format) {
  // Of the format flags the text shows DT_RIGHT alone; DrawnTexts keeps the whole value.
  Add(canvas, "DrawText(" + text + ", " + Args({r.Left, r.Top, r.Right, r.Bottom}) +
                  (format & DT_RIGHT ? ", DT_RIGHT" : "") + ")");
  DrawnTexts.push_back({text, r, format, canvas.SurfaceFont()});
}

std::vector<std::string> RecordingSurface::Texts() const {
  std::vector<std::string> texts;
  for (const Call& call : Calls) texts.push_back(call.Text);
  return texts;
}

std::vector<RecordingSurface::Call> RecordingSurface::Starting(const std::string& prefix) const {
  std::vector<Call> result;
  for (const Call& call : Calls)
    if (call.Text.rfind(prefix, 0) == 0) result.push_back(call);
  return result;
}
