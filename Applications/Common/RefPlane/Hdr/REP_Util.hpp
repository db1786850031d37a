#pragma once

#include "ODM_Point.hpp"
#include "SDI_Position.hpp"
#include "UTL_String.hpp"

namespace REP {

/// Brings a position with plan and height into the grid with an orthometric height, in place. False, with the
/// position unchanged, where it cannot be.
bool ConvPosition(SDI::PositionC& oPosition);
/// The same for a point of that id, telling the surveyor why it fails when asked.
bool ConvPlaneDefPoint(const StringC& strPointId, bool bShowMessage, SDI::PositionC& oPosition);
/// A job point's stored position and id. False for a null reference, a point flagged as deleted or a job that
/// cannot be read; the id is left alone where the point has none.
bool ReadDbPoint(const ODM::PointRefC& oPoint, SDI::PositionC& oPosition, StringC& strPointId);

} // namespace REP

namespace GMAT {

/// A running mean and sample standard deviation (divided by n - 1) of a stream of values. In angle mode each value is
/// taken on the turn nearest the mean so far.
class AverageAndStdDevCalculatorC {
public:
    explicit AverageAndStdDevCalculatorC(bool bAngles = false) : m_bAngles(bAngles) {}
    virtual ~AverageAndStdDevCalculatorC();

    void Add(double dValue);
    double GetMean() const { return m_dMean; }
    double GetStdDev() const { return m_dStdDev; }
    unsigned GetCount() const { return m_nCount; }

private:
    double m_dMean = 0.0;
    double m_dStdDev = 0.0;
    double m_dVariance = 0.0;
    unsigned m_nCount = 0;
    bool m_bAngles = false;
};

} // namespace GMAT
