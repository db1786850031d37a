/*
 * Offers north and the sun first, then the orientations that the job gives, and the arrow last.
 */
#include "STO_GpsConfig.hpp"

#include "STO_GpsTexts.hpp"

namespace STO::GPS {

std::vector<GUI::ChoiceC> GpsConfigControllerC::GetOrientations() const
{
    std::vector<GUI::ChoiceC> aoChoices = GetJobOrientations();
    aoChoices.insert(aoChoices.begin(), {{V_SO_NORTH, ORI_North}, {V_SO_SUN, ORI_Sun}});
    aoChoices.push_back({V_SO_TO_ARROW, ORI_Arrow});
    return aoChoices;
}

} // namespace STO::GPS
