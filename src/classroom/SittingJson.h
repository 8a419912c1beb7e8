#pragma once

#include <string>

#include "ClassPictures.h"
#include "PracticeSession.h"
#include "SheetSettings.h"

// A pupil's sitting as the page shows it: what it asks and how each question stands, in
// the practice window's words; the thermometers and the graph as pictures, with the
// places where the page may draw the pupil's column and points; the score and the tally.
// The page draws and decides nothing else.
struct TSittingShown {
  const TPracticeSession& Session;
  // The sheet's settings that the round was drawn with.
  const TSheetSettings& Settings;
  // Changes made to the sitting so far: a page's change is taken only from where it stands.
  int Step = 0;
  // Rounds drawn, so that a page knows a new one.
  int Round = 0;
  // Whether the round was marked since it was drawn or its wrong answers asked again.
  bool Marked = false;
  // Said over the round, such as why the day was not drawn; empty for nothing.
  std::string Notice;
  // The pupil's tally in this class, also from before the server started again.
  TTally Tally;
};

std::string SittingJson(const TSittingShown& shown, TClassPictures& pictures);
