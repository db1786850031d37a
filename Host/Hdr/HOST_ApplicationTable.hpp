#pragma once

#include "RSC_Pictures.hpp"
#include "UTL_String.hpp"

namespace HOST {

enum SensorsT { TPS_ONLY, GNSS_ONLY, BOTH_SENSORS };

/// The rows of the home menu.
enum MenuGroupT { MG_Job, MG_Survey, MG_Stakeout, MG_Exchange };

/// One application, for one sensor or for both.
struct ApplicationEntryC {
    int nNumber = 0;
    SensorsT eSensors = BOTH_SENSORS;
    StringC strTitle;
    MenuGroupT eGroup = MG_Survey;
    RSC::PictureT ePicture = RSC::PIC_Application;
    std::vector<StringC> aLibraries; ///< In load order.
    StringC strStartLibrary;         ///< The one with the start function; the last, if empty.
    std::vector<int> aControllers;   ///< The ids of the controllers that these libraries offer to others.
};

using ApplicationTableT = std::vector<ApplicationEntryC>;

/// Every application of the product. The home menu offers, in this order, those whose libraries have been built.
ApplicationTableT GetProductTable();

} // namespace HOST
