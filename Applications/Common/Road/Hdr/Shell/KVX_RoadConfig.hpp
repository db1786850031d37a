#pragma once

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"

namespace KVX {

class RoadJobConfigC : public JobConfigI {
public:
    std::unique_ptr<GUI::ComboLineCtrlC> CreateJobComboLine() const override;
    ODM::DbJobC::SubKindT GetJobSubKind() const override { return ODM::DbJobC::JSK_Corvane_Road; }
};

/// The road's configuration. That of each sensor adds the measuring controller.
class RoadConfigC : public ConfigI {
public:
    RoadConfigC();
    ~RoadConfigC() override;

    int GetConfigId() const override;
    int GetModelId(ModelKindT eKind) const override;

    RoadLoaderC* GetLoader() override { return m_poLoader.get(); }
    JobConfigI* GetJobConfig() override { return &m_oJobConfig; }
    SetoutMethodContainerC* GetSetoutMethodContainer() override { return m_poMethods.get(); }
    const MenuConfigC* GetStakeMenuConfig() const override { return m_poStakeMenu.get(); }
    const MenuConfigC* GetCheckMenuConfig() const override { return m_poCheckMenu.get(); }
    const PanelInfoC* GetPanelInfo() const override { return m_poPanelInfo.get(); }
    const PanelInfoViewEditC* GetPanelInfoViewEdit() const override { return m_poPanelInfoViewEdit.get(); }

    std::unique_ptr<GUI::ControllerC> CreateConfigurationController() override;
    std::unique_ptr<GUI::ControllerC> CreateDefineController() override;

private:
    RoadJobConfigC m_oJobConfig;
    std::unique_ptr<MenuConfigC> m_poStakeMenu;
    std::unique_ptr<MenuConfigC> m_poCheckMenu;
    std::unique_ptr<SetoutMethodContainerC> m_poMethods;
    std::unique_ptr<PanelInfoC> m_poPanelInfo;
    std::unique_ptr<PanelInfoViewEditC> m_poPanelInfoViewEdit;
    std::unique_ptr<RoadLoaderC> m_poLoader;
};

/// The first load-time object of a road library. While it lives, the settings and the object wizard model exist.
/// That of each sensor calls AddConfig from its constructor.
class RoadConfiguratorC {
public:
    RoadConfiguratorC();
    /// Also ends the configuration container and the model manager, with whatever they still hold.
    virtual ~RoadConfiguratorC();
    RoadConfiguratorC(const RoadConfiguratorC&) = delete;
    RoadConfiguratorC& operator=(const RoadConfiguratorC&) = delete;

protected:
    /// Registers the configuration, which makes it the active one.
    static void AddConfig(std::unique_ptr<RoadConfigC> poConfig);
};

} // namespace KVX
