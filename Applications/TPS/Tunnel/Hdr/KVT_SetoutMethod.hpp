#pragma once

#include "KVT_Ids.hpp"
#include "Methods/KVX_RoadSetoutMethod.hpp"
#include "Setout/KVX_SetoutItems.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVT {

/// The road's values that every tunnel info page offers first, in the road's order.
inline constexpr int ROAD_INFO_VALUES[] = {
    KVX::MVI_NamTskStl,      KVX::MVI_DelHosPntStk,    KVX::MVI_DelVosPntStk,    KVX::MVI_DelSta,
    KVX::MVI_ActSta,         KVX::MVI_StlActHosPntRef, KVX::MVI_StlActVosPntRef, KVX::MVI_StlNamRef,
    KVX::MVI_ActVosPntCtl,   KVX::MVI_ActSqrVosPntCtl, KVX::MVI_ActHgtCtl,       KVX::MVI_ActRadCtl,
    KVX::MVI_ActTypCtl,      KVX::MVI_ActHosPntCtl,    KVX::MVI_ActTngCtl,       KVX::MVI_DelStaNeaHzTng,
    KVX::MVI_DelStaNeaVtTng, KVX::MVI_ActRatXslCtl,    KVX::MVI_ActDirPntDefPnt, KVX::MVI_ActDstPntDefPnt,
    KVX::MVI_DefEst,         KVX::MVI_DefNor,          KVX::MVI_DefHgt,          KVX::MVI_ActEst,
    KVX::MVI_ActNor,         KVX::MVI_ActHgt,          KVX::MVI_3DCoordQuality};

class TunnelLayerC;
class TunnelObjectWizardModelC;

/// The tunnel's values that an info page can show, with their labels.
const std::vector<std::pair<int, UTL::TextC>>& GetTunnelLines();

/// What the tunnel's methods share. The point to stake is given by the design chainage and either offsets from the
/// axis or a place on the profile there; a measured point is related to the profile at its own chainage. The section
/// of the point to stake is the model's own, that of the measured point the model's current one.
class TunnelSetoutMethodI : public KVX::RoadSetoutMethodI {
public:
    KVX::ResultT ComputeDesignPoint(bool bNewChainage) override;
    bool IsStringlineMethod() const override { return true; }
    /// Clearing the measured values clears the profile's with them.
    void ExecuteCommand(int nCommand) override;

    /// Turns a place on the profile (point modes 1 to 3) into the design offsets; a TunnelStatusT.
    virtual int ComputeDesignOffsets(const ChainageC& oChainage, const KSN::SectionC* poSection);
    /// Tells the surveyor why a computation failed, and puts a value out of range back into it. True only for 0.
    virtual bool ShowComputationError(int nStatus, const KSN::SectionC* poSection);
    /// The measured point against the profile at its chainage; a TunnelStatusT.
    virtual int ComputeProfileValues();

    /// The status of the last design point, beyond what ComputeDesignPoint can tell its callers.
    int GetDesignStatus() const { return m_nDesignStatus; }

protected:
    TunnelSetoutMethodI(int nMethodId, const UTL::TextC& oTitle, KVX::SetoutModelC* poModel);

    /// Also writes the profile's chainage and its axis height.
    void CheckWorkingCorridor(const KSN::Project3DResultC& oFoot) override;
    void ComputeMeasuredPoint() override;
    /// The element of the profile that the point is on stands out, and a line joins the point to its foot.
    void AddDtmSectionEdges() override { UpdateProfilePlot(); }
    void UpdateProfilePlot();

    /// The constant tunnel shift, which widens the profile.
    double GetConstantShift() const;
    /// Profiles square to the grade: the chainage and the height that an offset square to the grade gives.
    bool ComputeChainageShiftPerp(const ChainageC& oChainage, const ValueC& oOffset, ValueC& oShift) const;
    bool ConvertHgtDiffPerpToHgtDiffVertical(const ChainageC& oChainage, const ValueC& oOffset,
                                             ValueC& oVertical) const;

    /// The stake face's design point under the drilling pattern: on the jumbo's line from the design point, along the
    /// axis (turned back behind the face, and by the jumbo angles of the offsets page), as far from it as the measured
    /// point is in plan. False without a measured point or a design point.
    bool ComputeJumboDesignPoint(GMP::Point3DC& oPoint) const;

    static int GetProfileType();
    static TunnelLayerC* GetTunnelLayer();

private:
    int ComputeDesign(bool bNewChainage);
    /// The jumbo's own point for the design point, and its offset from the axis (MVI_DefJumboOffset).
    void ApplyJumboDesignPoint(const KVX::RoadStringlineC& oAxis, const ValueC& oAlong);
    /// The profile's rotation at the measured chainage, where the layer rotates its profiles; else empty.
    void WriteProfileRotation(const TunnelLayerC& oLayer);
    /// Offset, distances, part of the element and foot of the measured offsets against the profile, then the
    /// offsets turned with the profile; a TunnelStatusT.
    int MeasureAgainstProfile(const KSN::SectionC& oSection, const ValueC& oAcross, const ValueC& oUp);

    bool m_bShowError = true;
    int m_lHighlightedElement = 0;
    int m_nDesignStatus = 0;
};

class StakeFaceMethodC : public TunnelSetoutMethodI {
public:
    StakeFaceMethodC();

    /// The angles by which the jumbo is set, α across and β up (MVI_GuidanceJumboAlpha and Beta). Parallel to the
    /// axis: those by which the drill line at the point's offsets turns from the last measurement's line of sight. By
    /// the drilling pattern: those by which the line from the measured position to the design point turns from the
    /// axis, less the jumbo angles of the offsets page. Both are emptied when they cannot be computed, as for a
    /// measurement that cannot be read. Shows them if asked.
    bool CalcGuidanceJumboValues(bool bShowMessage, int nGuidanceType = 0);
    /// The station's chainage on the axis (MVI_StationChainage), empty off it.
    void UpdateStationChainage();
    /// Runs the jumbo check that the extras asked for, once a measurement has come.
    int ComputeProfileValues() override;
    /// The jumbo's angles belong to the point for which they were computed: another point empties them, so that they
    /// are neither shown nor stored with it.
    KVX::ResultT ComputeDesignPoint(bool bNewChainage) override;
    /// The chainage of the point to stake, its offsets, and the angles.
    static void ShowJumboValues();

private:
    bool CalcDrillingPatternValues();
    /// The measured position lies the jumbo's length from the design point, within its tolerance.
    static void CheckJumboPosition(const KVX::SetoutModelC& oModel, const TunnelObjectWizardModelC& oWizard);

    /// The design point of the jumbo's angles.
    GMP::Point3DC m_oJumboPoint;
};

class StakeProfMethodC : public TunnelSetoutMethodI {
public:
    StakeProfMethodC();
};

class CheckProfileMethodC : public TunnelSetoutMethodI {
public:
    CheckProfileMethodC();
};

/// Stake face, stake profile and check profile, in that order.
class TunnelSetoutMethodContainerC : public KVX::SetoutMethodContainerC {
public:
    TunnelSetoutMethodContainerC();
};

} // namespace KVT
