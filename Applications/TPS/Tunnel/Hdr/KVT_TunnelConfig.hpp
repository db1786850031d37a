#pragma once

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Config/KVX_MenuConfig.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVT {

class TunnelJobConfig : public KVX::JobConfigI {
public:
    std::unique_ptr<GUI::ComboLineCtrlC> CreateJobComboLine() const override;
    ODM::DbJobC::SubKindT GetJobSubKind() const override { return ODM::DbJobC::JSK_Corvane_Tunnel; }
};

class StakeMenuConfigC : public KVX::MenuConfigC {
public:
    StakeMenuConfigC();
};

class CheckMenuConfigC : public KVX::MenuConfigC {
public:
    CheckMenuConfigC();
};

/// The titles of the screens, which name the tunnel's method.
class PanelInfoC : public KVX::PanelInfoC {
public:
    StringC GetTitle(int nPanel) const override;
};

/// Viewing and editing a tunnel job: its lines are the axis and the profiles, and only the axis's chainages can be
/// edited.
class TunnelPanelInfoViewEditC : public KVX::PanelInfoViewEditC {
public:
    StringC GetStringlineCountTitle() const override;
    /// The profiles: every line of the layer but the axis.
    std::size_t GetElementCount(const KSN::LayerC* poLayer) const override;
    bool HasLayerPage() const override { return false; }
    bool HasAdditionalPage() const override { return false; }
};

/// What makes the road library the tunnel application.
class TunnelConfigC : public KVX::ConfigI {
public:
    TunnelConfigC();
    ~TunnelConfigC() override;

    int GetConfigId() const override;
    int GetModelId(ModelKindT eKind) const override;

    KVX::RoadLoaderC* GetLoader() override { return m_poLoader.get(); }
    KVX::JobConfigI* GetJobConfig() override { return &m_oJobConfig; }
    KVX::SetoutMethodContainerC* GetSetoutMethodContainer() override { return m_poMethods.get(); }
    const KVX::MenuConfigC* GetStakeMenuConfig() const override { return &m_oStakeMenu; }
    const KVX::MenuConfigC* GetCheckMenuConfig() const override { return &m_oCheckMenu; }
    const KVX::PanelInfoC* GetPanelInfo() const override { return &m_oPanelInfo; }
    const KVX::PanelInfoViewEditC* GetPanelInfoViewEdit() const override { return &m_oPanelInfoViewEdit; }

    std::unique_ptr<GUI::ControllerC> CreateMeasController() override;
    std::unique_ptr<GUI::ControllerC> CreateConfigurationController() override;
    std::unique_ptr<GUI::ControllerC> CreateDefineController() override;
    /// The table of sectors, before a scan in sectors.
    std::unique_ptr<GUI::ControllerC> CreateExtraController() override;

private:
    TunnelJobConfig m_oJobConfig;
    StakeMenuConfigC m_oStakeMenu;
    CheckMenuConfigC m_oCheckMenu;
    PanelInfoC m_oPanelInfo;
    TunnelPanelInfoViewEditC m_oPanelInfoViewEdit;
    std::unique_ptr<KVX::SetoutMethodContainerC> m_poMethods;
    std::unique_ptr<KVX::RoadLoaderC> m_poLoader;
};

/// The tunnel library's load-time object: it adds the configuration, which becomes the active one, and the models.
class TunnelConfiguratorC {
public:
    TunnelConfiguratorC();
    virtual ~TunnelConfiguratorC();
    TunnelConfiguratorC(const TunnelConfiguratorC&) = delete;
    TunnelConfiguratorC& operator=(const TunnelConfiguratorC&) = delete;
};

} // namespace KVT
