#pragma once

#include "PLK_PrismAreaSearch.hpp"

namespace ZPH::TPS {

/// How the total-station side searches a prism that it lost, or that the GNSS side asks it to find. The modes are the
/// GNSS side's search kinds: 8 round the current direction (50 gon left, 51 right, 20 up and down), 9 the
/// instrument's configured window, 11 and 12 all round from a direction turning right, 13 turning left, 14 the
/// instrument's own search all round. Angles in radians, as the instrument reads them.
class AreaSearchC {
public:
    enum ModeT {
        SM_AroundTelescope = 8,
        SM_Configured = 9,
        SM_RoundRight = 11,
        SM_RoundRight2 = 12,
        SM_RoundLeft = 13,
        SM_Instrument360 = 14
    };

    explicit AreaSearchC(PLK::AreaSearchHostI& oHost) : m_oHost(oHost) {}

    /// False, with nothing changed, for a mode that is none of the above.
    bool SetMode(int nMode, bool bUseSearchOptions);
    int GetMode() const { return m_nMode; }
    /// The direction from which an all-round search begins, and which way it turns.
    void SetScanDirection360(bool bTurnRight, double dHz);
    void GetStartDirection(double& dHz, double& dV) const;

    void Start();
    /// The window of the mode round the direction given, and the search in it.
    void ComputeWindow(double dHz, double dV);

private:
    PLK::AreaSearchHostI& m_oHost;
    bool m_bUseSearchOptions = false;
    bool m_bTurnRight = true;
    int m_nMode = SM_AroundTelescope;
    double m_dScanHz = -1.0;
    double m_dStartHz = 0.0;
    double m_dStartV = 0.0;
};

} // namespace ZPH::TPS
