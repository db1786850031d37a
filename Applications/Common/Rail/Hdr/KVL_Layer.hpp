#pragma once

#include "Data/KVX_Layer.hpp"

namespace KVL {

/// A layer of a rail job: its design centre line is the track centre line, two of its lines may be the rails, and
/// another one may carry the chainages.
///
/// The road layer's centreline (GetCentreline) is the track centre line, along which positions are projected; its
/// chainage line (GetChainageLine) is the chainage centre line, which is the track centre line itself when the layer
/// has no separate one. Offsets from the track centre line are positive to the right; the rail with the
/// smaller offset is the left rail. A rail counts only if it lies less than 2 m from the track centre line.
class RailLayerC : public KVX::RoadLayerC {
public:
    enum StateT : std::uint32_t {
        STATE_NotAnalysed = 1,     ///< or the layer has no centre line
        STATE_Level = 2,           ///< the track centre line has no heights
        STATE_Vertical = 4,        ///< it has
        STATE_ChainageLine = 8,    ///< a separate line carries the chainages
        STATE_Rails = 0x10,        ///< both rails are known
        STATE_RailNotFound = 0x20, ///< there are two rails, but one of them is too far from the centre line
    };
    /// Which line of the track the work is on.
    enum TrackLineT { TRACK_LeftRail = 0, TRACK_CentreLine = 1, TRACK_RightRail = 2, TRACK_None = -1 };

    /// Finds the lines' roles, once for each load. False, with STATE_NotAnalysed or STATE_RailNotFound, if the
    /// layer has no centre line or a rail has no offset from it.
    bool CheckTrackDefinition();

    /// Whether every bit of the mask is set.
    bool HasState(std::uint32_t ulMask) const { return (m_ulState & ulMask) == ulMask; }
    std::uint32_t GetState() const { return m_ulState; }
    KSN::UniqueIdT GetChainageCLId() const { return m_ulChainageLine; }
    KSN::UniqueIdT GetLeftRailId() const { return m_ulLeftRail; }
    KSN::UniqueIdT GetRightRailId() const { return m_ulRightRail; }

    KVX::RoadStringlinePtrC GetTrackCentreline() const;
    KVX::RoadStringlinePtrC GetChainageCentreline() const;
    KVX::RoadStringlinePtrC GetChainageLine() const override { return GetChainageCentreline(); }
    /// Null where the layer has no such line.
    KVX::RoadStringlinePtrC GetTrackLine(int nTrackLine) const;

    /// A chainage of the chainage centre line becomes that of the same cross section on the track centre line. False
    /// where that section does not meet the track centre line.
    virtual bool ConvertToTrackChainage(KVX::ChainageC& oChainage) const;
    /// The other way: the chainage on the chainage centre line of a point; nothing beyond its ends.
    std::optional<KVX::ChainageC> ComputeChainageOnChainageCL(const GMP::Point3DC& oPoint) const;

private:
    std::optional<double> FindRailOffset(const KVX::RoadStringlineC& oRail, const KVX::RoadStringlineC& oTrack) const;

    std::uint32_t m_ulState = STATE_NotAnalysed;
    KSN::UniqueIdT m_ulLeftRail = 0;
    KSN::UniqueIdT m_ulRightRail = 0;
    KSN::UniqueIdT m_ulChainageLine = 0;
};

using RailLayerPtrC = GMP::RefCountPtrC<RailLayerC>;

/// The selected layer as a rail layer; null if it is none.
RailLayerPtrC ActiveRailLayer();

} // namespace KVL
