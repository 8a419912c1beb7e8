#pragma once

#include <string>

// Today's date as a Japanese page heads it: "2026年12月15日".
std::string TodayText();
