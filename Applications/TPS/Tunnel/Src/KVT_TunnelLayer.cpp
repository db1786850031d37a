/*
 * Computes the tunnel's design profile at a chainage and puts it into a cross section as nodes and
 * edges. A caller's section first gets the node where the axis cuts it; ComputeProfileSection then
 * finds the profiles on either side, interpolates them element by element and hands the result to
 * BuildCrossSection, which turns it and lifts it to the axis height. The axis node must therefore
 * be in the section before the profile is built. ComputeSection reports its status to the wizard,
 * while the setout and scan variants return theirs. The loader at the end fills in the rotation
 * records that the turning depends on.
 */
#include "KVT_TunnelLayer.hpp"

#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Rotation.hpp"
#include "KVT_TunnelCalc.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "ODM_Database.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVT {
namespace {

/// The radius between a line and an arc never grows beyond this.
constexpr double LEAST_CURVATURE = 1.0e-10;

// Gives -1 when the active settings are not the tunnel's; the callers go on only with one of the
// two types they know.
int GetProfileType()
{
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    return VERIFY(poSettings) ? poSettings->GetItemInt(TunnelConfigModelC::MI_nTunnelProfileType) : -1;
}

TunnelObjectWizardModelC* GetTunnelWizard()
{
    return dynamic_cast<TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
}

// Moves linearly from oFrom at f = 0 to oTo at f = 1, in X and Y only. From (0, 0) to (4, 2), f =
// 0.25 gives (1, 0.5).
GMP::Point3DC Between(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double f)
{
    return {oFrom.GetX() + (oTo.GetX() - oFrom.GetX()) * f, oFrom.GetY() + (oTo.GetY() - oFrom.GetY()) * f};
}

/// An arc between two vertices; a radius that falls short of half the chord is taken as half the chord.
GMP::SegmentPtrC MakeArc(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double dRadius, bool bClockwise)
{
    // No circle through two points has a radius below half their distance. For points 6 apart a
    // radius of 2 is raised to 3, a half circle.
    const double dHalfChord = std::hypot(oTo.GetX() - oFrom.GetX(), oTo.GetY() - oFrom.GetY()) / 2.0;
    const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    if (spArc->Create(oFrom, oTo, std::max(dRadius, dHalfChord), bClockwise) != GMP::GMP_OK)
        return nullptr;
    return spArc;
}

/// One element of the profile between two, or null with the status.
GMP::SegmentPtrC Interpolate(const GMP::SegmentC& oStart, const GMP::SegmentC& oEnd, double f, int& nStatus)
{
    const GMP::Point3DC oFrom = Between(oStart.GetFromPoint(), oEnd.GetFromPoint(), f);
    const GMP::Point3DC oTo = Between(oStart.GetToPoint(), oEnd.GetToPoint(), f);
    const auto* poStartArc = dynamic_cast<const GMP::CircularArcC*>(&oStart);
    const auto* poEndArc = dynamic_cast<const GMP::CircularArcC*>(&oEnd);
    const bool bStartLine = dynamic_cast<const GMP::LineC*>(&oStart) != nullptr;
    const bool bEndLine = dynamic_cast<const GMP::LineC*>(&oEnd) != nullptr;

    GMP::SegmentPtrC spElement;
    if (bStartLine && bEndLine) {
        const auto spLine = GMP::MakeCounted<GMP::LineC>();
        if (spLine->Create(oFrom, oTo) == GMP::GMP_OK)
            spElement = spLine;
    } else if (poStartArc && poEndArc) {
        const double ra = std::abs(poStartArc->GetRadius());
        const double rb = std::abs(poEndArc->GetRadius());
        // The radius runs linearly: from 4 to 6 at f = 0.25 it is 4.5. The direction is that of
        // the start arc, whatever the end arc has.
        spElement = MakeArc(oFrom, oTo, ra + (rb - ra) * f, poStartArc->IsClockwise());
    } else if ((bStartLine && poEndArc) || (poStartArc && bEndLine)) {
        // The curvature fades in or out with the square of the radius.
        const GMP::CircularArcC& oArc = poEndArc ? *poEndArc : *poStartArc;
        const double r = oArc.GetRadius();
        // A line counts as curvature 0. With r = 5 and the arc at the end, f = 0.25 gives q = 0.25
        // / 25 = 0.01 and a radius of 10. The lower bound avoids a division by zero at the line's
        // end and caps the radius at 100000.
        const double q = std::max((poEndArc ? f : 1.0 - f) / (r * r), LEAST_CURVATURE);
        spElement = MakeArc(oFrom, oTo, std::sqrt(1.0 / q), oArc.IsClockwise());
    } else {
        nStatus = TS_ElementKind;
        return nullptr;
    }
    if (!spElement)
        nStatus = TS_ElementFailed;
    return spElement;
}

} // namespace

// Fills the section for the current position and leaves the outcome in the wizard's section
// status.
void TunnelLayerC::ComputeSection(const GMP::LineC& oCut, const ChainageC& oChainage, KSN::SectionC& oSection)
{
    TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    if (!VERIFY(poWizard))
        return;
    oSection.Clear();
    if (!oChainage.IsChainageValid()) {
        // Without profiles a missing chainage is no matter for the status, which then stays as it
        // was.
        if (HasProfiles())
            poWizard->SetSectionStatus(TS_NoChainage);
        return;
    }
    if (!VERIFY(GetCentreline()))
        return;
    AddAxisNode(oCut, oSection);

    const int nType = GetProfileType();
    if (nType != TunnelConfigModelC::TP_Vertical && nType != TunnelConfigModelC::TP_Perpendicular)
        return;
    // For perpendicular profiles the setout model may hold a chainage of the profile itself, which
    // replaces the one passed in if it is valid.
    ChainageC oAt = oChainage;
    if (nType == TunnelConfigModelC::TP_Perpendicular) {
        if (const KVX::SetoutModelC* poModel = KVX::ActiveSetoutModel()) {
            if (const ChainageC oProfile = poModel->GetChainage(MVI_ActProfileChainage); oProfile.IsChainageValid())
                oAt = oProfile;
            // This node carries the profile's centre height at offset 0. It must be added before
            // ComputeProfileSection, because GetAxisHeight prefers the first section node over the
            // axis node.
            if (const ValueC oCentre = poModel->GetDouble(MVI_ActProfileCentreHgt); oCentre.IsValid())
                if (auto* poCross = dynamic_cast<KVX::CrossSectionC*>(&oSection))
                    poCross->AddSectionNode(GMP::MakeCounted<KVX::CrossSectionNodeC>(0.0, oCentre, KVX::DS_Normal));
        }
    }
    ValueC oRotation;
    poWizard->SetSectionStatus(ComputeProfileSection(oAt, oSection, oRotation));
}

// Works for the chainage given and touches neither the setout model nor the wizard's status, so it
// suits points other than the current one. oRotation stays empty unless the profile was turned.
int TunnelLayerC::ComputeSetoutSection(const GMP::LineC& oCut, const ChainageC& oChainage, KSN::SectionC& oSection,
                                       ValueC& oRotation)
{
    oRotation.SetEmpty();
    oSection.Clear();
    if (!VERIFY(oChainage.IsChainageValid()) || !VERIFY(GetCentreline()))
        return TS_NoChainage;
    AddAxisNode(oCut, oSection);
    const int nType = GetProfileType();
    if (nType != TunnelConfigModelC::TP_Vertical && nType != TunnelConfigModelC::TP_Perpendicular)
        return TS_Failed;
    return ComputeProfileSection(oChainage, oSection, oRotation);
}

// Reduces the status to yes or no; the section may already hold the axis node when the result is
// false.
bool TunnelLayerC::ComputeScanSection(const GMP::LineC& oCut, const ChainageC& oChainage, KSN::SectionC& oSection,
                                      ValueC& oRotation)
{
    return ComputeSetoutSection(oCut, oChainage, oSection, oRotation) == TS_OK;
}

// False when the cut misses the axis or the section does not take the node. GetAxisHeight later
// finds this node by the axis's id.
bool TunnelLayerC::AddAxisNode(const GMP::LineC& oCut, KSN::SectionC& oSection) const
{
    const KVX::CrossSectionNodePtrC spNode = GetCentreline()->Cut(oCut);
    return spNode && oSection.AddNode(spNode);
}

// Finds the nearest profile at or before the chainage and the nearest one after it. With profiles
// at 100 and 120, chainage 100 gives both and chainage 90 gives TS_NoProfile.
int TunnelLayerC::FindProfiles(double dChainage, ProfileC& oStart, ProfileC& oEnd) const
{
    double dBestStart = -1.0e10;
    double dBestEnd = 1.0e10;
    const KSN::StringlineC* poStart = nullptr;
    const KSN::StringlineC* poEnd = nullptr;
    for (const KSN::StringlinePtrC& spLine : GetStringlines()) {
        const std::optional<KSN::ChainageInfoC> oInfo = spLine->GetChainageInfo();
        // A stringline that begins and ends at the same chainage is a profile; lines that run
        // along the tunnel are passed over.
        if (!oInfo || oInfo->oBegin.GetValue() != oInfo->oEnd.GetValue())
            continue;
        const double dAt = oInfo->oBegin.GetDbl();
        // A profile exactly at the chainage counts as the start. Of two at the same chainage the
        // first in the list stays, as the comparison with the best so far is strict.
        if (dAt <= dChainage && dAt > dBestStart) {
            dBestStart = dAt;
            poStart = spLine.get();
        } else if (dAt > dChainage && dAt < dBestEnd) {
            dBestEnd = dAt;
            poEnd = spLine.get();
        }
    }
    if (!poStart || !poStart->GetGeometry())
        return TS_NoProfile;
    oStart = {poStart->GetGeometry(), dBestStart};
    // Beyond the last profile that one goes on unchanged: the end is the same shape as the start,
    // which ComputeProfileSection recognises.
    if (!poEnd) {
        oEnd = oStart;
        return TS_OK;
    }
    if (!poEnd->GetGeometry())
        return TS_NoProfile;
    oEnd = {poEnd->GetGeometry(), dBestEnd};
    return TS_OK;
}

int TunnelLayerC::ComputeProfileSection(const ChainageC& oChainage, KSN::SectionC& oSection, ValueC& oRotation) const
{
    oRotation.SetEmpty();
    if (!oChainage.IsChainageValid())
        return TS_NoChainage;
    ProfileC oStart;
    ProfileC oEnd;
    if (const int nStatus = FindProfiles(oChainage.GetDbl(), oStart, oEnd); nStatus != TS_OK)
        return nStatus;
    const std::vector<GMP::SegmentPtrC> aspStart = oStart.spShape->GetSegments();
    const std::vector<GMP::SegmentPtrC> aspEnd = oEnd.spShape->GetSegments();
    // Elements are paired by their index, so both profiles need the same number of them.
    if (aspStart.size() != aspEnd.size())
        return TS_ElementCountsDiffer;
    if (aspStart.empty())
        return TS_ProfileUnusable;
    // One shape on both sides needs no interpolation, and its elements are used as they are.
    if (oStart.spShape == oEnd.spShape)
        return BuildCrossSection(aspStart, oChainage, oSection, oRotation);

    const double dSpan = oEnd.dChainage - oStart.dChainage;
    // The share of the way from start to end: profiles at 100 and 120 with chainage 105 give 5 /
    // 20 = 0.25. The test for zero guards the division.
    const double f = dSpan == 0.0 ? 1.0 : (oChainage.GetDbl() - oStart.dChainage) / dSpan;
    std::vector<GMP::SegmentPtrC> aspBetween;
    for (std::size_t i = 0; i < aspStart.size(); ++i) {
        int nStatus = TS_OK;
        GMP::SegmentPtrC spElement = Interpolate(*aspStart[i], *aspEnd[i], f, nStatus);
        if (!spElement)
            return nStatus;
        aspBetween.push_back(std::move(spElement));
    }
    return BuildCrossSection(aspBetween, oChainage, oSection, oRotation);
}

// Chains the elements into nodes and edges. Profile coordinates are relative to the axis: X
// becomes the offset, and Y is added to the axis height.
int TunnelLayerC::BuildCrossSection(const std::vector<GMP::SegmentPtrC>& aspElements, const ChainageC& oChainage,
                                    KSN::SectionC& oSection, ValueC& oRotation) const
{
    oRotation.SetEmpty();
    if (aspElements.empty())
        return TS_ProfileUnusable;
    ValueC oAxisHeight;
    if (GetAxisHeight(oSection, oAxisHeight) != TS_OK)
        return TS_ProfileUnusable;

    // Turning needs both the layer's switch and at least one rotation record; otherwise the
    // vertices stay as designed and oRotation stays empty.
    std::optional<RotationC> oTurn;
    if (m_bRotateProf && !m_aoRotations.empty())
        oTurn.emplace(oChainage, *this);
    // The turn comes first, about the profile's own origin, and the height is added afterwards.
    // Unturned, vertex (2, 3) at an axis height of 100 becomes offset 2, height 103.
    const auto Place = [&](const GMP::Point3DC& oVertex) {
        GMP::Point3DC oTurned = oVertex;
        if (oTurn)
            oTurn->Rotate(oVertex, oTurned);
        return GMP::MakeCounted<KVX::CrossSectionNodeC>(oTurned.GetX(), oAxisHeight + oTurned.GetY(), KVX::DS_Normal);
    };

    KSN::NodePtrC spFrom;
    for (const GMP::SegmentPtrC& spElement : aspElements) {
        // A line's edge keeps the undefined radius, which tells it from an arc's.
        double dRadius = UNDEFINED;
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(spElement.get()))
            dRadius = poArc->GetRadius();
        else if (!dynamic_cast<const GMP::LineC*>(spElement.get()))
            return TS_ElementKind;
        // Only the first element places its start point. Each later one begins at the node where
        // the last ended, so the edges share nodes and the outline has no gaps.
        if (!spFrom) {
            spFrom = Place(spElement->GetFromPoint());
            oSection.AddNode(spFrom);
        }
        const KSN::NodePtrC spTo = Place(spElement->GetToPoint());
        oSection.AddNode(spTo);
        oSection.AddEdge(
            GMP::MakeCounted<KVX::CrossSectionEdgeC>(spFrom, spTo, KVX::DS_Normal, GUI::COLOUR_BLACK, dRadius));
        spFrom = spTo;
    }
    if (oTurn)
        oRotation = oTurn->GetAngle();
    return TS_OK;
}

// Perpendicular profiles take the height of the first section node if it is valid. Otherwise, and
// for vertical ones, the height comes from the axis node.
int TunnelLayerC::GetAxisHeight(const KSN::SectionC& oSection, ValueC& oHeight) const
{
    oHeight.SetEmpty();
    if (GetProfileType() == TunnelConfigModelC::TP_Perpendicular) {
        const auto* poCross = dynamic_cast<const KVX::CrossSectionC*>(&oSection);
        if (poCross && !poCross->GetSectionNodes().empty() &&
            poCross->GetSectionNodes().front()->GetHeight().IsValid()) {
            oHeight = poCross->GetSectionNodes().front()->GetHeight();
            return TS_OK;
        }
    }
    const KVX::RoadStringlinePtrC spAxis = GetCentreline();
    if (!VERIFY(spAxis))
        return TS_Failed;
    // The axis must have exactly one node here; with none or several the height would be missing
    // or ambiguous.
    const KSN::NodeCollectionC aspNodes = oSection.FindNodes(spAxis->GetUniqueId());
    if (aspNodes.size() != 1 || !aspNodes[0]->GetOffset().IsValid() || !aspNodes[0]->GetHeight().IsValid())
        return TS_Failed;
    oHeight = aspNodes[0]->GetHeight();
    return TS_OK;
}

// Replaces the records of an earlier load. False means there was no axis or layer, or the layer
// has no records.
bool TunnelLayerC::LoadRotationRecords(const ODM::LayerRefC& oLayer)
{
    m_aoRotations.clear();
    const KVX::RoadStringlinePtrC spAxis = GetCentreline();
    if (!VERIFY(spAxis) || !VERIFY(oLayer))
        return false;
    const ODM::FeatureRefC oAxisLine = oLayer.GetCentreline();
    // Records are moved by the axis's station shift to match its chainages: station 100 with a
    // shift of 50 is kept as 150. No axis line or no shift counts as 0.
    const double dShift = oAxisLine ? ValueC(ODM::DbStringlineAccessorC(oAxisLine).GetStationShift()).GetOr(0.0) : 0.0;
    for (const ODM::SuperElevationRefC& oRecord : ODM::SelectSuperElevations(oLayer)) {
        ODM::DbRoadSuperElevationC oRotation = oRecord.Get();
        oRotation.dStation += dShift;
        m_aoRotations.push_back(oRotation);
    }
    return !m_aoRotations.empty();
}

KSN::LayerPtrC TunnelLoaderC::LoadLayer(const ODM::LayerRefC& oLayer)
{
    const KSN::LayerPtrC spLayer = RoadLoaderC::LoadLayer(oLayer);
    // The cast also covers a null layer, which is then returned as it came.
    if (auto* poTunnel = dynamic_cast<TunnelLayerC*>(spLayer.get())) {
        if (poTunnel->GetCentreline())
            poTunnel->LoadRotationRecords(oLayer);
        poTunnel->SetRotateProfile(ODM::DbTunnelLayerAccessorC(oLayer).GetRotateProfile());
    }
    return spLayer;
}

// LoadLayer adds rotations and the rotate switch only to a layer of this type.
KSN::LayerPtrC TunnelLoaderC::CreateLayer() const
{
    return GMP::MakeCounted<TunnelLayerC>();
}

} // namespace KVT
