#include "OpenClass.h"

#include <ctime>
#include <random>

#include "LanAddresses.h"
#include "Secrets.h"
#include "SmallFile.h"
#include "ThisComputer.h"

namespace {

// Far more than a class of a hundred, each with a round of a hundred tries, holds.
constexpr std::size_t kMaxClassFileBytes = 16 * 1024 * 1024;

TClassEnvironment ThisClass() {
  return {[] {
            std::random_device source;
            return (static_cast<std::uint64_t>(source()) << 32) | source();
          },
          [] { return LocalTimeStamp(std::time(nullptr)); }, NewPass, {}};
}

// The class kept on this class folder today, taken up again; else a new one, which keeps
// first the rounds of the one before that are not known to be kept.
std::unique_ptr<TClassroom> TakeUpClass(const TRoundKeeper& keeper, const std::vector<std::string>& names) {
  std::string state;
  std::vector<TUnkeptRound> unkept;
  if (ReadSmallFile(keeper.ClassFile(), kMaxClassFileBytes, state) == frText)
    if (auto classroom = TClassroom::TakeUp(state, ThisClass(), unkept)) return classroom;
  auto classroom = std::make_unique<TClassroom>(NewClassCode(), names, ThisClass());
  classroom->KeepAgain(std::move(unkept));
  return classroom;
}

}  // namespace

TClassOpened OpenClass(const TControl& context, const TClassOpening& opening) {
  TClassService::TOptions options;
  if (opening.Listen.Address) options.Addresses = {*opening.Listen.Address};
  else options.Addresses = LanAddresses();
  if (opening.Listen.Port) options.Port = *opening.Listen.Port;
  if (options.Addresses.empty())
    return {nullptr, TClassOpened::ofNoNetwork,
            "this computer has no address on a private network (10.x, 172.16-31.x, 192.168.x); give --listen ADDRESS[:PORT]", {}};
  const TRoundKeeper keeper(opening.ClassFolder);
  TResultStore::TClassList classList = keeper.Store().ReadClassList();
  auto classroom = TakeUpClass(keeper, classList.Names);
  // A class taken up again takes the list as it is now, with its kana.
  classroom->TakeClassList(classList.Members);
  classroom->SetSettings(opening.Settings);
  classroom->SetExercise(opening.Exercise);
  classroom->SetWeather(opening.Weather);
  auto service = std::make_unique<TClassService>(context, std::move(classroom), keeper, options);
  if (std::string why = service->Start(); !why.empty()) return {nullptr, TClassOpened::ofCannotListen, why, {}};
  return {std::move(service), TClassOpened::ofNone, {}, std::move(classList)};
}
