/*
 * Turns the pole's position and the point to stake into guidance for the surveyor: a direction to
 * face, an angle and distance to go, and the parts along and across. ComputeOrientationValues
 * checks both positions and runs a short-lived GuideC, which finds the orientation first and then
 * guides from the pole or from the station. The results go back into the model's items, where the
 * next run may pick up the last orientation.
 */
#include "Config/KVX_RoadConfigModel.hpp"
#include "KVX_Active.hpp"
#include "MAT_Angle.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_Survey.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

/// Nearer to the point than this the arrow stands still, and so it does while the pole moves slower than this.
constexpr double ARROW_LEAST_DISTANCE = 0.5;
constexpr double ARROW_LEAST_SPEED = 0.1;

/// Undefined where the two coincide.
double GetBearing(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    return MAT::ConvertAngle(oFrom.GetDirectionTo(oTo));
}

/// Fills the guidance items from the pole's position and the point to stake, which both have a plan position.
class GuideC {
public:
    // Needs an active road model, so ComputeOrientationValues has to test for one first.
    GuideC(SetoutModelC& oModel, const GMP::Point3DC& oPole, const GMP::Point3DC& oTarget)
        : m_oModel(oModel), m_oPole(oPole), m_oTarget(oTarget)
    {
        ActiveRoadModel()->GetCurrentPosition(m_oStation);
    }

    void Guide()
    {
        // Must come before MVI_BlsDirOri is written, because OrientOnWalk may return the value of
        // the last run from that item.
        const double dOrientation = ComputeOrientation();
        const double dBearing = GetBearing(m_oPole, m_oTarget);
        m_oModel.SetDouble(MVI_BlsDirOri, dOrientation);
        m_oModel.SetDouble(MVI_ActDstPntDefPnt, m_oPole.GetClosestDistance(m_oTarget));
        m_oModel.SetDouble(MVI_ActDirPntDefPnt, dBearing);
        m_oModel.SetDouble(MVI_BlsDirPntOri, dBearing - dOrientation);

        // The two station types measure from m_oStation. With GNSS active they are reported, and
        // only the four items above get new values.
        if (m_eType != ORIENTATE_FromStation && m_eType != ORIENTATE_ToStation)
            GuideFromPole(dBearing, MAT::AngleDifference(dBearing, dOrientation));
        else if (VERIFY(!IsGnssActive()))
            GuideFromStation();
    }

private:
    bool IsAgainstChainage() const { return m_oModel.GetDouble(MVI_DefStaInc).GetDbl() < 0.0; }

    double ComputeOrientation()
    {
        switch (m_eType) {
        case ORIENTATE_North: return 0.0;
        case ORIENTATE_Sun: return SDI::ComputeSunBearing(SDI::FromGeoPoint(m_oPole)).value_or(0.0);
        case ORIENTATE_LastPoint: return OrientOnPoint(RoadConfigModelC::MI_strLastPoint);
        case ORIENTATE_KnownPoint: return OrientOnPoint(RoadConfigModelC::MI_strKnowPoint);
        case ORIENTATE_FromStation: return GetBearing(m_oStation, m_oTarget);
        case ORIENTATE_ToStation: return GetBearing(m_oTarget, m_oStation);
        case ORIENTATE_Alignment:
            // Working against the chainage turns the direction round: a tangent of 1.0 becomes
            // 4.1416 before wrapping.
            return MAT::WrapAngle(m_oModel.GetDouble(MVI_ActTngCtl).GetDbl() + (IsAgainstChainage() ? MAT::PI : 0.0));
        default: return OrientOnWalk();
        }
    }

    double OrientOnPoint(int nNameId)
    {
        m_oModel.SetStr(MVI_BlsOriTxt, ActiveSettings().GetItemString(nNameId));
        return GetBearing(m_oPole, m_oModel.GetCoordinates(MVI_LstEst, MVI_LstNor, MVI_LstHgt));
    }

    double OrientOnWalk() const
    {
        const GMP::Point3DC oBefore = m_oModel.GetPoint(MVI_ActPntPrv);
        const double dSeconds = (m_oModel.GetDouble(MVI_ActTim) - m_oModel.GetDouble(MVI_ActTimPrv)).GetDbl();
        // The least movement grows with the time between the two positions: after 2 seconds it is
        // 0.2, so a step of 0.3 turns the arrow and one of 0.15 keeps the old direction. If the
        // time runs backwards, max() makes the bound 0.0.
        if (m_oPole.GetClosestDistance(m_oTarget) > ARROW_LEAST_DISTANCE &&
            oBefore.GetClosestDistance(m_oPole) > std::max(ARROW_LEAST_SPEED * dSeconds, 0.0) && !IsUndefined(dSeconds))
            return GetBearing(oBefore, m_oPole);
        return m_oModel.GetDouble(MVI_BlsDirOri).GetDbl();
    }

    // The angle runs from the orientation to the target, so a distance of 5.0 at 0.6435 rad splits
    // into 4.0 along and 3.0 across.
    void GuideFromPole(double dBearing, double dAngle)
    {
        const double dDistance = m_oPole.GetClosestDistance(m_oTarget);
        const double dAlong = dDistance * std::cos(dAngle);
        const double dAcross = dDistance * std::sin(dAngle);
        SetPolar(dAngle, dDistance, dBearing);
        SetPair(MVI_BlsDelAlg, MVI_BlsDelAcr, dAlong, dAcross);

        if (m_eType == ORIENTATE_Alignment) {
            // Here the Val pair holds the chainage and offset differences instead of the
            // straight-line split; with a negative increment a DelSta of 2.0 becomes -2.0.
            const double dSign = IsAgainstChainage() ? -1.0 : 1.0;
            SetPair(MVI_BlsValAlg, MVI_BlsValAcr, dSign * m_oModel.GetDouble(MVI_DelSta).GetDbl(),
                    dSign * m_oModel.GetDouble(MVI_DelHosPntStk).GetDbl());
        } else {
            const double dSign = m_eType == ORIENTATE_North ? -1.0 : 1.0;
            SetPair(MVI_BlsValAlg, MVI_BlsValAcr, dSign * dAlong, dSign * dAcross);
        }
    }

    void GuideFromStation()
    {
        const double dSign = m_eType == ORIENTATE_ToStation ? -1.0 : 1.0;
        const double dToPole = m_oStation.GetClosestDistance(m_oPole);
        const double dToTarget = m_oStation.GetClosestDistance(m_oTarget);
        const double dBearing = GetBearing(m_oStation, m_oTarget);
        const double dTurn = dSign * MAT::AngleDifference(dBearing, GetBearing(m_oStation, m_oPole));
        SetPolar(dTurn, dSign * (dToTarget - dToPole), dBearing);
        // Del is the target seen on the line from station to pole, Val the pole seen on the line
        // from station to target. For ORIENTATE_FromStation, with the pole at 48.0, the target at
        // 50.0 and a turn of 0.1 rad, Del is 1.75 along and 4.99 across, Val -2.24 along and -4.79
        // across.
        SetPair(MVI_BlsDelAlg, MVI_BlsDelAcr, dToTarget * std::cos(dTurn) - dToPole, dToTarget * std::sin(dTurn));
        SetPair(MVI_BlsValAlg, MVI_BlsValAcr, dToPole * std::cos(dTurn) - dToTarget, -dToPole * std::sin(dTurn));
    }

    void SetPolar(double dAngle, double dDistance, double dBearing)
    {
        m_oModel.SetDouble(MVI_BlsAngPnt, dAngle);
        m_oModel.SetDouble(MVI_BlsDstPnt, dDistance);
        m_oModel.SetDouble(MVI_BlsDirPnt, dBearing);
    }

    void SetPair(int nAlongId, int nAcrossId, double dAlong, double dAcross)
    {
        m_oModel.SetDouble(nAlongId, dAlong);
        m_oModel.SetDouble(nAcrossId, dAcross);
    }

    SetoutModelC& m_oModel;
    const GMP::Point3DC m_oPole;
    const GMP::Point3DC m_oTarget;
    GMP::Point3DC m_oStation;
    // Read once at construction, so one run cannot mix two orientation types.
    const OrientationT m_eType = ActiveSettings().GetOrientation();
};

} // namespace

void SetoutModelC::ComputeOrientationValues()
{
    const GMP::Point3DC oPole = GetPoint(MVI_ActPnt);
    const GMP::Point3DC oTarget = GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    if (!oPole.HasPlanPosition() || !oTarget.HasPlanPosition()) {
        // These are the eleven numeric items that GuideC fills. An item added there belongs in
        // this list too, or it would keep its old value once a position is lost.
        SetItemsEmpty({MVI_BlsDirOri, MVI_BlsValAlg, MVI_BlsValAcr, MVI_ActDstPntDefPnt, MVI_ActDirPntDefPnt,
                       MVI_BlsDirPntOri, MVI_BlsAngPnt, MVI_BlsDstPnt, MVI_BlsDirPnt, MVI_BlsDelAlg, MVI_BlsDelAcr});
        return;
    }
    if (VERIFY(ActiveRoadModel()))
        GuideC(*this, oPole, oTarget).Guide();
}

} // namespace KVX
