#pragma once

#include "Config/KVX_MenuConfig.hpp"
#include "KVL_RailSetoutModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVL {

class RailLayerC;
class RailConfigModelC;

/// The rail methods' ids; the road's keep 1 to 8 and 501 to 509.
enum : int { SO_StakeTrack = 101, SO_CheckTrack = 601 };

/// What the rail computations answer beside the road's results.
enum : int { ERR_OffChainageLine = 151, ERR_ChainageNotOnTrack = 152 };

/// Stake track and check track: the design point of a line of the track, and the values of a position against both
/// rails, the lower rail and the plane of the rails. Positions are projected onto the track centre line; chainages
/// are those of the chainage centre line, where the track has one.
class RailSetoutMethodI : public KVX::SetoutMethodI {
public:
    RailSetoutMethodI(int nMethodId, std::unique_ptr<RailSetoutModelC> poModel);

    void Reset() override;
    /// Clearing the centre line's values of a position clears those of the rails too.
    void ExecuteCommand(int nCommand) override;
    KVX::ResultT ComputeDesignPoint(bool bNewChainage) override;
    /// The chainage and offset from the selected line of MVI_DefEst, MVI_DefNor.
    KVX::ResultT ApplyDefinedPoint() override;
    /// The way from the top of a pole square to a canted track to its foot; false where the pole stands plumb.
    bool CorrectPosition(const GMP::Point3DC& oMeasured, GMP::CoordC& oCorrection) override;
    void ComputeCentrelineData(const GMP::Point3DC& oPoint, KVX::SetoutModelC& oModel) const override;
    std::unique_ptr<KVX::SetoutDataI> CreateExtraSetoutData() const override;
    std::unique_ptr<KVX::CogoUtilsC> CreateCogoUtils() const override;
    std::unique_ptr<KVX::CogoPointStorerC> CreateCogoPointStorer() const override;
    bool IsStringlineMethod() const override { return true; }
    /// Turns a chainage of the chainage centre line into one of the track centre line.
    bool IsChainageValid(KVX::ChainageC& oChainage) const override;
    /// On a track with a chainage line, the chainage of that line where the position lies, as measuring counts it.
    KVX::ChainageC ProjectCurrentPosition() const override;

    /// Reacts to ERR_OffChainageLine and ERR_ChainageNotOnTrack; 1 for 0, else 0.
    int HandleComputationError(int nCode);

    /// The chainage to stake moves by the increment along the chainage centre line. False, with the chainage last
    /// accepted and a message, at the line's ends or where there is no design point.
    bool StepChainage();
    bool StepChainageBackwards();

    /// The displacement of a pendulum of length L hung from a mast square to the rail heads, towards the lower rail,
    /// and its angle from the plumb line: both positive (to the right) when the left rail is higher. False, with both
    /// empty, where a value is missing or zero, or where the cant exceeds the base.
    static bool ComputePendulumValues(const KVX::ValueC& oLength, const KVX::ValueC& oBase, const KVX::ValueC& oLeft,
                                      const KVX::ValueC& oRight, KVX::ValueC& oDisplacement, KVX::ValueC& oAngle);

    /// All rail values of a position against the design, into a model that holds the rail items.
    void ComputeTrackValues(KVX::SetoutModelC& oModel) const;

protected:
    /// The measured chainage on the chainage centre line, then the road's check.
    void CheckWorkingCorridor(const KSN::Project3DResultC& oFoot) override;
    void ComputeMeasuredPoint() override;
    /// The rails and the point to stake in the cross section.
    void AddDtmSectionEdges() override;

    RailSetoutModelC& GetRailModel() const { return static_cast<RailSetoutModelC&>(*GetSetoutModel()); }

private:
    bool m_bOutsideMessageArmed = true;
    /// The position has no chainage on the chainage centre line, so its track values stay empty.
    bool m_bOffChainageLine = false;
};

class StakeTrackMethodC : public RailSetoutMethodI {
public:
    StakeTrackMethodC();
};

class CheckTrackMethodC : public RailSetoutMethodI {
public:
    CheckTrackMethodC();
};

/// Check track, then stake track.
class RailSetoutMethodContainerC : public KVX::SetoutMethodContainerC {
public:
    RailSetoutMethodContainerC();
};

/// The active method as a rail method; null under any other.
RailSetoutMethodI* ActiveRailMethod();

/// The name of a line of the track, as the surveyor reads it.
StringC GetTrackLineName(int nTrackLine);

// The method menus, each with its one method, and the extras of each method
class StakeMenuConfigC : public KVX::MenuConfigC {
public:
    StakeMenuConfigC();
};
class CheckMenuConfigC : public KVX::MenuConfigC {
public:
    CheckMenuConfigC();
};
class StakeTrackExtraMenuConfigC : public KVX::MenuConfigC {
public:
    StakeTrackExtraMenuConfigC();
};
class CheckTrackExtraMenuConfigC : public KVX::MenuConfigC {
public:
    CheckTrackExtraMenuConfigC();
};

/// The extras command that takes the next position as the second rail head of a measurement of cant.
enum : int { CMD_ID_MEASURE_2ND_PT_SUPERELEV = 5090 };
void Measure2ndPtSuperElev();

} // namespace KVL
