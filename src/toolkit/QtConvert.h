#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "Color.h"
#include "Font.h"

// Conversions between the toolkit's values and Qt's, in one place.
QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// Maps the layout's Japanese face names to the installed IPA faces; call before any widget.
void InstallFontSubstitutions();
