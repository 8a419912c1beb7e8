/*
 * Builds one fixed round in which only pupil and time vary, so that a test can rebuild an equal
 * record from those two.
 */
#include "RecordSamples.h"

TRoundRecord SampleRecord(const std::string& pupil, const std::string& time) {
  TRoundRecord record;
  record.Pupil = pupil;
  record.Time = time;
  record.Machine = "room-3-pc07";
  record.Exercise = exRead;
  record.Settings = "よみとる　-20〜40 ℃、1目もり 1 ℃";
  record.Scale = {-20, 40, 1, 10};
  record.Answers = {{-5, "-5", mkRight},       {12, "18", mkWrong}, {30, "", mkUnanswered},
                    {0, "ぜろ", mkNotANumber}, {25, "25", mkNone},  {-13, "13", mkWrong}};
  return record;
}
