#pragma once

#include "GUI_Dialog.hpp"
#include "REF_Application.hpp"
#include "Settings/QAF_AppConfigController.hpp"

namespace QAF {
class DataManagementPointCtrlC;
class DisplayMaskCtrlC;
} // namespace QAF

namespace REF {

/// The general settings: chainages or distances, whether the place to stake may be changed while staking, and
/// whether the results show after a stored point. A sensor build adds its lines below them.
class GeneralPageDialogC : public GUI::DialogC {
public:
    explicit GeneralPageDialogC(RefLineConfigC& oConfig);

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void UpdateModel() override;

    RefLineConfigC& GetConfig() const { return m_oConfig; }

private:
    enum { ID_ChainUse = 1, ID_AllowStakeDef = 2, ID_ViewResults = 3 };
    RefLineConfigC& m_oConfig;
};

/// How staking guides: the orientation with the point that two of them need, the stake mode, the bull's-eye and the
/// beep. A sensor build gives the orientations it offers.
class GraphicsPageDialogC : public GUI::DialogC {
public:
    /// An orientation to a point of the stake job, or of the measurement job.
    enum { ORI_StakePoint = 3, ORI_StorePoint = 4 };

    explicit GraphicsPageDialogC(RefLineConfigC& oConfig);

    /// The chosen orientation comes in eOrientation. False while the orientation needs a point that is not named.
    bool IsOrientRefValid(int& eOrientation);
    /// Gives the focus to the point line of the orientation; false for one without.
    bool FocusOrientRefCtrl(int eOrientation);

protected:
    enum { ID_Orientation = 1, ID_StakeMode = 2, ID_Visual = 3, ID_Beep = 4, ID_BeepType = 5, ID_BeepDist = 6 };

    void CreateCtrls() override;
    void OnShow() override;
    void UpdateFromModel() override;
    void UpdateModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

    /// The orientations in the order listed, as (text, stored value).
    virtual std::vector<GUI::ChoiceC> GetOrientations() const = 0;
    /// The orientation chosen on the page has changed.
    virtual void OnOrientationChanged(int /*eOrientation*/) {}

    RefLineConfigC& GetConfig() const { return m_oConfig; }

private:
    void ShowOrientRefCtrl(int eOrientation);
    void Layout();

    RefLineConfigC& m_oConfig;
    GUI::ComboLineCtrlC* m_poOrientRefDummyCtrl = nullptr;
    QAF::DataManagementPointCtrlC* m_poStakePointCtrl = nullptr;
    QAF::DataManagementPointCtrlC* m_poStorePointCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCurrentRefCtrl = nullptr;
    int m_eCurrentOrientation = -1;
};

/// The settings of a run on five pages: general, checks, design points, guidance and the information page. The
/// checks and the guidance belong to staking, and show in a staking task or when asked for. The settings are kept
/// for each sensor; an entry of another layout is not read, and the defaults take its place. A sensor build adds its
/// own values after the shared ones, and its own lines to the general and the guidance pages.
class ConfigControllerC : public QAF::AppConfigControllerC {
public:
    ConfigControllerC(RefLineConfigC& oConfig, bool bStakePages);

    RefLineConfigC& GetConfig() const { return m_oConfig; }
    /// Heights come from a terrain model.
    bool IsDtmUsed() const { return m_oConfig.GetHeightMode() == 4; }

    /// Refuses an orientation to a point while it names none.
    void OnF1Pressed() override;

protected:
    /// For the sensor build's constructor: loads the settings unless that has been done.
    void LoadSettings();

    void OnInitialize() override;
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override;
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override;
    /// The line keeps its choice of mask whether it is shown or not.
    void FollowRenamedMask() override;

    virtual std::unique_ptr<GeneralPageDialogC> CreateGeneralPage();
    virtual std::unique_ptr<GraphicsPageDialogC> CreateGraphicsPage() = 0;
    /// The sensor's own values, after the shared ones; a null archive means the defaults.
    virtual void ReadSensorValues(CPI::ConfigSetArchiveC* poArchive) = 0;
    virtual void WriteSensorValues(CPI::ConfigSetArchiveC& oArchive) = 0;

private:
    RefLineConfigC& m_oConfig;
    bool m_bStakePages;
    GraphicsPageDialogC* m_poGraphicsPage = nullptr;
};

/// The caption of an information line's description; empty for a line that this system does not offer.
StringC GetInfoDescriptionText(const ConfigModelC::InfoDescriptionC& oDescription);

/// A named display mask of sixteen lines, kept for each sensor: set 10 with a total station, 11 with a receiver.
class ConfigMaskC {
public:
    static constexpr std::size_t ITEMS = 16;
    static constexpr std::size_t NAME_LENGTH = 6;

    ConfigMaskC(int nApplication, int nSet, bool bLoad);

    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive) { m_bActive = bActive; }
    const StringC& GetName() const { return m_strName; }
    /// Keeps the first six characters.
    void SetName(const StringC& strName);
    std::uint16_t GetItem(std::size_t unIndex) const { return unIndex < ITEMS ? m_ausItems[unIndex] : 0; }
    bool SetItem(std::size_t unIndex, std::uint16_t usItem);

    bool Load();
    bool Store() const;
    /// The lines of the active sensor; false without one.
    bool SetDefaults();

    /// The set of the active sensor.
    static int GetSensorSet();

private:
    int m_nApplication;
    int m_nSet;
    bool m_bActive = false;
    StringC m_strName;
    std::array<std::uint16_t, ITEMS> m_ausItems{};
};

} // namespace REF
