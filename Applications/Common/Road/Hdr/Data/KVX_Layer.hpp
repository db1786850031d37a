#pragma once

#include "Data/KVX_Stringline.hpp"
#include "KSN_Layer.hpp"
#include "KVX_Ids.hpp"

#include <functional>

namespace KVX {

/// A layer of the road job, together with the lines of the data job that the surveyor has brought into it.
class RoadLayerC : public KSN::LayerC {
public:
    /// The line that chainages are measured on: for an individual method that is the chosen line.
    ElementIdentityC GetCentrelineId() const { return m_oCentrelineId; }
    /// Does nothing if the layer has no such line.
    void SetCentrelineId(const ElementIdentityC& oIdentity);
    /// For an individual method: the line also takes the place of the centreline that the design names.
    void UseAsCentreline(const ElementIdentityC& oIdentity);
    RoadStringlinePtrC GetCentreline() const { return GetStringline(m_oCentrelineId); }
    /// The line whose chainages the surveyor enters and sees. A track may count them along a line of its own.
    virtual RoadStringlinePtrC GetChainageLine() const { return GetCentreline(); }
    KSN::StringlinePtrC GetLayerCentreline() const override;

    /// Null if the layer has no such line.
    RoadStringlinePtrC GetStringline(const ElementIdentityC& oIdentity) const;
    /// Its own lines, then the additional ones.
    std::vector<RoadStringlinePtrC> GetAllStringlines() const;

    const std::vector<RoadStringlinePtrC>& GetStringlinesAdditional() const { return m_aspAdditional; }
    /// False for null, and for a line that is there already.
    bool AddStringlineAdditional(const RoadStringlinePtrC& spLine);
    bool RemoveStringlineAdditional(const ElementIdentityC& oIdentity);
    void RemoveAllStringlinesAdditional() { m_aspAdditional.clear(); }
    /// True if that added the line. An error of the job is shown.
    bool LoadStringlineFromDataJob(KSN::UniqueIdT ulUniqueId);

    /// The section must be a CrossSectionC. The additional lines come last in it, and get no edges.
    void ComputeSection(const GMP::LineC& oCut, const ChainageC& oChainage, KSN::SectionC& oSection) override;

    // These move the active model's chainage to stake, and tell the surveyor when that fails.
    ResultT IncrementChainage();
    ResultT DecrementChainage();
    /// To the measured chainage.
    bool EqualiseChainage();

    /// To the next chainage on the grid of increments, or to a tangent point on the way if the surveyor wants that.
    /// False at an end of the centreline.
    bool StepChainage(ChainageC& oChainage, const ValueC& oIncrement) const;

private:
    void RenewPartOf(CrossSectionC& oSection, const GMP::LineC& oCut, double dShare);

    ElementIdentityC m_oCentrelineId;
    std::vector<RoadStringlinePtrC> m_aspAdditional;
    std::size_t m_iCutPriorityIndex = 0; ///< The line with which the next partial update goes on.
};

using RoadLayerPtrC = GMP::RefCountPtrC<RoadLayerC>;

/// Offers the surveyor, in turn, the tangent points that the settings ask for on the way along a line from one
/// distance to another; the first one taken, or nothing.
std::optional<double> AskForTangentPoint(const KSN::StringlineC& oLine, double dFrom, double dTo,
                                         const std::function<StringC(double)>& fnShownChainage);

} // namespace KVX
