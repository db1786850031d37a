#pragma once

#include "GUI_Tabs.hpp"
#include "SUV_Model.hpp"

namespace SUV {

/// The figures and the map of the triangulation just made, and the ways to store it.
class TriResTabbedControllerC : public GUI::TabbedControllerC, private ModelUserC {
public:
    /// Of all its pages; the guide's section on the way from points to a volume carries it.
    static constexpr int HELP_TRIANGULATION_RESULTS = 379;

    explicit TriResTabbedControllerC(SurVolModelC& oModel);

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ChildT { CTL_StoreDtm = 4, CTL_StoreDxf = 5 };

    void AddSummaryPage();
    void AddDetailsPage();
};

class StoreDtmControllerC : public GUI::ControllerC, private ModelUserC {
public:
    explicit StoreDtmControllerC(SurVolModelC& oModel);

    void OnF1Pressed() override;
};

class StoreDxfControllerC : public GUI::ControllerC, private ModelUserC {
public:
    explicit StoreDxfControllerC(SurVolModelC& oModel);

    void OnF1Pressed() override;

private:
    StringC m_strFileName;
};

/// The figures and the map of a volume.
class VolResTabbedControllerC : public GUI::TabbedControllerC, private ModelUserC {
public:
    VolResTabbedControllerC(SurVolModelC& oModel, const VolumeC& oVolume);

private:
    void AddSummaryPage(const VolumeC& oVolume);
    void AddDetailsPage(const VolumeResultsC& oResults);
};

} // namespace SUV
