#pragma once

#include <string>
#include <string_view>

// A name as it shows: what shows nothing or turns the text around left out (controls,
// zero-width and direction marks, byte-order marks, soft hyphens and the like; variation
// selectors stay, a kanji's form may need one), composed (NFC) so that a name typed on two
// systems is one name, and surrounding spaces trimmed. Empty when nothing shows.
std::string CleanedName(std::string_view utf8);
