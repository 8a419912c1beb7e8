#pragma once

#include <filesystem>
#include <string>

#include "ResultStore.h"

// What the teacher is told of a class list that was not read whole, in Japanese for a
// window; empty when it was. Names the lines left out, so that the teacher can mend them.
std::string ClassListNotice(const TResultStore::TClassList& list);

// The same as one English line for stderr, naming the file and the lines but no pupil;
// empty when all is well.
std::string ClassListWarning(const TResultStore::TClassList& list, const std::filesystem::path& file);
