#pragma once

#include <string>
#include <vector>

#include "ResultSummary.h"
#include "RoundRecord.h"

class TPrintJob;

// The results on paper, each on one A4 portrait page of the job.

// The class table and the class's mistakes.
void PrintClassTable(TPrintJob& job, const std::vector<TPupilSummary>& pupils);
// One pupil's slip: the counts, what went wrong and the wrong answers, newest first, as
// many as the page holds.
void PrintPupilSlip(TPrintJob& job, const TPupilSummary& pupil, const std::vector<TRoundRecord>& records);
