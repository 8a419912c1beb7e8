#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DayGraph.h"
#include "Round.h"
#include "Thermometer.h"

// Rows or columns of a picture, first to last (the last left out), that a press in them
// gives to one place.
struct TBand {
  int From = 0;
  int To = 0;
  int Place = 0;
  bool operator==(const TBand&) const = default;
};

// Where a page may draw the pupil's column on an empty tube: at the heights that the
// gauge itself would set, each found as the gauge finds it from a press or a key.
struct TColumnPlaces {
  // The liquid's left and right edges and its foot (the edges left out), its colour.
  int Left = 0;
  int Right = 0;
  int Foot = 0;
  TColor Color = clRed;
  // The temperatures that the column can show, lowest first, and the row of each one's top.
  std::vector<int> Values;
  std::vector<int> Tops;
  // The rows of a press, to the place it sets.
  std::vector<TBand> Rows;
  // The place that the first key sets, and from each place, where each key goes.
  int First = 0;
  std::vector<int> Up, Down, PageUp, PageDown;
};

// Where a page may put the pupil's points on the day's graph.
struct TGraphPlaces {
  // Each hour's x, and each temperature's y (Low first) in the picture's pixels.
  std::array<int, kGaugeCount> HourX{};
  std::vector<int> ValueY;
  int Low = 0;
  int High = 0;
  // The columns of a press, to its hour; the rows, to its temperature's place.
  std::vector<TBand> Columns;
  std::vector<TBand> Rows;
  // Where Up or Down puts an hour's first point when the hour before has none.
  int Start = 0;
  // The dot and the line between neighbours, in pixels.
  int DotRadius = 0;
  int LineWidth = 0;
};

// How an hour of the graph stands once marked.
struct TGraphMark {
  TQuestionState State = qsOpen;
  int Right = 0;
};

// The practice round's thermometers and graph as pictures for the pupils' pages, drawn by
// the same controls and paint code as the practice window. Each picture is named by its
// content, so that a page fetches it once; pictures are kept a while: a class asks for
// the same ones again and again.
class TClassPictures {
 public:
  // Pictures kept: a class of forty drawing rounds of six.
  static constexpr std::size_t kKept = 600;
  explicit TClassPictures(std::size_t kept = kKept);

  // A practice gauge with these looks: the column up to `column` or an empty tube, and
  // the marker at `marker`; the name of its SVG.
  const std::string& Gauge(const TThermometerLooks& looks, std::optional<int> column, std::optional<int> marker);
  TColumnPlaces ColumnPlaces(const TThermometerLooks& looks);
  int GaugeWidth() const { return FGauge.Width(); }
  int GaugeHeight() const { return FGauge.Height(); }

  // The day's graph with the points given and their marks; the name of its SVG.
  const std::string& Graph(const TDayGraphRange& range, const std::string& unit, const TDayPoints& points,
                           const std::array<TGraphMark, kGaugeCount>& marks);
  TGraphPlaces GraphPlaces(const TDayGraphRange& range);
  int GraphWidth() const { return FGraph.Width(); }
  int GraphHeight() const { return FGraph.Height(); }

  // The SVG of a picture named by Gauge or Graph and kept still; none for any other name.
  const std::string* Picture(const std::string& name) const;

 private:
  const std::string& Kept(const std::string& key, const std::function<std::string()>& draw);

  TThermometer FGauge;
  TDayGraph FGraph;
  // Each drawing's picture, by what it was drawn from, and each picture by its name with
  // the drawings that give it.
  std::map<std::string, std::string> FKept;
  std::deque<std::string> FKeptOrder;
  const std::size_t FBound;
  struct TNamed {
    std::string Svg;
    int Drawings = 0;
  };
  std::map<std::string, TNamed, std::less<>> FNamed;
};
