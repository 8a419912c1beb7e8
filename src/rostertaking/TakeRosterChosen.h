#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "Form.h"
#include "ResultStore.h"

// Runs `work` on a thread of its own while the window paints and takes no input: the roster
// may lie on a share, and the class folder does, whose calls a stalled server blocks.
void RunAwayFromWindow(const std::function<void()>& work);

// 「名簿を よみこむ」: the teacher chooses the school's roster, then its class where it holds
// several, and the class is taken into `folder` as its class list; what went wrong, or
// that it was taken, is said over `window`. The class list as the folder keeps it now,
// or none where nothing was taken.
std::optional<TResultStore::TClassList> TakeRosterChosen(TForm& window, const std::filesystem::path& folder);
