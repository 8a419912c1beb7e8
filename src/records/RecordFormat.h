#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "RoundRecord.h"

// A round's record as the text of one file: a first line naming the format and its
// version, one field a line, and a last line that only a whole record has.
std::string WriteRecord(const TRoundRecord& record);

// The record a file's text holds; nullopt for a damaged or cut-off text, another
// program's file or a later version of the format. Bytes of its texts that are no UTF-8
// (a name given on another system's command line, say) become U+FFFD, so that whatever
// is shown or exported is UTF-8.
std::optional<TRoundRecord> ReadRecord(const std::string& text);

// The pupil named at the start of a record's text, whole or cut off (the temporary of a
// write that was cut off, say); none when the text ends before the pupil's line does.
std::optional<std::string> PupilOfRecordStart(std::string_view text);

// The most questions a record holds; a text with more is taken for damaged.
inline constexpr int kMaxRecordQuestions = 100;
