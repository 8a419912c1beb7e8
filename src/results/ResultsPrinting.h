#pragma once

#include <string>
#include <vector>

#include "ResultSummary.h"
#include "RoundRecord.h"

class TPrintJob;

// The results on paper, on A4 portrait pages of the job.

// The class table and the class's mistakes, on one page, headed by the period shown
// ("今週（12月14日〜12月20日）").
void PrintClassTable(TPrintJob& job, const std::vector<TPupilSummary>& pupils, const std::string& period);
// One pupil's slip of the rounds given, headed by their period: on the first page the
// counts and what went wrong, then every wrong answer, newest first, on as many pages as
// they take; each page with the pupil's name and its number ("2 / 3").
void PrintPupilSlip(TPrintJob& job, const TPupilSummary& pupil, const std::vector<TRoundRecord>& records,
                    const std::string& period);
