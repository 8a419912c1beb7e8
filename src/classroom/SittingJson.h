#pragma once

#include <string>

#include "ClassPictures.h"
#include "Classroom.h"

// A pupil's sitting as the page shows it: what it asks and how each question stands, in
// the practice window's words; the thermometers and the graph as pictures, with the
// places where the page may draw the pupil's column and points; the score and the tally.
// The page draws and decides nothing else.
std::string SittingJson(const TSittingShown& shown, TClassPictures& pictures);
// What a mark or another try changes of a sitting: each question's state and words, the
// pictures' addresses, the score, the tally and what can be done next. The rest stands
// as the page has it since the round was drawn.
std::string MarksJson(const TSittingShown& shown, TClassPictures& pictures);
