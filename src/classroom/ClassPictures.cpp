/*
 * Draws gauges and day graphs as SVG, and works out which value or hour each pixel and key of them
 * leads to. Both kinds of drawing go through one store: a key that spells out the inputs leads to
 * a content name, and the name leads to the SVG. One gauge control and one graph control serve
 * every call, so each call first sets on them what it needs. A name can be looked up until newer
 * drawings have pushed out the last key that gives it.
 */
#include "ClassPictures.h"

#include <algorithm>
#include <functional>

#include "PracticeLooks.h"
#include "SvgPicture.h"
#include "ThermometerDescription.h"

namespace {

// The bands of a run of pixels, each to the place that `placeAt` finds for it.
std::vector<TBand> Bands(int length, const std::function<int(int)>& placeAt) {
  // Neighbouring pixels with the same place grow one band, so the bands cover 0 to length without
  // gaps: places 4, 4, 3 give {0, 2, 4} and {2, 3, 3}. A length of 0 gives none.
  std::vector<TBand> bands;
  for (int at = 0; at < length; ++at) {
    const int place = placeAt(at);
    if (!bands.empty() && bands.back().Place == place) bands.back().To = at + 1;
    else bands.push_back({at, at + 1, place});
  }
  return bands;
}

std::string LooksKey(const TThermometerLooks& looks) {
  return std::to_string(looks.ValueMin) + "," + std::to_string(looks.ValueMax) + "," +
         std::to_string(looks.TypeCharacterDegree) + std::to_string(looks.TypeScaleInterval) +
         std::to_string(looks.TypeUnitKind) + "," + std::to_string(looks.BarColor) + "," +
         std::to_string(looks.BoardColor);
}

// A missing value reads "-" alone, which no number does: minus five is "-5". So an empty tube and
// a column at any value have different keys.
std::string Optional(std::optional<int> value) { return value ? std::to_string(*value) : std::string("-"); }

}  // namespace

// The bound is at least 1, since with 0 the first call of Kept would take the front of an empty
// queue.
TClassPictures::TClassPictures(std::size_t kept) : FGauge(nullptr), FGraph(nullptr), FBound(std::max<std::size_t>(1, kept)) {
  for (const auto& [name, value] : SheetGauge(0, 0, kPracticeGaugeHeight)) FGauge.SetStoredProperty(name, value);
  FGauge.SetMarkerThickness(kPracticeMarkerThickness);
  FGraph.SetBounds(0, 0, kPracticeGraphWidth, kPracticeGraphHeight);
  FGraph.SetShadesChosenHour(false);
}

// Keys leave in the order they were first drawn; a hit does not renew its place. The name returned
// is a reference into FKept, good until its key is pushed out, which only a later miss can do.
const std::string& TClassPictures::Kept(const std::string& key, const std::function<std::string()>& draw) {
  if (const auto found = FKept.find(key); found != FKept.end()) return found->second;
  if (FKeptOrder.size() >= FBound) {
    const auto oldest = FKept.find(FKeptOrder.front());
    const auto named = FNamed.find(oldest->second);
    // Different keys may draw the same SVG and share one entry. With two such keys Drawings is 2;
    // when the older goes it falls to 1 and the picture can still be fetched under its name.
    if (--named->second.Drawings == 0) FNamed.erase(named);
    FKept.erase(oldest);
    FKeptOrder.pop_front();
  }
  std::string svg = draw();
  std::string name = ContentName(svg);
  TNamed& named = FNamed[name];
  if (named.Drawings++ == 0) named.Svg = std::move(svg);
  FKeptOrder.push_back(key);
  return FKept.emplace(key, std::move(name)).first->second;
}

const std::string* TClassPictures::Picture(const std::string& name) const {
  const auto found = FNamed.find(name);
  return found == FNamed.end() ? nullptr : &found->second.Svg;
}

const std::string& TClassPictures::Gauge(const TThermometerLooks& looks, std::optional<int> column,
                                         std::optional<int> marker) {
  // The key must hold everything the drawing sets below: an input left out of it would bring back
  // a picture drawn for another value. The first word keeps gauges apart from graphs in the shared
  // map.
  return Kept("gauge " + LooksKey(looks) + " " + Optional(column) + " " + Optional(marker), [&] {
    FGauge.AssignLooks(looks);
    FGauge.SetShowColumn(column.has_value());
    if (column) FGauge.SetValue(*column);
    // The marker is cleared expressly, as the gauge may still hold the one from the drawing
    // before.
    if (marker) FGauge.SetMarker(*marker);
    else FGauge.ClearMarker();
    return PaintToSvg(FGauge);
  });
}

TColumnPlaces TClassPictures::ColumnPlaces(const TThermometerLooks& looks) {
  FGauge.AssignLooks(looks);
  TColumnPlaces places;
  const TRect column = FGauge.ColumnRect(0);
  places.Left = column.Left;
  places.Right = column.Right;
  places.Foot = column.Bottom;
  places.Color = looks.BarColor;
  for (int value = FGauge.ValueMin(); value <= FGauge.ValueMax(); ++value) {
    const int line = FGauge.NearestLine(value);
    // Values that share a nearest line give it once, so Values rises strictly, as the binary
    // searches below need.
    if (places.Values.empty() || places.Values.back() < line) places.Values.push_back(line);
  }
  // A place is an index into Values. A line above the last would give Values.size(), one past the
  // end, so steps beyond the scale rely on NearestLine to bring them back.
  const auto placeOf = [&](int value) {
    const int line = FGauge.NearestLine(value);
    return static_cast<int>(std::lower_bound(places.Values.begin(), places.Values.end(), line) - places.Values.begin());
  };
  for (int value : places.Values) places.Tops.push_back(FGauge.ValueToY(value));
  places.Rows = Bands(FGauge.Height(), [&](int y) {
    const int line = FGauge.NearestLine(FGauge.YToValue(y));
    return static_cast<int>(std::lower_bound(places.Values.begin(), places.Values.end(), line) - places.Values.begin());
  });
  // As the gauge takes its keys: the first one shows the column at the foot of the scale.
  places.First = placeOf(FGauge.ValueMin());
  const int line = looks.Scale().LineInterval;
  // These tables run parallel to Values. With lines at 0, 2, 4 and so on, place 3 is 6 degrees: Up
  // leads to 8 at place 4, PageUp to 16 at place 8.
  for (int value : places.Values) {
    places.Up.push_back(placeOf(value + line));
    places.Down.push_back(placeOf(value - line));
    places.PageUp.push_back(placeOf(value + 10));
    places.PageDown.push_back(placeOf(value - 10));
  }
  return places;
}

const std::string& TClassPictures::Graph(const TDayGraphRange& range, const std::string& unit,
                                         const TDayPoints& points, const std::array<TGraphMark, kGaugeCount>& marks) {
  std::string key = "graph " + std::to_string(range.Low) + "," + std::to_string(range.High) + "," +
                    std::to_string(range.Broken) + " " + unit;
  for (int hour = 0; hour < kGaugeCount; ++hour) {
    const auto at = static_cast<std::size_t>(hour);
    key += " " + Optional(points[at]) + ":" + std::to_string(marks[at].State) + ":" + std::to_string(marks[at].Right);
  }
  return Kept(key, [&] {
    FGraph.SetRange(range);
    FGraph.SetUnit(unit);
    // Every hour is set, given or not, because the graph still holds the points and marks of the
    // drawing before.
    for (int hour = 0; hour < kGaugeCount; ++hour) {
      const auto at = static_cast<std::size_t>(hour);
      FGraph.SetPoint(hour, points[at]);
      FGraph.ShowMark(hour, marks[at].State, marks[at].Right);
    }
    return PaintToSvg(FGraph);
  });
}

// This leaves its range on the shared graph, which does Graph no harm, as it sets its own before
// it paints.
TGraphPlaces TClassPictures::GraphPlaces(const TDayGraphRange& range) {
  FGraph.SetRange(range);
  const TDaySheetPlace place = FGraph.Place();
  TGraphPlaces places;
  places.Low = range.Low;
  places.High = range.High;
  for (int hour = 0; hour < kGaugeCount; ++hour)
    places.HourX[static_cast<std::size_t>(hour)] = DayGraphPoint(place, range, hour, range.Low).X;
  for (int value = range.Low; value <= range.High; ++value)
    places.ValueY.push_back(DayGraphPoint(place, range, 0, value).Y);
  // Columns are probed along the middle row and rows along the middle column, which holds only
  // while a spot's hour depends on x alone and its value on y alone.
  const int middleY = FGraph.Height() / 2, middleX = FGraph.Width() / 2;
  places.Columns = Bands(FGraph.Width(), [&](int x) { return DayGraphSpotAt(place, range, {x, middleY}).Hour; });
  // Taking off Low turns a value into its index in ValueY: with Low at 10, a press at 13 gives
  // place 3.
  places.Rows = Bands(FGraph.Height(), [&](int y) { return DayGraphSpotAt(place, range, {middleX, y}).Value - range.Low; });
  places.Start = TDayGraph::HalfWayUp(range);
  places.DotRadius = place.Length(kDayGraphDotRadius);
  // A line scaled down to nothing is still drawn one pixel wide.
  places.LineWidth = std::max(1, place.Length(kDayGraphLineWidth));
  return places;
}
