#pragma once

#include "Data/KVX_TaskData.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Setout/KVX_ShiftedLine.hpp"

namespace KVX {

/// A place in a cross section. Either value may be empty.
struct SectionPointC {
    ValueC oOffset;
    ValueC oHeight;

    /// Each value only where the line itself gives it, not its extension. Null gives neither.
    static SectionPointC Of(const KSN::SectionNodeC* poNode);

    bool IsValid() const { return oOffset.IsValid() && oHeight.IsValid(); }
    SectionPointC Raised(const ValueC& oBy) const { return {oOffset, oHeight + oBy}; }
    /// Sideways, and up or down with a gradient.
    SectionPointC Slid(const ValueC& oBy, const ValueC& oGradient) const;
    GMP::Point3DC ToPoint() const { return {oOffset.GetDbl(), oHeight.GetDbl()}; }
};

/// The straight through two places, seen from a third.
ShiftedLineC LineThrough(const SectionPointC& oFirst, const SectionPointC& oSecond, const SectionPointC& oFrom = {});

/// What the methods of the road share, and those that tunnel and rail derive from them.
class RoadSetoutMethodI : public SetoutMethodI {
public:
    /// An offset at an angle counts from the chainage to stake: without one, there are no values.
    void ExecuteCommand(int nCommand) override;

protected:
    /// The line across the road at the chainage to stake, from the centreline to the right.
    struct StakeLineC : GMP::LineC {
        using LineC::LineC;

        GMP::Point3DC At(const ValueC& oOffset) const;
    };

    enum StakeLineT { SL_Square, SL_AsDefined, SL_AsDefinedUnasked };

    /// The id of a road method brings its info page and its extras menu; with any other, the subclass sets them.
    RoadSetoutMethodI(int nMethodId, SetoutModelC* poModel);

    ValueC Get(int nId) const { return GetSetoutModel()->GetDouble(nId); }
    void Set(int nId, const ValueC& oValue) const { GetSetoutModel()->SetDouble(nId, oValue); }
    bool IsOn(int nId) const { return GetSetoutModel()->GetBool(nId); }
    void Announce(std::initializer_list<int> anIds) const;

    // For the point to stake

    /// Also sets MVI_DefTngDir and MVI_OffDir, and forgets the lines that were missing. Nothing off the centreline.
    /// For a line at an angle on a kink, the surveyor is asked once for each chainage which tangent counts.
    std::optional<StakeLineC> LayStakeLine(bool bNewChainage, StakeLineT eKind);
    /// Where a line crosses. If it does not, its name goes into the error item, and there is nothing.
    std::optional<SectionPointC> Cut(const RoadStringlineC& oLine, const StakeLineC& oStakeLine, int nErrorId,
                                     bool bWithHeight = true) const;
    /// Sets the shifts of the chainage to stake, with a warning if it has none, and MVI_OffDirPnt.
    void ShiftStakeLine(const StakeLineC& oStakeLine);
    /// A manual height stays as it is.
    void SetDesignPoint(const GMP::Point3DC& oPlace, const ValueC& oHeight) const;
    void ClearDesignPoint() const;
    bool IsSkew() const { return IsOn(MVI_ApplyDefOff) && IsOn(MVI_ApplyDefOffAngToCtl); }

    // For a measured position

    SectionPointC GetMeasured() const { return {Get(MVI_ActHosPntCtl), Get(MVI_ActHgt)}; }
    /// In the current cross section; null unless the line has exactly one.
    CrossSectionNodePtrC FindNode(const RoadStringlinePtrC& spLine) const;
    SectionPointC FindPlace(LineTypeT eLineType) const;
    /// Names those of up to three lines that the current cross section lacks, and says so once.
    void CheckLines(std::initializer_list<RoadStringlinePtrC> aspLines, bool bWithHeight = true);

    bool IsFollowingSide() const { return IsOn(MVI_ApplyDefOff) && IsOn(MVI_ApplyTogHos); }
    /// Notes the side that the pole is on. On a change of side, the point to stake goes along.
    void FollowSide(bool bRight);

    void SetDifferences(int nOffsetId, int nHeightId, const SectionPointC& oFrom) const;
    /// The way back from SetDifferences.
    SectionPointC GetPlace(int nOffsetId, int nHeightId) const;
    void SetStakeOffset(const ValueC& oFromCentreline) const;
    /// The height still to go to a design height, or to the manual one, with the height offset.
    void SetStakeHeight(const ValueC& oDesignHeight) const;
    /// The design straight above or below the pole.
    void SetDesignAtPole(const ValueC& oHeight) const;
    /// As the settings sign it.
    ValueC GetSignedAngle(const ShiftedLineC& oLine) const;

    /// With the reference shift on, moves a place along its line to where that meets the shifted surface.
    void ApplyReferenceShift(SectionPointC& oPlace, const SectionPointC& oOther) const;
    /// The height of the selected terrain model. Leaving it gives a warning, once.
    KSN::DtmResultC QueryTerrain(const GMP::Point3DC& oPoint) const;

    // Into the current cross section, if both ends are there
    void DrawEdge(const SectionPointC& oFrom, const SectionPointC& oTo) const;
    void DrawGuide(const SectionPointC& oFrom, const SectionPointC& oTo) const;
};

} // namespace KVX
