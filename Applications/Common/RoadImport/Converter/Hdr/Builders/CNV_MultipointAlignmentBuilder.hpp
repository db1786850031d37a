#pragma once

#include "CNV_JobProperties.hpp"
#include "Model/CNV_AlignmentElm.hpp"

namespace CNV {

/// Builds plan and profile of a stringline from points in the file's unit. The chainage starts at 0 and is measured
/// along the points, and straight across the breaks between runs.
class MultipointAlignmentBuilderC {
public:
    MultipointAlignmentBuilderC(AlignmentElmC& oAlignment, UTL::FileLengthUnitT eUnit);

    /// A single point adds nothing.
    void AddRun(const std::vector<GMP::Point3DC>& aoGiven);

private:
    AlignmentElmC& m_oAlignment;
    double m_dFactor;
    GMP::Point3DC m_oLast;
    double m_dLengthTotal = 0.0;
};

/// Scales a height, unless it is the null height.
double ScaleHeight(double dHeight, double dFactor);

} // namespace CNV
