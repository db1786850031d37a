/*
 * Feeds the guidance display from the road settings and the set-out model. The settings are read
 * on construction and again whenever they are confirmed, which sets tolerances, stake mode and
 * orientation. Update then passes on the design point and the pole, and after these the alignment
 * or orientation point that the guide's orientation calls for. It therefore relies on
 * ReadConfiguration having run. Tolerances and box differences are both on the grid and must stay
 * so to be comparable.
 */
#include "Measure/KVX_RoadGuide.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using QAF::GuidanceC;
using SettingsT = RoadConfigModelC;

/// A quality check of the tunnel, which is drawn like that of chainage and offset.
constexpr int QUAL_Profile = 6;
/// Outside every tolerance box.
constexpr double FAR_AWAY = 10000.0;

/// Nothing for one that the active sensor does not have.
std::optional<GuidanceC::OrientationT> ToGuidanceOrientation(OrientationT eOrientation)
{
    // Gives nothing for an orientation that is not offered, such as the sun without GNSS, so
    // ReadConfiguration can refuse it.
    const auto OnlyIf = [](bool bOffered, GuidanceC::OrientationT eOwn) {
        return bOffered ? std::optional(eOwn) : std::nullopt;
    };
    switch (eOrientation) {
    case ORIENTATE_North: return GuidanceC::OR_North;
    case ORIENTATE_Sun: return OnlyIf(IsGnssActive(), GuidanceC::OR_Sun);
    case ORIENTATE_LastPoint: return GuidanceC::OR_LastPoint;
    case ORIENTATE_KnownPoint: return GuidanceC::OR_Point;
    case ORIENTATE_Arrow: return GuidanceC::OR_Arrow;
    case ORIENTATE_FromStation: return OnlyIf(!IsGnssActive(), GuidanceC::OR_FromStation);
    case ORIENTATE_ToStation: return OnlyIf(!IsGnssActive(), GuidanceC::OR_ToStation);
    case ORIENTATE_Alignment: return GuidanceC::OR_Alignment;
    }
    return std::nullopt;
}

} // namespace

RoadGuideC::RoadGuideC(GuidanceC& oGuidance)
    : m_oGuidance(oGuidance), m_oConfigObserver([this](int nCode, int) {
          if (nCode == EV_SettingsConfirmed)
              ReadConfiguration();
      })
{
    m_oConfigObserver.Attach(ActiveSettings().GetSubject());
    // The observer reports later confirmations only, so the settings that hold now are read here.
    ReadConfiguration();
}

void RoadGuideC::ReadConfiguration()
{
    const SettingsT& oSettings = ActiveSettings();
    ReadTolerances();
    m_oGuidance.SetPolar(oSettings.GetItemInt(SettingsT::MI_nStakeModeType) == STAKE_Polar);

    const std::optional<GuidanceC::OrientationT> oOrientation = ToGuidanceOrientation(oSettings.GetOrientation());
    // The guide then keeps its earlier orientation and half-metre setting, while tolerances and
    // stake mode are already the new ones.
    if (!VERIFY(oOrientation))
        return;
    m_oGuidance.SetOrientation(*oOrientation);
    m_oGuidance.SetNearestHalfMetre(oSettings.GetItemBool(SettingsT::MI_bBullsEyeNearestHalfMeter));
}

// The check type chooses the figure: a box for chainage and offset, a circle for position, else
// none. Height limits are switched separately, so a pure height check has no figure but does have
// limits. They are passed with the sign turned: an upper limit of 0.03 reaches the guide as -0.03.
void RoadGuideC::ReadTolerances()
{
    const SettingsT& oSettings = ActiveSettings();
    // Counts as 0 while the quality check is off, whatever type is stored.
    const int nType =
        oSettings.GetItemBool(SettingsT::MI_bQualityCheck) ? oSettings.GetItemInt(SettingsT::MI_nQualityCheckType) : 0;
    // The plan limits are distances on the ground, as the quality check takes them; the guide measures on the grid.
    const auto OnGrid = [&](int nLimitId) { return oSettings.GetItemDouble(nLimitId) / GetScaleFactor(); };
    if (nType == QUAL_ChOffHt || nType == QUAL_ChOff || nType == QUAL_Profile)
        m_oGuidance.SetToleranceFigure(GuidanceC::TF_Box, OnGrid(SettingsT::MI_dChainageLimit),
                                       OnGrid(SettingsT::MI_dOffsetLimit));
    else if (nType == QUAL_PosHt || nType == QUAL_Pos)
        m_oGuidance.SetToleranceFigure(GuidanceC::TF_Circle, OnGrid(SettingsT::MI_dPositionLimit));
    else
        m_oGuidance.SetToleranceFigure(GuidanceC::TF_None);

    // The limits are on the height above the design, while the bull's-eye shows the height to go.
    m_oGuidance.SetHeightLimits(nType == QUAL_ChOffHt || nType == QUAL_PosHt || nType == QUAL_Ht,
                                -oSettings.GetItemDouble(SettingsT::MI_dHeightLimitDown),
                                -oSettings.GetItemDouble(SettingsT::MI_dHeightLimitUp));
}

void RoadGuideC::Update()
{
    const SetoutModelC& oModel = *ActiveSetoutModel();
    const GMP::Point3DC oPole = oModel.GetCoordinates(MVI_ActEst, MVI_ActNor, MVI_ActHgt);
    // Both points are emptied, so the guide doesn't go on leading from an old position.
    if (!oPole.HasPlanPosition()) {
        m_oGuidance.SetDesignPoint(GMP::Point3DC());
        m_oGuidance.SetMeasuredPosition(GMP::Point3DC());
        return;
    }

    // Without a chainage to stake, the alignment still leads across to the design at the measured one.
    const bool bHasChainage = oModel.GetChainage(MVI_DefSta).IsChainageValid();
    const bool bAligned = m_oGuidance.GetOrientation() == GuidanceC::OR_Alignment;
    // Stays without a plan position if there is neither a chainage nor the alignment orientation.
    GMP::Point3DC oDesign;
    if (bHasChainage)
        oDesign = oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    else if (bAligned)
        oDesign = oModel.GetCoordinates(MVI_DesEst, MVI_DesNor, MVI_DesHgt);
    // The height is set from the pole and the height difference, not taken from the design
    // coordinates. With the pole at 100.00 and MVI_BlsCutFil at -0.25 the target is at 99.75, so
    // the guide shows just that difference.
    oDesign.Set(oDesign.GetX(), oDesign.GetY(), oPole.GetZ() + oModel.GetDouble(MVI_BlsCutFil).GetDbl());
    m_oGuidance.SetDesignPoint(oDesign);
    m_oGuidance.SetMeasuredPosition(oPole);

    // A negative increment means walking against the chainage. The view turns for the alignment
    // orientation alone.
    m_oGuidance.SetReverseView(bAligned && oModel.GetDouble(MVI_DefStaInc) < 0.0);
    if (bAligned)
        UpdateAlignment(oModel);
    else if (m_oGuidance.GetOrientation() == GuidanceC::OR_Point ||
             m_oGuidance.GetOrientation() == GuidanceC::OR_LastPoint)
        UpdateOrientationPoint(oModel);

    // A difference that isn't valid counts as 0, so a missing chainage difference doesn't put the
    // pole outside the box. With nothing to lead to, FAR_AWAY does so on purpose.
    if (bHasChainage || bAligned)
        m_oGuidance.SetBoxDifferences(oModel.GetDouble(MVI_DelSta).GetOr(0.0),
                                      oModel.GetDouble(MVI_DelHosPntStk).GetOr(0.0));
    else
        m_oGuidance.SetBoxDifferences(FAR_AWAY, FAR_AWAY);
}

void RoadGuideC::UpdateOrientationPoint(const SetoutModelC& oModel)
{
    const SettingsT& oSettings = ActiveSettings();
    // Update calls this for the known and the last point alone, so the other case is the last
    // point. The coordinates are shared, but each has its own name in the settings.
    const bool bKnown = oSettings.GetOrientation() == ORIENTATE_KnownPoint;
    m_oGuidance.SetOrientationPoint(
        oModel.GetCoordinates(MVI_LstEst, MVI_LstNor, MVI_LstHgt),
        oSettings.GetItemString(bKnown ? SettingsT::MI_strKnowPoint : SettingsT::MI_strLastPoint));
}

// Takes the horizontal segment of the method's projection if there is one, else a straight line
// through MVI_ActPnt along the bearing. With neither, the guide keeps the alignment it had.
void RoadGuideC::UpdateAlignment(const SetoutModelC& oModel)
{
    const KSN::InfoPtrC& spInfo = ActiveMethod()->GetProjectionInfo();
    const ValueC oBearing = oModel.GetDouble(MVI_ActTngCtl);
    if (spInfo && spInfo->GetElement(KSN::ALN_Horizontal).spSegment)
        m_oGuidance.SetAlignment(*spInfo->GetElement(KSN::ALN_Horizontal).spSegment);
    else if (oBearing.IsValid()) // An extension has no segment.
        m_oGuidance.SetAlignment(GMP::LineC(oModel.GetPoint(MVI_ActPnt), MAT::ConvertAngle(oBearing.GetDbl()), 1.0));

    // The scale factor is applied to these differences, unlike those for the box, which are
    // compared with limits on the grid.
    m_oGuidance.SetAlignmentDifferences(ApplyScaleFactor(oModel.GetDouble(MVI_DelSta)).GetDbl(),
                                        ApplyScaleFactor(oModel.GetDouble(MVI_DelHosPntStk)).GetDbl());
}

} // namespace KVX
