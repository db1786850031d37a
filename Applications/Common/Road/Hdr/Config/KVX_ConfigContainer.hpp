#pragma once

#include <memory>
#include <vector>

namespace GUI {
class ControllerC;
}

namespace KVX {

class InfoPageConfigC;
class JobConfigI;
class MenuConfigC;
class ObjectWizardModelC;
class PanelInfoC;
class PanelInfoViewEditC;
class RoadConfigModelC;
class RoadLoaderC;
class SetoutMethodContainerC;
class SetoutMethodI;
class SetoutModelC;

/// All that makes the shared code the road, the tunnel or the rail application.
class ConfigI {
public:
    enum ModelKindT { MODELKIND_Settings, MODELKIND_ObjectWizard };

    virtual ~ConfigI();

    /// The application's number: ODM::DbApplicationC::AT_Corvane for the road.
    virtual int GetConfigId() const = 0;
    /// The id of that model in the model manager.
    virtual int GetModelId(ModelKindT eKind) const = 0;

    virtual RoadLoaderC* GetLoader() = 0;
    virtual JobConfigI* GetJobConfig() = 0;
    virtual SetoutMethodContainerC* GetSetoutMethodContainer() = 0;
    virtual const MenuConfigC* GetStakeMenuConfig() const = 0;
    virtual const MenuConfigC* GetCheckMenuConfig() const = 0;
    virtual const PanelInfoC* GetPanelInfo() const = 0;
    virtual const PanelInfoViewEditC* GetPanelInfoViewEdit() const = 0;

    virtual std::unique_ptr<GUI::ControllerC> CreateMeasController() = 0;
    virtual std::unique_ptr<GUI::ControllerC> CreateConfigurationController() = 0;
    /// For the active method.
    virtual std::unique_ptr<GUI::ControllerC> CreateDefineController();
    /// A second definition panel, if the active method needs one.
    virtual std::unique_ptr<GUI::ControllerC> CreateExtraController();
    /// Without the menu, its only method starts at once.
    virtual bool IsMethodMenuShown() const { return true; }
};

/// The configurations of the loaded libraries, and which of them runs. Each build of the road library has its own.
class ConfigContainerC {
public:
    static ConfigContainerC* Instance();
    static void DestroyInstance();

    /// The configuration added last is the active one. False if its id is taken or there are five already.
    bool AddConfig(std::unique_ptr<ConfigI> poConfig);
    /// Null if there is none with that id.
    std::unique_ptr<ConfigI> RemoveConfig(int nConfigId);
    bool DestroyConfig(int nConfigId) { return RemoveConfig(nConfigId) != nullptr; }

    std::size_t GetConfigCount() const { return m_apoConfigs.size(); }
    ConfigI* GetConfigByIndex(std::size_t nIndex) const;
    ConfigI* GetConfig(int nConfigId) const;

    ConfigI* GetActiveConfig() const { return GetConfig(m_nActiveId); }
    bool SetActiveConfig(int nConfigId);
    /// The one whose jobs are being managed or viewed.
    ConfigI* GetActiveJobMgmtConfig() const { return GetConfig(m_nJobMgmtId); }
    bool SetActiveJobMgmtConfig(int nConfigId);

    bool IsCheckSetoutActive() const { return m_bCheckSetoutActive; }
    void SetCheckSetoutActive(bool bActive) { m_bCheckSetoutActive = bActive; }

    // Of the active configuration or, failing that, of the one for job management
    RoadConfigModelC* GetActiveRoadConfigModel() const;
    ObjectWizardModelC* GetActiveObjectWizardModel() const;

    // Null, or SO_None, until a method has been chosen
    SetoutMethodI* GetActiveSetoutMethod() const;
    int GetActiveSetoutMethodId() const;
    InfoPageConfigC* GetActiveInfoPageConfig() const;
    SetoutModelC* GetActiveSetoutModel() const;

private:
    template <class ModelT>
    ModelT* GetActiveModel(ConfigI::ModelKindT eKind) const;

    std::vector<std::unique_ptr<ConfigI>> m_apoConfigs;
    int m_nActiveId = 0;
    int m_nJobMgmtId = 0;
    bool m_bCheckSetoutActive = false;
};

} // namespace KVX
