#pragma once

#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "Control.h"
#include "Label.h"
#include "RecordingSurface.h"

// A label's ink where it stands in its parent, painted at a scale of the layout (1: as
// laid out), with the installed faces' own metrics.
QRectF LabelInk(const TLabel& label, double scale = 1);

// Every visible label with text among `controls` lies wholly inside `area` and clear of
// every other visible control among them (a label by its ink, any other control by its
// bounds) unless `excused` allows the pair. `state` names the case in the failures.
void ExpectTextsFit(const std::vector<TControl*>& controls, const QRectF& area, const std::string& state,
                    double scale = 1,
                    const std::function<bool(const TLabel& label, const TControl& other)>& excused = {});

// Every text that `picked` chooses among those a recording drew stands at least `pixels`
// tall once shown at `scale`, whole inside its rectangle and inside `area`, and clear of
// every line drawn (a slanted one by the box round it) and of every other text drawn.
// `state` names the case in the failures.
void ExpectDrawnTextsReadable(const RecordingSurface& drawing, const std::function<bool(const std::string&)>& picked,
                              double scale, double pixels, const QRectF& area, const std::string& state);
