/*
 * Builds one survey screen for each kind of sensor and a parent controller that shows the one in
 * use. The shared template supplies the side keys, the code and map pages and the order of checks
 * before a point is stored; each sensor's class adds its own pages, measuring keys and closing
 * rules. The measurement base reports a new state through SetMeasKeys, which sets the side keys
 * again because they depend on whether a measurement is running. The two screens share their
 * survey data through their models, and entering or leaving a screen starts or stops its
 * measurement.
 */
#include "GUI_Tabs.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QAF_SurveyMap.hpp"
#include "Measure/QGF_Measurement.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "QAF_SurveyTexts.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "Start/QAF_Platform.hpp"

// The stock screens that measure and store points, and the home entry that runs them.
namespace QAF {

using namespace SurveyTexts;

namespace {

constexpr const char* APPLICATION_RECORD = "ApplSurvey";

/// What the screens of both sensors share. Their model is the survey model.
template <class MeasurementT>
class SurveyScreenC : public GUI::TabbedControllerC, public MeasSysControllerI, protected MeasurementT {
public:
    void OnMeasSysLinked(GUI::ControllerC& oOther) override
    {
        // Sharing goes one way: the GNSS model takes over the block of the other model, and the
        // total station's model keeps its own. Values set earlier in the GNSS model's block are
        // lost to it.
        if (Model().GetMeasSys() == SDI::MS_Gnss)
            Model().ShareWith(*oOther.GetModelAs<SurveyModelC>());
    }

    /// All but the point id is shared, and each sensor counts its own ids.
    void OnMeasSysChange(GUI::ControllerC& /*oOther*/) override {}

protected:
    enum ControllerT { CTL_Average, CTL_Initialisation, CTL_MeasStart };

    SurveyScreenC()
    {
        SetTitle(T_SURVEY);
        SetModel(&Model());
        AddGuardController(CTL_MeasStart, this->CreateMeasStartController());
        m_oModelObserver.Attach(Model().GetSurveySubject());
    }

    SurveyModelC& Model() const { return *this->GetSurveyModel(); }
    bool HasOption(SurveyModelC::OptionT eOption) const { return (Model().GetOptions() & eOption) != 0; }

    GUI::DialogC& AddLinePage(const UTL::TextC& oTitle, std::initializer_list<StockLineT> aeLines)
    {
        GUI::DialogC& oPage = *AddPage(std::make_unique<GUI::DialogC>(), oTitle);
        for (const StockLineT eLine : aeLines)
            AddStockLine(oPage, eLine, &Model());
        return oPage;
    }

    void AddCommonPages()
    {
        AddPage(m_oCodes.CreateCodePage(&Model()), T_CODE_PAGE);
        AddPage(std::make_unique<SurveyMapC>(Model()), T_MAP_PAGE)
            ->AddStockCommands({CMD_TURN_TO_POINT, CMD_EDIT_POINT, CMD_DELETE_POINT});
    }

    /// F4, F5 and the shifted keys, which work only while nothing is being measured.
    virtual void SetSideKeys()
    {
        for (int nIndex = 0; nIndex < SurveyModelC::EXTRA_KEY_COUNT; ++nIndex) {
            const SurveyModelC::ExtraKeyC& oKey = Model().GetExtraKey(nIndex);
            // Index 0 goes to F4 and index 1 to F5. The exit code is copied into the action,
            // because the key's entry in the model can be replaced before the key is pressed.
            SetIdleKey(GUI::FK_F4 + nIndex, oKey.strLabel, [this, nCode = oKey.nExitCode] { Close(nCode, true); });
        }
        SetIdleKey(GUI::FK_ShiftF2, this->GetAveragingKeyText(), [this] { ShowAverage(); });
        SetIdleKey(GUI::FK_ShiftF5,
                   HasOption(SurveyModelC::OPT_IndividualIds) ? this->GetIdGenerator()->GetToggleKeyText()
                                                              : UTL::TextC(),
                   [this] {
                       this->GetIdGenerator()->ToggleIndividual();
                       // Set again so that the key shows the text for the new id mode.
                       SetSideKeys();
                   });
    }

    void SetIdleKey(int nPosition, const StringC& strLabel, GUI::ActionT fnAction)
    {
        SetKey(nPosition, strLabel, std::move(fnAction));
        // An empty label disables the key, which is how an option that is switched off or an
        // unused extra key drops out. The busy state is read only here, so the keys have to be set
        // again whenever it changes.
        EnableKey(nPosition, !strLabel.IsEmpty() && !this->IsBusy());
    }

    void OnEnter() override
    {
        // Clearing the application here makes the first point stored in this visit create a new
        // record; later points find it set and use it again.
        this->GetMeasResult().SetApplication({});
        this->GetIdGenerator()->Refresh();
        this->ActivateMeasurement();
    }

    void OnLeave(int /*nExitCode*/) override { this->DeactivateMeasurement(); }

    void OnControllerClosed(int nId, int /*nExitCode*/) override
    {
        if (nId != CTL_Average)
            return;
        // The average screen may have changed what the result holds, so it is read again before
        // the key text is taken from it.
        this->GetMeasResult().ReloadAveraging();
        SetSideKeys();
    }

    bool Store() override
    {
        // The order matters, as the chain stops at the first failure: the state, the point id and
        // the codes are checked before an application record is written, and the point comes last
        // because it belongs to that record. The side keys are set afterwards, since storing can
        // change the averaging text.
        if (!this->CanStore() || !this->CheckPointId() || !m_oCodes.CheckBeforeStore() || !EnsureApplicationRecord() ||
            !this->StorePoint())
            return false;
        SetSideKeys();
        return true;
    }

    void ReportAveraging() override
    {
        if (this->ShowAveragingStatus())
            ShowAverage();
    }

private:
    /// A visit that stores nothing leaves no record.
    bool EnsureApplicationRecord()
    {
        return this->GetMeasResult().GetApplication() ||
               this->CreateApplicationRecord(APPLICATION_RECORD, ODM::DbApplicationC::AT_Survey);
    }

    void ShowAverage() { RunController(CTL_Average, this->CreatePntAverageController()); }

    CodeControllerConfigC m_oCodes;
    // Changes to extra keys or options arrive here from the model. SetSideKeys is virtual, so the
    // GNSS screen's additional key is updated as well.
    OBS::ObserverC m_oModelObserver{[this](int nCode, int) {
        if (nCode == SurveyModelC::EV_KeysChanged)
            SetSideKeys();
    }};
};

class TpsSurveyControllerC : public SurveyScreenC<QTF::MeasurementC> {
public:
    TpsSurveyControllerC()
    {
        SetUpdateOnlyWithDistance(true);
        AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(GetSurveyModel()));
    }

protected:
    void OnInitialize() override
    {
        AddLinePage(T_SURVEY_PAGE, {SMC_TYP_PointId, SMC_TYP_ReflectorHeight, SMC_TYP_AngleHz, SMC_TYP_AngleV,
                                    SMC_TYP_SlopeDist, SMC_TYP_HorizDist, SMC_TYP_HeightDiff});
        AddLinePage(T_COORDINATES_PAGE, {SMC_TYP_PointId, SMC_TYP_Easting, SMC_TYP_Northing, SMC_TYP_Height});
        AddCommonPages();
    }

    bool CanClose(bool bAsked) override { return StopBeforeClosing(bAsked); }

    void OnDialogClosed(int nId, int nExitCode) override
    {
        // Escape in the distance averaging dialog ends the measurement too, instead of leaving it
        // running behind a closed dialog.
        if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
            StopMeasurement();
    }

    // The state is not needed here, because the standard keys are worked out from the measurement
    // itself. The side keys and the averaging dialog follow, so that all three agree after each
    // change.
    void SetMeasKeys(int /*nState*/) override
    {
        SetStandardMeasKeys(*this);
        SetSideKeys();
        UpdateDistAvgDialog(*this, DLG_DistAvg);
    }

private:
    static constexpr int DLG_DistAvg = 1;
};

class GnssSurveyControllerC : public SurveyScreenC<QGF::MeasurementC> {
public:
    GnssSurveyControllerC() { GetCorrectionLink().BindKey(*this); }

protected:
    void OnInitialize() override
    {
        // The count line has to exist before the first SetMeasKeys or ShowCount, which both use
        // the pointer without a test. For the same reason the position observer is attached only
        // after this.
        m_poCount = &AddLinePage(T_SURVEY_PAGE, {SMC_TYP_PointId, SMC_TYP_AntennaHeight, SMC_TYP_Easting,
                                                 SMC_TYP_Northing, SMC_TYP_GnssHeight, SMC_TYP_Quality3D})
                         .AddOutput(IC_Integer, P_POSITIONS_TAKEN);
        m_oPositionObserver.Attach(Model().GetPositionSubject());
        AddCommonPages();
    }

    bool CanClose(bool bAsked) override { return CanCloseMeasurement(bAsked); }

    void OnControllerClosed(int nId, int nExitCode) override
    {
        // The panel is read while it can still be reached by its id. Any exit other than continue
        // starts nothing, and the base class still gets the call, as it handles the average
        // screen.
        if (nId == CTL_Initialisation && nExitCode == EC_KEY_CONT)
            StartInitialisation(*GetController<QGF::InitMenuPanelControllerC>(nId));
        SurveyScreenC::OnControllerClosed(nId, nExitCode);
    }

    void SetMeasKeys(int nState) override
    {
        MaskKeys(FK_F1, FK_F3);
        // In the ready state F1 takes a single position and stores it, while F2 opens an
        // occupation that gathers positions until it is stopped. In the other states F1 alone
        // moves on: it stops an occupation, then stores the result.
        if (nState == MS_Ready) {
            SetKey(FK_F1, K_MEASURE_AND_STORE, [this] { MeasureAndStore(); });
            SetKey(FK_F2, K_START_OCCUPATION, [this] { StartOccupation(); });
        } else {
            SetKey(FK_F1, nState == MS_Occupying ? K_STOP_MEASURING : K_STORE_OCCUPATION,
                   [this] { AdvanceOccupation(); });
        }
        SetSideKeys();
        m_poCount->SetVisible(IsBusy());
        // Needed besides the position observer, because a change of state can reset the count
        // without a new position.
        ShowCount();
    }

    void SetSideKeys() override
    {
        SurveyScreenC::SetSideKeys();
        SetIdleKey(FK_ShiftF4, HasOption(SurveyModelC::OPT_Initialisation) ? K_INITIALISE : UTL::TextC(),
                   [this] { RunController(CTL_Initialisation, std::make_unique<QGF::InitMenuPanelControllerC>()); });
    }

private:
    void ShowCount() { m_poCount->SetValue(GetOccupationCount()); }

    GUI::ComboLineCtrlC* m_poCount = nullptr;
    OBS::ObserverC m_oPositionObserver{this, &GnssSurveyControllerC::ShowCount};
};

/// Runs the screen of the active sensor, and follows a change to the other.
class SurveyControllerC : public GUI::ControllerC {
public:
    SurveyControllerC()
    {
        // Both screens are created at once, whichever sensor is active, since they have to be
        // linked with each other for a later change.
        MeasSysUtilC::SetupMeasSysChange(AddController(CTL_GnssSurvey, std::make_unique<GnssSurveyControllerC>()),
                                         AddController(CTL_TpsSurvey, std::make_unique<TpsSurveyControllerC>()));
    }

protected:
    void OnActivate() override { SetActiveController(m_oSelector.GetGnssTpsCtrl()); }

    void OnControllerClosed(int nId, int nExitCode) override
    {
        // A screen that closes because of a sensor change is replaced by the other one. Any other
        // exit code ends this controller too and is handed on to whoever runs it.
        if (m_oSelector.IsMeasSysChange(nId, nExitCode))
            SetActiveController(m_oSelector.GetCtrlMeasSysNew());
        else
            Close(nExitCode);
    }

private:
    MeasSysUtilC m_oSelector{CTL_GnssSurvey, CTL_TpsSurvey};
};

const ControllerFactoryC<GnssSurveyControllerC> g_oGnssSurvey(CTL_GnssSurvey);
const ControllerFactoryC<TpsSurveyControllerC> g_oTpsSurvey(CTL_TpsSurvey);
// Each start from the home entry makes a new controller with two new screens, so no measuring
// state is carried over from the last visit.
HomeEntryC g_oSurveyEntry(CMD_MEASURE, T_SURVEY, RSC::PIC_Measure,
                          []() -> std::unique_ptr<GUI::ControllerC> { return std::make_unique<SurveyControllerC>(); });

} // namespace

} // namespace QAF
