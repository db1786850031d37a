#pragma once

#include "KVT_Ids.hpp"
#include "KVT_ShotDiagram.hpp"
#include "Setout/KVX_SetoutData.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVT {

class PointsAccessorC;

/// The measured point against the tunnel profile.
class TunnelDataC : public KVX::SetoutItemGroupC {
public:
    TunnelDataC();
    /// An empty chainage empties the item.
    bool SetChainage(int nId, const ChainageC& oValue) override;
};

/// The point to stake on a profile, the jumbo, and the automatic face stakeout. The definition outlives ClearAll.
class StakeDataC : public KVX::SetoutItemGroupC {
public:
    StakeDataC();
};

/// The names of the profiles on either side.
class CheckDataC : public KVX::SetoutItemGroupC {
public:
    CheckDataC();
};

/// What a profile scan works with. ClearAll leaves it.
class ScanDataC : public KVX::SetoutItemGroupC {
public:
    ScanDataC();
};

/// The setout model of every tunnel method. It keeps its own section of the profile at the chainage to stake.
class TunnelSetoutModelC : public KVX::SetoutModelC {
public:
    static constexpr int SETTINGS_SET = 10;
    static constexpr std::uint32_t SETTINGS_VERSION = 0;

    TunnelSetoutModelC();

    const KVX::CrossSectionPtrC& GetCrossSection() const { return m_spCrossSection; }

    bool StoreApplSettings() override;
    /// With the profile check (type 6), against the profile limit; otherwise the road's limits.
    bool CheckQuality() override;
    /// The stake methods keep whether offsets apply and how the point is given.
    bool LoadSettings() override;
    bool SaveSettings() const override;

protected:
    /// Writes the profile values that have one.
    void WriteTunnelValues(PointsAccessorC& oRecord) const;

private:
    KVX::CrossSectionPtrC m_spCrossSection;
};

/// Checking profiles.
class CheckModelC : public TunnelSetoutModelC {
public:
    CheckModelC();
    bool StoreSetoutPoint(const ODM::DbRefC& oPoint) override;
    void WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const override;
};

/// Staking faces and profiles; each of those methods has one.
class StakeModelC : public TunnelSetoutModelC {
public:
    StakeModelC();
    bool StoreSetoutPoint(const ODM::DbRefC& oPoint) override;
    void WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const override;

    /// The extras asked for the jumbo check, which the next measurement runs.
    bool m_bJumboCheckRequested = false;
    /// A measurement has come since the last computation.
    bool m_bMeasurementTaken = false;

    /// The drill points of the face for the automatic stakeout; the pages that show them share it.
    const ShotDiagramPtrC& GetShotDiagram() const { return m_spShotDiagram; }

private:
    ShotDiagramPtrC m_spShotDiagram = GMP::MakeCounted<ShotDiagramContainerC>();
};

} // namespace KVT
