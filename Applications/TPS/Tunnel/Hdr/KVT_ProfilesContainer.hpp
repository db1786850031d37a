#pragma once

#include "Data/KVX_CrossSection.hpp"
#include "KVT_Ids.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Point.hpp"

#include <vector>

namespace KVT {

/// Sent on the container's notifier.
enum : int { EV_SelectedProfileChanged = 5102, EV_AimAtCurrentPoint = 5103 };

/// A scanned point as the job holds it, and what it is against the design profile of its profile.
struct ProfilePointC : GMP::RefCountC {
    StringC m_strPointId;
    ODM::UniqueIdT m_ulUniqueId = 0;
    ValueC oCurrentChainage; ///< where it was measured
    ValueC oOffset;          ///< from the axis
    ValueC oCentreHeight;    ///< of the axis, stored with the point
    ValueC oHeight;
    ValueC oProfileOffset; ///< stored, then computed for the selected profile
    ValueC oFromTop;
    double dAngle = UNDEFINED; ///< about the centre of the profile's points
    ODM::PointRefC oPoint;
    GMP::Point3DC oFoot; ///< on the design profile, (offset, height)

    /// Of the point above the axis.
    ValueC GetHeightAboveAxis() const { return oHeight - oCentreHeight; }
};
using ProfilePointPtrC = GMP::RefCountPtrC<ProfilePointC>;

/// The scanned points that share one defined chainage, and a current one among them.
class ProfileInfoC : public GMP::RefCountC {
public:
    ProfileInfoC(unsigned nNumber, double dChainage, double dTime, const StringC& strLayer)
        : m_nNumber(nNumber), m_dChainage(dChainage), m_dTime(dTime), m_strLayer(strLayer)
    {
    }

    ProfilePointPtrC GetPoint(std::size_t iIndex) const;
    ProfilePointPtrC GetCurrentPoint() const { return GetPoint(m_iCurrent); }
    bool SelectPoint(std::size_t iIndex);
    bool SelectPointById(ODM::UniqueIdT ulId);
    std::size_t GetCurrentIndex() const { return m_iCurrent; }
    std::size_t GetPointCount() const { return m_aspPoints.size(); }
    bool SelectPrevPoint();
    bool SelectNextPoint();

    double GetChainage() const { return m_dChainage; }
    StringC GetChainageText() const;
    double GetTimeStamp() const { return m_dTime; }
    unsigned GetNumber() const { return m_nNumber; }
    const StringC& GetLayerName() const { return m_strLayer; }
    bool IsSorted() const { return m_bSorted; }

    void AddPoint(const ProfilePointPtrC& spPoint);
    /// Also marks the point deleted in the job; a job that refuses keeps the point here too.
    bool DeletePoint(std::size_t iIndex, bool bFromJob);
    /// Largest angle first; once, until a point is added.
    bool SortPoints();
    /// Against the design section: the offset to the profile, the distance from its top and the foot; then the angles
    /// about the centre of the points.
    void ComputePointOffsets(const KVX::CrossSectionC* poDesign, const ValueC& oRotation);

private:
    std::vector<ProfilePointPtrC> m_aspPoints;
    unsigned m_nNumber;
    double m_dChainage;
    double m_dTime;
    StringC m_strLayer;
    bool m_bSorted = false;
    std::size_t m_iCurrent = 0;
};
using ProfileInfoPtrC = GMP::RefCountPtrC<ProfileInfoC>;

/// The profiles that the scan has stored in the measurement job, read incrementally, in chainage order, with a
/// selected one and its sections: the measured points and the design profile at its chainage.
class ProfilesContainerC : public GMP::RefCountC {
public:
    ProfilesContainerC();

    /// Adds the points stored since the last reading; true when it ran to its end.
    bool ReadProfilesFromKbz();
    /// The profile at the chainage, or else, if asked, the nearest: the later of two as near.
    bool SetSelectedProfile(double dChainage, bool bNearest);
    /// Computes the selected profile's values and sections; announces a profile at another chainage.
    bool SelectedProfileChanged();
    bool UpdateCrossSectionMeasured();

    ProfileInfoPtrC GetProfile(std::size_t iIndex) const;
    ProfileInfoPtrC GetSelectedProfile() const { return GetProfile(m_iSelected); }
    bool SelectProfile(std::size_t iIndex);
    std::size_t GetSelectedIndex() const { return m_iSelected; }
    std::size_t GetProfileCount() const { return m_aspProfiles.size(); }
    bool IsFirstProfileSelected() const { return m_iSelected == 0; }
    bool IsLastProfileSelected() const { return m_iSelected + 1 >= m_aspProfiles.size(); }
    bool SelectPrevProfile();
    bool SelectNextProfile();
    /// A profile keeps the points that the job would not let go, and then the call is false.
    bool DeleteProfile(std::size_t iIndex);
    void Clear();

    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    const KVX::CrossSectionPtrC& GetDesignSection() const { return m_spDesign; }
    /// The measured points of the selected profile, in their order round the profile.
    const KVX::CrossSectionPtrC& GetMeasuredSection() const { return m_spMeasured; }

    /// The design profile at a chainage of the selected layer, in (offset, height).
    static bool ComputeDesignSection(double dChainage, KVX::CrossSectionC& oSection, ValueC& oRotation);

private:
    void AddScannedPoint(const ODM::DbDatabaseC& oJob, const ODM::ApplicationRefC& oHeader, const StringC& strLayer,
                         const ODM::PointFieldsC& oPoint);

    KVX::CrossSectionPtrC m_spMeasured;
    KVX::CrossSectionPtrC m_spDesign;
    OBS::SubjectC m_oNotifier;
    std::vector<ProfileInfoPtrC> m_aspProfiles;
    std::size_t m_iSelected = 0;
    ODM::UniqueIdT m_ulLastHeader = 0;
    ODM::UniqueIdT m_ulLastPoint = 0;
    double m_dAnnounced = UNDEFINED;
};
using ProfilesContainerPtrC = GMP::RefCountPtrC<ProfilesContainerC>;

} // namespace KVT
