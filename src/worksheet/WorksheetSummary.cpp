/*
 * Joins one text fragment per setting into the summary line. The settings' handlers write the
 * fragments, then call LabelHyoudaiRenew, which sets the label's caption before it fires
 * OnSettingsChange.
 */
#include "Events.h"
#include "UnitVennicort03.h"

namespace UnitVennicort03 {
// While this is 0, the gap rule of the two range fields does not act.
int RandomStep = 0;
std::string HyoudaiBoardCharacter;
std::string HyoudaiLine;
std::string HyoudaiMeterMax;
std::string HyoudaiMeterMin;
std::string HyoudaiThermoMax;
std::string HyoudaiThermoMin;
std::string HyoudaiRandom;
std::string HyoudaiBarColor;
std::string HyoudaiUnit;
}  // namespace UnitVennicort03

void TFormVennicort02::LabelHyoudaiRenew(TObject*) {
  using namespace UnitVennicort03;
  LabelHyoudai1->SetCaption(HyoudaiBoardCharacter + HyoudaiLine + HyoudaiMeterMax + HyoudaiMeterMin +
                            HyoudaiThermoMax + HyoudaiThermoMin + HyoudaiRandom + HyoudaiBarColor +
                            HyoudaiUnit);
  FireEvent(OnSettingsChange, this);
}
