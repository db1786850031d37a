#pragma once

#include "GUI_Model.hpp"
#include "UTL_String.hpp"

namespace REP {

/// The settings of the application.
class ConfigModelC : public GUI::ModelC {
public:
    StringC m_strDisplayMask;
    /// Kept in the stored settings; nothing reads it.
    bool m_bRedLaser = false;
    /// A definition point farther from the fitted plane is out of limit, in metres.
    double m_dPlaneDefDist = 0.0;
    /// A scanned point farther from the plane is rejected, in metres.
    double m_dFaceScanDist = 0.0;
    double m_dReservedDist = 0.3;
    /// Whether a new plane starts with a local plane coordinate system.
    bool m_bUseLocalCoordSys = false;
};

/// The settings that the application uses now; null before it has loaded them.
ConfigModelC* GetLastUsedConfigModel();
void SetLastUsedConfigModel(ConfigModelC* poModel);

} // namespace REP
