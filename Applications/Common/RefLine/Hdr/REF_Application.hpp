#pragma once

#include "GUI_Application.hpp"
#include "GUI_Dialog.hpp"
#include "GUI_Model.hpp"
#include "GUI_Tabs.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Model.hpp"
#include "REF_Texts.hpp"
#include "SDI_Position.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_Verify.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace GUI {
class BitmapTextSelectDialogC;
}

namespace QAF {
class SurveyModelC;
struct StartRequestC;
} // namespace QAF

namespace STO {
class ConfigModelC;
}

namespace REF {

/// The settings of a run, as the screens and the computations share them: the reference line's own, and the
/// stakeout's of the sensor in use, in one model. Each sensor build derives its model from that sensor's stakeout
/// settings and from this class, and keeps it in an entry of its own: set 0 with a total station, 1 with a receiver.
class RefLineConfigC : public ConfigModelC {
public:
    static constexpr std::uint32_t VERSION = 2;

    /// The same object as the stakeout's settings; it carries the orientation, the stake mode and the beep.
    virtual STO::ConfigModelC& GetStakeConfig() = 0;
    const STO::ConfigModelC& GetStakeConfig() const { return const_cast<RefLineConfigC*>(this)->GetStakeConfig(); }

    /// Marks the settings as changed, so that OK stores them.
    void SetChanged();
    bool IsLoaded() const;
    /// The orientation that the build's stake screens start with.
    virtual int GetDefaultOrientation() const = 0;
    /// The settings of the reference line and of the stakeout, without those of the sensor.
    void SetSharedDefaults();
};

/// The application of both sensor builds and both kinds, measuring to the line or staking to it. Its screens do not
/// know each other: each closes with a code, and this class picks the next from the screen, the code and the task. A
/// sensor build supplies the screens that measure.
class RefLineApplC : public GUI::ApplicationC {
public:
    /// The settings are the sensor build's, which the application owns from here on.
    RefLineApplC(int nNumber, int eApplKind, RefLineConfigC* poConfig);

    RefLineModelC& GetRefLineModel() const { return *m_poModel; }
    RefLineConfigC& GetConfig() const { return *m_poConfig; }
    /// The survey model of measuring to the line, or the stakeout model of staking to it; made once, at the start.
    GUI::ModelC* GetMeasuringModel() const { return m_poMeasuringModel.get(); }

    /// The sensor build's settings screen on the run's settings, which loads them the first time. With the stake
    /// pages it shows the checks and the guidance also in a measuring task.
    virtual std::unique_ptr<GUI::ControllerC> CreateConfigController(bool bStakePages) = 0;
    std::unique_ptr<GUI::ControllerC> CreateConfigController() { return CreateConfigController(false); }

    /// The settings record of both kinds: the last task of each, and the increments.
    bool LoadApplConfig();
    bool StoreApplConfig();

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    /// The screens that measure to the line and stake to it; made anew for every run of them.
    virtual std::unique_ptr<GUI::ControllerC> CreateMeasureController() = 0;
    virtual std::unique_ptr<GUI::ControllerC> CreateStakeController() = 0;
    void SetMeasuringModel(GUI::ModelC* poModel) { m_poMeasuringModel = UTL::RefPtrC<GUI::ModelC>(poModel); }

private:
    std::unique_ptr<GUI::ControllerC> Create(int nId);
    void Run(int nId);
    /// The start on a line picked before: false after closing.
    bool StartWithLine(const QAF::StartRequestC& oRequest);
    /// The screen after the line, the segment or the slope, as far as the task needs them.
    int NextAfter(int nId) const;
    int PreviousOf(int nId) const;

    UTL::RefPtrC<GUI::ModelC> m_poConfigModel;
    RefLineConfigC* m_poConfig;
    UTL::RefPtrC<RefLineModelC> m_poModel;
    UTL::RefPtrC<GUI::ModelC> m_poMeasuringModel;
    int m_eOtherTask = TSK_STAKE_TO_LINE;
};

/// A sensor's build of measuring to the line (10011) or staking to it (10012). The build names its classes:
/// `ConfigModelT` and `ConfigControllerT` (made on the settings and whether the stake pages show), the measuring
/// models `SurveyModelT` and `StakeoutModelT` (made on the reference line model), and the screens
/// `SurveyControllerT` and `StakeoutControllerT` (made on the reference line model and the measuring model).
template <class BuildT, bool STAKE>
class SensorLineApplC : public RefLineApplC {
public:
    using ConfigModelT = typename BuildT::ConfigModelT;
    using SurveyModelT = typename BuildT::SurveyModelT;
    using StakeoutModelT = typename BuildT::StakeoutModelT;

    SensorLineApplC()
        : RefLineApplC(STAKE ? STAKE_APPLICATION : MEASURE_APPLICATION,
                       STAKE ? RefLineModelC::AK_Stake : RefLineModelC::AK_Measure, new ConfigModelT)
    {
        if constexpr (STAKE)
            SetMeasuringModel(new StakeoutModelT(&GetRefLineModel()));
        else
            SetMeasuringModel(new SurveyModelT(&GetRefLineModel()));
    }

    ConfigModelT& GetSensorConfigModel() const { return static_cast<ConfigModelT&>(GetConfig()); }
    /// Null in the other application.
    SurveyModelT* GetSurveyModel() const { return dynamic_cast<SurveyModelT*>(GetMeasuringModel()); }
    StakeoutModelT* GetStakeoutModel() const { return dynamic_cast<StakeoutModelT*>(GetMeasuringModel()); }

    std::unique_ptr<GUI::ControllerC> CreateConfigController(bool bStakePages) override
    {
        return std::make_unique<typename BuildT::ConfigControllerT>(GetSensorConfigModel(), bStakePages || STAKE);
    }

protected:
    std::unique_ptr<GUI::ControllerC> CreateMeasureController() override
    {
        SurveyModelT* poSurveyModel = GetSurveyModel();
        if (!VERIFY(poSurveyModel != nullptr))
            return nullptr;
        return std::make_unique<typename BuildT::SurveyControllerT>(GetRefLineModel(), *poSurveyModel);
    }
    std::unique_ptr<GUI::ControllerC> CreateStakeController() override
    {
        StakeoutModelT* poStakeoutModel = GetStakeoutModel();
        if (!VERIFY(poStakeoutModel != nullptr))
            return nullptr;
        return std::make_unique<typename BuildT::StakeoutControllerT>(GetRefLineModel(), *poStakeoutModel);
    }
};

/// The tasks that an application kind offers, in the order in which they are listed.
std::vector<int> GetOfferedTasks(int eApplKind);

/// A task's name as the choice of task gives it.
StringC GetTaskName(int eTask);

/// The choice of task. F1 puts it in the model and closes with OK.
class SelectTaskControllerC : public GUI::ControllerC {
public:
    explicit SelectTaskControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    RefLineModelC& m_oModel;
    GUI::BitmapTextSelectDialogC* m_poTasks = nullptr;
};

/// The line of the job to work with, by name on the first page or tapped on the map of the second, with its
/// direction and the source of its heights. F1 takes it into the model and closes with OK; without a line it says so
/// and stays, so that one can be imported through the line's list. F2 keys in a new line, which is chosen on the
/// return; F3 shifts the line, or on the map reverses it; SHIFT F3 shows the staked points of the chosen line.
class SelectLineControllerC : public GUI::TabbedControllerC {
public:
    explicit SelectLineControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnInitialize() override;
    void OnResume() override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    class LineDialogC;
    class MapDialogC;

    void SetKeys();
    void KeyInLine();
    void TakeCreatedLine();
    /// SHIFT F3: the staked points of the line chosen on the screen.
    void OpenCutSheet();

    RefLineModelC& m_oModel;
    LineDialogC* m_poDialog = nullptr;
    MapDialogC* m_poMap = nullptr;
    /// The newest feature of the job when the key-in started; empty when none is pending.
    std::optional<std::int64_t> m_oKeyInAfter;
    /// The run's line while the cut sheet shows another.
    GUI::ItemValueC m_oSavedLineIndex;
    GUI::ItemValueC m_oSavedLineName;
};

/// Takes the model's chosen reference as the line of the run: its id, name, start chainage and length. False after
/// the message if it cannot be used.
bool TakeChosenLine(RefLineModelC& oModel);

/// The place to stake: a chainage or a distance along, as the settings say, an offset, a design height or a height
/// offset, and the increments by which staking steps on. While increments are used F5 and F4 step by them; SHIFT F4
/// and SHIFT F5 go to the line's start and end, SHIFT F3 shows the staked points. F1 takes it into the model and
/// closes with OK.
class DefinePointControllerC : public GUI::ControllerC {
public:
    explicit DefinePointControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnResume() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    bool IsChainageMode() const;
    int GetHeightMode() const;
    void BuildLines();
    /// The line, and the place with its offset and its height or height offset.
    void AddPlaceLines();
    /// Whether increments are used, and the increments, what follows a store and the finer grid on tight arcs.
    void AddIncrementLines();
    void ShowIncrements();
    /// Distance along, base of the steps and chainage together.
    void SetPlace(double dDistAlong);
    /// A place the surveyor typed; the same place again changes nothing.
    void TypePlace(double dDistAlong);
    void MoveTo(double dDistAlong);
    void Step(bool bForward);

    RefLineModelC& m_oModel;
    GUI::DialogC* m_poDialog = nullptr;
    bool m_bChainageMode = false;
    int m_nHeightMode = 0;
};

/// The defined distance along from the defined chainage.
void TakeDefinedChainage(RefLineModelC& oModel);

/// A measured position as the computations take it: empty without a plan position, without a height where it has none.
GMP::Point3DC ToMeasuredPoint(const SDI::PositionC& oPosition);

/// The sixteen lines of the information page that the settings give the task's group: the platform's lines on the
/// survey, the line's values from its model, and with heights from a terrain model its three values below them.
/// Built once from the settings in force.
class InfoDialogC : public GUI::DialogC {
public:
    InfoDialogC(RefLineModelC& oModel, QAF::SurveyModelC& oSurvey);

    /// The lines anew, after the settings have changed.
    void Rebuild();

protected:
    void CreateCtrls() override;

private:
    RefLineModelC& m_oModel;
    QAF::SurveyModelC& m_oSurvey;
};

} // namespace REF
