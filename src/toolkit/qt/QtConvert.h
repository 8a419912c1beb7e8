#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "Color.h"
#include "Font.h"

// Conversions between the toolkit's values and Qt's, in one place.
QColor ToQColor(TColor color);
// The layout's Japanese face names become the installed faces that match them.
QFont ToQFont(const TFont& font);
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// The platform's virtual key of a Qt key, for the keys that controls handle; 0 for others.
int ToVirtualKey(int qtKey);
