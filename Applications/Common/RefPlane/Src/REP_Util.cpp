/*
 * Brings points into one common form, a grid position with an orthometric height, and keeps a
 * running mean and standard deviation. ReadDbPoint fetches a position from the job; ConvPosition
 * or ConvPlaneDefPoint can then convert it in place, and both rest on Convert, which tells why it
 * failed. The statistics take one value at a time and keep no list, so their result is current
 * after each Add.
 */
#include "REP_Util.hpp"

#include "CVT_Error.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "REP_Texts.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Format.hpp"

#include <cmath>
#include <numbers>

namespace REP {

namespace {

// The reasons are kept apart so that ConvPlaneDefPoint can pick the matching message; ConvPosition
// only asks for CONV_Done.
enum ConversionT { CONV_Done, CONV_NotPlanAndHeight, CONV_NoGrid, CONV_NoOrthometricHeight };

// Works on copies and assigns oPosition only at the very end, so after a failure the caller still
// has the position it passed in.
ConversionT Convert(SDI::PositionC& oPosition)
{
    if (oPosition.GetCoordKind() != SDI::CK_PlanAndHeight)
        return CONV_NotPlanAndHeight;
    try {
        const CVT::ConverterC oConverter;
        SDI::PositionC oGrid = SDI::ToGrid(oPosition, oConverter);
        if (!oGrid.IsGrid() || !oGrid.HasPlan())
            return CONV_NoGrid;
        if (oGrid.eHeightKind != SDI::HK_Orthometric) {
            CVT::PositionC oConverted = SDI::ToConverterPosition(oGrid);
            if (!oConverter.ConvertHeight(oConverted, CVT::HK_Orthometric))
                return CONV_NoOrthometricHeight;
            oGrid = SDI::FromConverterPosition(oConverted);
            oGrid.eHeightKind = SDI::HK_Orthometric;
        }
        // Also catches a position that was orthometric from the start, and so skipped the
        // conversion, but holds no height.
        if (!oGrid.HasHeight())
            return CONV_NoOrthometricHeight;
        oPosition = oGrid;
        return CONV_Done;
    } catch (const CVT::ErrorC&) {
        // A converter error in any step above ends here, the height conversion included.
        return CONV_NoGrid;
    }
}

} // namespace

bool ConvPosition(SDI::PositionC& oPosition)
{
    return Convert(oPosition) == CONV_Done;
}

bool ConvPlaneDefPoint(const StringC& strPointId, bool bShowMessage, SDI::PositionC& oPosition)
{
    const ConversionT eResult = Convert(oPosition);
    if (eResult == CONV_Done)
        return true;
    if (!bShowMessage)
        return false;
    switch (eResult) {
    case CONV_NotPlanAndHeight:
        GUI::ShowMessage(GUI::MK_Error, MSG_PosOrHeightOnly, UTL::Format(M_POS_OR_HEIGHT_ONLY, strPointId));
        break;
    case CONV_NoGrid:
        GUI::ShowMessage(GUI::MK_Error, MSG_CannotConvertToGrid, UTL::Format(M_CANNOT_CONVERT_TO_GRID, strPointId));
        break;
    // Only CONV_NoOrthometricHeight gets here, since CONV_Done has returned above.
    default:
        GUI::ShowMessage(GUI::MK_Error, MSG_CannotComputeOrthoHeight,
                         UTL::Format(M_CANNOT_COMPUTE_ORTHO_HEIGHT, strPointId));
        break;
    }
    return false;
}

// Both outputs stay as they were when the reference is empty or the point is flagged as deleted.
// strPointId is also kept when the point has no name, so a caller can preset a fallback.
bool ReadDbPoint(const ODM::PointRefC& oPoint, SDI::PositionC& oPosition, StringC& strPointId)
{
    if (!oPoint)
        return false;
    return QAF::ReadFromJob(
        [&] {
            const ODM::DbPointC oData = oPoint.Get();
            if ((oData.nFlags & ODM::PF_Deleted) != 0)
                return false;
            oPosition = oData.oPosition;
            if (!oData.strName.IsEmpty())
                strPointId = oData.strName;
            return true;
        },
        QAF::MSG_Silent);
}

} // namespace REP

namespace GMAT {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double TWO_PI = 2.0 * PI;

// Corrects by one turn at most, so the input must lie within 3 * PI of zero: 350 degrees becomes
// -10.
double WrapDifference(double dDifference)
{
    if (dDifference > PI)
        dDifference -= TWO_PI;
    if (dDifference < -PI)
        dDifference += TWO_PI;
    return dDifference;
}

} // namespace

AverageAndStdDevCalculatorC::~AverageAndStdDevCalculatorC() = default;

void AverageAndStdDevCalculatorC::Add(double dValue)
{
    const double dOldMean = m_dMean;
    double dSum = m_nCount * m_dMean + dValue;
    // Keeps the mean right across the zero direction. With 350 and then 10 degrees the difference
    // is -340, so a turn is added: (350 + 10 + 360) / 2 = 360, stored as 0 and not as 180.
    if (m_bAngles && m_nCount > 0) {
        const double dDifference = dValue - m_dMean;
        if (dDifference > PI)
            dSum -= TWO_PI;
        if (dDifference < -PI)
            dSum += TWO_PI;
    }
    ++m_nCount;
    m_dMean = dSum / m_nCount;

    double dError = dValue - m_dMean;
    if (m_bAngles)
        dError = WrapDifference(dError);
    // This is the sample variance, with n - 1: for the values 1, 2, 3 it runs 0, 0.5, then 1/2 *
    // 0.5 + 3 * 1 / 4 = 1. It must be computed before the mean is brought back into one turn
    // below, because the old and new means are subtracted as they stand: 350 - 360 is -10, but 350
    // - 0 would be 350.
    if (m_nCount == 1)
        m_dVariance = 0.0;
    else if (m_nCount == 2)
        m_dVariance = dError * dError + (dOldMean - m_dMean) * (dOldMean - m_dMean);
    else // the new value lies n / (n - 1) times further from the old mean than from the new one
        m_dVariance = (m_nCount - 2.0) / (m_nCount - 1.0) * m_dVariance +
                      m_nCount * dError * dError / ((m_nCount - 1.0) * (m_nCount - 1.0));
    m_dStdDev = std::sqrt(m_dVariance);

    // The inner fmod keeps the sign of a negative mean, so a turn is added and the outer fmod
    // removes it where it was too much: -10 degrees gives 350, and 370 gives 10.
    if (m_bAngles && !(m_dMean >= 0.0 && m_dMean < TWO_PI))
        m_dMean = std::fmod(std::fmod(m_dMean, TWO_PI) + TWO_PI, TWO_PI);
}

} // namespace GMAT
