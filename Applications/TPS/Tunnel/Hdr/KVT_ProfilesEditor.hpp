#pragma once

#include "GUI_Tabs.hpp"
#include "KVT_ProfilesContainer.hpp"
#include "Map/KVX_RoadBaseMapController.hpp"

namespace KVT {

/// The profiles that the scan has stored: a table of them, a table of the selected one's points, and a plot of it
/// against the design. Profiles and points can be deleted, a point edited and aimed at.
class ProfilesEdtiorTabbedControllerC : public GUI::TabbedControllerC {
public:
    /// The active page, in the tunnel's archive.
    static constexpr int SETTINGS_SET = 7;
    enum : int { DLG_PROFILES = 1, DLG_POINTS = 2, DLG_MAP = 3 };
    enum : int { PAGE_Profiles = 0, PAGE_Points = 1, PAGE_Plot = 2 };

    ProfilesEdtiorTabbedControllerC();

    /// Turns the telescope to the current point of the selected profile.
    void AimAtCurrentPoint();

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnContainerEvent(int nCode, int nValue);
    void UpdateTitle();

    OBS::ObserverC m_oContainerObserver{this, &ProfilesEdtiorTabbedControllerC::OnContainerEvent};
};

/// The plot of the selected profile: its points, the design profile at its chainage, and the current point's offset
/// to it.
class ProfilesEditorMapControllerC : public KVX::RoadBaseMapControllerC {
public:
    ProfilesEditorMapControllerC();

    /// Draws the profile anew; fitted to it when it is another profile.
    void Refresh(bool bFit);

protected:
    void InitPlotViewTypes() override { SetPlotViewTypes(PV_CrossSection); }
    KVX::ChainageC GetChainage() const override;
    void CreateInfoCtrls() override;
    void UpdateInfoCtrls() override;
    void UpdatePlotView() override;
    GMP::Point3DC GetCentrePoint() const override;
    void OnMapEvent(int nEvent, int nValue) override;
    void OnEnter() override;

private:
    void SetKeys();
    void StepPoint(bool bForward);
    void StepProfile(bool bForward);
    void OnContainerEvent(int nCode, int nValue);

    KVX::CrossSectionsT m_aspSections;
    bool m_bFit = true;
    OBS::ObserverC m_oContainerObserver{this, &ProfilesEditorMapControllerC::OnContainerEvent};
};

/// The selected profile of the active scan method, and its container; null outside the scan.
ProfilesContainerC* ActiveProfiles();

} // namespace KVT
