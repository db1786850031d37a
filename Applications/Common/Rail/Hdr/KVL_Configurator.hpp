#pragma once

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVL {

/// The rail job of the rail configuration.
class RailJobConfig : public KVX::JobConfigI {
public:
    std::unique_ptr<GUI::ComboLineCtrlC> CreateJobComboLine() const override;
    ODM::DbJobC::SubKindT GetJobSubKind() const override { return ODM::DbJobC::JSK_Corvane_Rail; }
};

/// The titles of the rail screens.
class RailPanelInfoC : public KVX::PanelInfoC {
public:
    StringC GetTitle(int nPanel) const override;
};

/// What the screens for viewing and editing a rail job call things.
class RailPanelInfoViewEditC : public KVX::PanelInfoViewEditC {
public:
    StringC GetLayerText(const KSN::LayerC* poLayer) const override;
    StringC GetChainagePageTitle(const KSN::LayerC* poLayer) const override;
    bool HasLayerPage() const override { return false; }
};

/// What turns the road application into the rail application. Each sensor's build adds its measuring controller.
class RailConfigC : public KVX::ConfigI {
public:
    RailConfigC();
    ~RailConfigC() override;

    int GetConfigId() const override;
    int GetModelId(ModelKindT eKind) const override;
    KVX::RoadLoaderC* GetLoader() override;
    KVX::JobConfigI* GetJobConfig() override { return &m_oJobConfig; }
    KVX::SetoutMethodContainerC* GetSetoutMethodContainer() override;
    const KVX::MenuConfigC* GetStakeMenuConfig() const override;
    const KVX::MenuConfigC* GetCheckMenuConfig() const override;
    const KVX::PanelInfoC* GetPanelInfo() const override { return &m_oPanelInfo; }
    const KVX::PanelInfoViewEditC* GetPanelInfoViewEdit() const override { return &m_oPanelInfoViewEdit; }

    std::unique_ptr<GUI::ControllerC> CreateConfigurationController() override;
    std::unique_ptr<GUI::ControllerC> CreateDefineController() override;
    std::unique_ptr<GUI::ControllerC> CreateExtraController() override { return nullptr; }
    bool IsMethodMenuShown() const override { return false; }

private:
    RailJobConfig m_oJobConfig;
    std::unique_ptr<KVX::MenuConfigC> m_poStakeMenu;
    std::unique_ptr<KVX::MenuConfigC> m_poCheckMenu;
    RailPanelInfoC m_oPanelInfo;
    RailPanelInfoViewEditC m_oPanelInfoViewEdit;
    std::unique_ptr<KVX::SetoutMethodContainerC> m_poMethods;
    std::unique_ptr<KVX::RoadLoaderC> m_poLoader;
};

/// The load-time object of a rail library, after the road library's: it registers the rail configuration, which is
/// then the active one, and the rail models 22 and 23, for as long as the library is loaded.
class RailConfiguratorC {
public:
    explicit RailConfiguratorC(std::unique_ptr<RailConfigC> poConfig);
    ~RailConfiguratorC();
    RailConfiguratorC(const RailConfiguratorC&) = delete;
    RailConfiguratorC& operator=(const RailConfiguratorC&) = delete;
};

} // namespace KVL
