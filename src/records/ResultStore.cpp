#include "ResultStore.h"

TResultStore::TResultStore(std::filesystem::path folder) : FFolder(std::move(folder)) {}
std::filesystem::path TResultStore::DefaultFolder() { return "/tmp/vennicort02-results"; }
std::string TResultStore::Record(const TRoundRecord&) const { return {}; }
TResultStore::TLoaded TResultStore::Load() const { return {}; }
int TResultStore::DeletePupil(const std::string&) const { return 0; }
int TResultStore::DeleteAll() const { return 0; }
std::vector<std::string> TResultStore::ClassList() const { return {}; }
