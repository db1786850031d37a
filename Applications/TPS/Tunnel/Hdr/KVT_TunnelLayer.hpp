#pragma once

#include "Data/KVX_Layer.hpp"
#include "Data/KVX_RoadLoader.hpp"
#include "KVT_Ids.hpp"
#include "ODM_Road.hpp"

namespace KVT {

/// The design layer of a tunnel job: the axis, and profiles that lie at chainages of it. Its cross section at a
/// chainage is the profile there, interpolated element by element between the profiles on either side, turned by the
/// rotation where the layer asks for it, and lifted onto the axis. Each edge of the section is one element of the
/// profile: a line, or an arc with its signed radius.
class TunnelLayerC : public KVX::RoadLayerC {
public:
    /// Also notes the status of the profile in the tunnel wizard model.
    void ComputeSection(const GMP::LineC& oCut, const ChainageC& oChainage, KSN::SectionC& oSection) override;
    /// The section of the point to stake. The rotation there, or none.
    int ComputeSetoutSection(const GMP::LineC& oCut, const ChainageC& oChainage, KSN::SectionC& oSection,
                             ValueC& oRotation);
    /// False without a profile.
    bool ComputeScanSection(const GMP::LineC& oCut, const ChainageC& oChainage, KSN::SectionC& oSection,
                            ValueC& oRotation);

    /// The profile at a chainage into a section that holds the axis node already: a TunnelStatusT.
    int ComputeProfileSection(const ChainageC& oChainage, KSN::SectionC& oSection, ValueC& oRotation) const;
    /// Of the axis in a section: its node's, or with perpendicular profiles the first free node's.
    int GetAxisHeight(const KSN::SectionC& oSection, ValueC& oHeight) const;

    bool IsRotateProfile() const { return m_bRotateProf; }
    void SetRotateProfile(bool bRotate) { m_bRotateProf = bRotate; }
    /// In rising chainage, each moved by the axis's station shift. True if there is any.
    bool LoadRotationRecords(const ODM::LayerRefC& oLayer);
    void SetRotationRecords(std::vector<ODM::DbRoadSuperElevationC> aoRecords) { m_aoRotations = std::move(aoRecords); }
    const std::vector<ODM::DbRoadSuperElevationC>& GetRotationRecords() const { return m_aoRotations; }

    /// Whether it has profiles besides its axis.
    bool HasProfiles() const { return GetStringlineCount() >= 2; }

private:
    struct ProfileC {
        GMP::RefCountPtrC<GMP::PolycurveC> spShape;
        double dChainage = 0.0;
    };

    int FindProfiles(double dChainage, ProfileC& oStart, ProfileC& oEnd) const;
    int BuildCrossSection(const std::vector<GMP::SegmentPtrC>& aspElements, const ChainageC& oChainage,
                          KSN::SectionC& oSection, ValueC& oRotation) const;
    bool AddAxisNode(const GMP::LineC& oCut, KSN::SectionC& oSection) const;

    bool m_bRotateProf = false;
    std::vector<ODM::DbRoadSuperElevationC> m_aoRotations;
};

using TunnelLayerPtrC = GMP::RefCountPtrC<TunnelLayerC>;

/// Makes tunnel layers from a job, with their rotations.
class TunnelLoaderC : public KVX::RoadLoaderC {
public:
    KSN::LayerPtrC LoadLayer(const ODM::LayerRefC& oLayer) override;
    KSN::LayerPtrC CreateLayer() const override;
};

} // namespace KVT
