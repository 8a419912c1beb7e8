#include "OpenClass.h"

#include <ctime>
#include <random>

#include "LanAddresses.h"
#include "Secrets.h"
#include "ThisComputer.h"

namespace {

TClassEnvironment ThisClass() {
  return {[] {
            std::random_device source;
            return (static_cast<std::uint64_t>(source()) << 32) | source();
          },
          [] { return LocalTimeStamp(std::time(nullptr)); }, NewPass};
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
  auto classroom = std::make_unique<TClassroom>(NewClassCode(), classList.Names, ThisClass());
  classroom->SetSettings(opening.Settings);
  classroom->SetExercise(opening.Exercise);
  classroom->SetWeather(opening.Weather);
  auto service = std::make_unique<TClassService>(context, std::move(classroom), keeper, options);
  if (std::string why = service->Start(); !why.empty()) return {nullptr, TClassOpened::ofCannotListen, why, {}};
  return {std::move(service), TClassOpened::ofNone, {}, std::move(classList)};
}
