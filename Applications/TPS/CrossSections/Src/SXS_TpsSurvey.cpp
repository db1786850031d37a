/*
 * Runs a total station survey along cross-section templates. The application loads the settings
 * and the job's templates, shows the template management and then activates the survey controller,
 * all on one shared model. That model's template helper holds the walk: whether it is started,
 * where it stands and which point was last stored there. A store reads the current element, writes
 * the point, gives its reference back to the element and only then steps on; the survey page
 * redraws itself from the helper after each such change. The settings page works on copies, which
 * reach the shared configuration with F1.
 */
#include "SXS_TpsSurvey.hpp"

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QAF_SurveyMap.hpp"
#include "ODM_Code.hpp"
#include "SXS_Texts.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SXS::TPS {
namespace {

// These are ids, not positions. The mask page may be absent, so GetPageIndex has to turn an id
// into a position each time one is needed.
enum PageT { PAGE_Survey = 1, PAGE_Mask, PAGE_Map };
enum ChildT {
    CTL_Config = 0,
    CTL_GnssSurvey = 2,
    CTL_PlainSurvey = 3,
    CTL_Template = 4,
    CTL_MeasStart = 5,
    CTL_PointAverage = 6
};
enum HelpT { HELP_Survey = 427, HELP_Config = 428 };
constexpr int DLG_DistAvg = 1;
constexpr int DLG_Config = 0;
constexpr int MSG_NoTemplate = 17;
constexpr int MSG_NothingToStore = 261;

/// The element's attribute, where its template shows attributes under the number that the settings show.
StringC GetHandedAttribute(const TemplateElementC& oElement, const SxsConfigModelC& oConfig)
{
    // Both numbers count from zero, while the surveyor sees them from one: attribute 3 on the
    // settings page is 2 here, and an element whose number is 1 hands over an empty string.
    return oElement.m_bShowAttribute && oElement.m_ucAttributeNum == oConfig.GetAttribNum() ? oElement.m_strAttribute
                                                                                            : StringC();
}

UTL::RefPtrC<TemplateModelC> MakeTemplateModel(TpsSxsSurveyModelC& oModel)
{
    return UTL::RefPtrC<TemplateModelC>(new TemplateModelC(oModel.GetTemplateHelper()));
}

/// The template line's list: the job's templates by name. Opening it opens the management, which may change them;
/// the template chosen there is the line's afterwards.
class TemplateBoxC : public GUI::ComboBoxDynCtrlC {
public:
    explicit TemplateBoxC(TpsSxsSurveyModelC& oModel)
        : ComboBoxDynCtrlC(GUI::ListIteratorPtrC(
              new GUI::VectorListIteratorC<TemplateC>(oModel.GetTemplateHelper().GetTemplateCollection().m_vecTemplates,
                                                      [](const TemplateC& oTemplate) { return oTemplate.m_strName; }))),
          m_oModel(oModel)
    {
    }

protected:
    void OpenList() override
    {
        RunController(CTL_Management, std::make_unique<TemplatesManagementControllerC>(MakeTemplateModel(m_oModel)));
    }

    void OnControllerClosed(int nId, int /*nExitCode*/) override
    {
        if (nId != CTL_Management)
            return;
        RemoveController(nId);
        TemplateHelperC& oHelper = m_oModel.GetTemplateHelper();
        // The management may have changed the job's templates whatever its exit code, so they are
        // read again in any case. The read has to precede the selection, which takes its name from
        // the collection just read.
        oHelper.ReadTemplates(true);
        SetSelectedStr(oHelper.GetTemplateCollection().GetTemplateNameLast());
    }

private:
    static constexpr int CTL_Management = 1;

    TpsSxsSurveyModelC& m_oModel;
};

} // namespace

TpsSxsSurveyModelC::TpsSxsSurveyModelC()
{
    // The helper receives a bare pointer. The configuration is declared before the helper in the
    // class, so the helper is destroyed first and its pointer holds for its whole life.
    m_oHelper.SetConfigModel(m_poConfig.get());
}

void SurveyPageDialogC::CreateCtrls()
{
    QAF::AddStockLine(*this, QAF::SMC_TYP_PointId, &m_oModel);
    QAF::AddStockLine(*this, QAF::SMC_TYP_ReflectorHeight, &m_oModel);
    AddSpacer();
    auto poTemplateLine = std::make_unique<GUI::ComboLineCtrlC>(IC_ComboBoxDyn, StringC(P_TEMPLATE_NAME));
    poTemplateLine->SetInputCtrl(std::make_unique<TemplateBoxC>(m_oModel));
    m_poTemplateCtrl = AddCtrl(std::move(poTemplateLine));
    // Another choice shows at once the element where a walk along that template would begin.
    // During a walk the line is read-only, so the template cannot change under it.
    m_poTemplateCtrl->OnEvent(GUI::CE_ChoiceChanged, [this] { ShowCurrentElement(); });
    m_poElementCtrl = &AddOutput(IC_String, P_ELEMENT);
    m_poCodeCtrl = &AddOutput(IC_String, P_CODE);
    m_poAttributeCtrl = &AddOutput(IC_String, P_ATTRIBUTE);
    m_poDistanceCtrl = &AddOutput(IC_Distance, P_DISTANCE_TO_LAST);
}

void SurveyPageDialogC::OnShow()
{
    FillTemplates();
    ShowCurrentElement();
}

void SurveyPageDialogC::FillTemplates()
{
    const TemplateCollectionC& oCollection = m_oModel.GetTemplateHelper().GetTemplateCollection();
    // The template used last may no longer be in the job, for instance after a change of job.
    // SetSelectedStr then reports false, and the list is put at its first template instead.
    if (GUI::ComboBoxDynCtrlC* poBox = m_poTemplateCtrl->GetComboBoxDynInputCtrl())
        if (!poBox->SetSelectedStr(oCollection.GetTemplateNameLast()) && poBox->GetIterator())
            poBox->GetIterator()->MoveToBegin();
    m_poTemplateCtrl->ReadOnly(m_oModel.GetTemplateHelper().IsStarted());
}

StringC SurveyPageDialogC::GetSelectedTemplateName() const
{
    // The control is null until CreateCtrls has run; the name is empty until then.
    return m_poTemplateCtrl ? m_poTemplateCtrl->GetString() : StringC();
}

void SurveyPageDialogC::ShowCurrentElement()
{
    // The controller calls this on entering and after each step or store, whether or not the page
    // has been in front yet, so the controls must be made before they are used.
    EnsureCtrls();
    TemplateHelperC& oHelper = m_oModel.GetTemplateHelper();
    const SxsConfigModelC& oConfig = m_oModel.GetConfigModel();
    SurveyElementC oAt;
    const bool bFound = oHelper.IsStarted() ? oHelper.GetCurrentElement(oAt) == Sxs_Ok
                                            : oHelper.GetStartElement(GetSelectedTemplateName(), oAt) == Sxs_Ok;
    TemplateElementC oElement;
    // Both the place in the walk and the element itself must be found. If either is missing, the
    // element, code and attribute lines are emptied, and the code and attributes in the survey
    // model are left as they were.
    const bool bElement = bFound && oAt.IsValid() &&
                          oHelper.GetTemplateElement(oElement, oAt.m_ucTemplateIndex, oAt.m_ucElementIndex) == Sxs_Ok;
    m_poTemplateCtrl->ReadOnly(oHelper.IsStarted());
    // The index counts from zero: element index 2 of 7 is shown as 3/7.
    m_poElementCtrl->SetString(bElement ? UTL::Format("%u/%u", oAt.m_ucElementIndex + 1, oAt.m_ucNumOfElements)
                                        : StringC());
    m_poCodeCtrl->SetString(!bElement ? StringC() : oElement.HasCode() ? oElement.m_strCodeName : StringC(V_NO_CODE));
    // Only an element that codes its points, thematic or free, gives them an attribute.
    const bool bCoding = bElement && oElement.m_eCodeType >= ECT_Free && oElement.m_eCodeType <= ECT_LastThematic;
    m_poAttributeCtrl->SetLabel(UTL::Format(P_ATTRIBUTE, oConfig.GetAttribNum() + 1));
    m_poAttributeCtrl->SetVisible(oConfig.GetShowAttribute() && bCoding);
    const StringC strAttribute = bElement ? GetHandedAttribute(oElement, oConfig) : StringC();
    m_poAttributeCtrl->SetString(strAttribute);
    m_poDistanceCtrl->SetVisible(oConfig.GetShowDist() == 1);
    if (!oHelper.IsStarted())
        m_poDistanceCtrl->SetEmpty();

    // The next point takes the element's thematic code; a free code is recorded beside it when it is stored.
    if (!oHelper.IsStarted() || !bElement)
        return;
    // An element without a code, or with a free one, sets an empty code. Otherwise the thematic
    // code of the element before it would go with the next point.
    m_oModel.SetCode(oElement.HasCode() && !oElement.IsFreeCode() ? oElement.m_strCodeName : StringC());
    // Only the attribute on show goes with the point: none that an earlier element or number left in the model.
    for (int nIndex = 0; nIndex < QAF::SurveyModelC::ATTRIBUTE_COUNT; ++nIndex)
        m_oModel.SetAttribute(nIndex, nIndex == static_cast<int>(oConfig.GetAttribNum()) ? strAttribute : StringC());
}

void SurveyPageDialogC::ShowDistance(double dDistance)
{
    EnsureCtrls();
    m_poDistanceCtrl->SetValue(dDistance);
}

void SurveyPageDialogC::ShowNoDistance()
{
    EnsureCtrls();
    m_poDistanceCtrl->SetEmpty();
}

TpsSurveyControllerC::TpsSurveyControllerC(TpsSxsSurveyModelC& oModel)
    : MeasurementC(&oModel), m_oModel(oModel), m_oMeasSysSelector(CTL_GnssSurvey, CTL_PlainSurvey)
{
    SetTitle(T_SURVEY);
    SetHelpId(HELP_Survey);
    GetIdGenerator()->SetKind(QAF::IdGeneratorC::IK_TpsPoints);
    AddPage(std::make_unique<SurveyPageDialogC>(oModel), TT_SURVEY, PAGE_Survey);
    // The mask page is not added here. UpdateDisplayMaskPage puts it in front of the map on
    // entering and whenever the settings close, as they ask for it.
    AddPage(std::make_unique<QAF::SurveyMapC>(oModel), TT_MAP, PAGE_Map);
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(&oModel));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
}

SurveyPageDialogC& TpsSurveyControllerC::GetSurveyPage() const
{
    // The cast and the dereference rely on the constructor having added a SurveyPageDialogC under
    // this id, and on the mask page being the only one that is removed later.
    return *static_cast<SurveyPageDialogC*>(GetTabbedDialog()->GetDialogForId(PAGE_Survey));
}

void TpsSurveyControllerC::OnEnter()
{
    UpdateDisplayMaskPage();
    ActivateMeasurement();
    GetIdGenerator()->Refresh();
    // The result is not needed here: Store makes the same call again and stores no point while the
    // record cannot be written.
    CreateDbApplication();
    GetSurveyPage().ShowCurrentElement();
}

/// The display-mask page as the settings have it now. The page in front stays in front; a mask page in front is
/// shown again in its new form.
void TpsSurveyControllerC::UpdateDisplayMaskPage()
{
    GUI::TabbedDialogC& oFrame = *GetTabbedDialog();
    // The id is noted before the mask page is removed, because positions shift with the removal
    // and an id does not.
    const int nActiveId = oFrame.GetActivePageId();
    oFrame.RemovePage(oFrame.GetPageIndex(PAGE_Mask));
    if (m_oModel.GetConfigModel().GetShowDspMask())
        if (auto poPage = QAF::DisplayMaskDialogC::Create(m_oModel.GetConfigModel(), &m_oModel)) {
            // The name is copied out first. Within one call the order in which arguments are
            // evaluated is not fixed, so the page could already have been moved from when its name
            // is read.
            const StringC strName = poPage->GetMaskName();
            oFrame.InsertPage(oFrame.GetPageIndex(PAGE_Map), std::move(poPage), strName, PAGE_Mask);
        }
    // The position is looked up anew: with survey, mask and map at 0, 1 and 2, taking the mask out
    // moves the map to 1. If the mask page was in front and has not been made again, the index is
    // negative and the survey page comes to the front.
    const int nActive = oFrame.GetPageIndex(nActiveId);
    oFrame.SetActivePage(nActive >= 0 ? nActive : oFrame.GetPageIndex(PAGE_Survey));
}

/// Esc on a distance that is not stored goes back one step: the distance is dropped, and the walk with the points it
/// has stored stays. Otherwise the survey closes, and the application with it.
bool TpsSurveyControllerC::CanClose(bool bAsked)
{
    // All four conditions are needed: a close without asking, another exit code or a running
    // measurement goes straight on to StopBeforeClosing. With the distance dropped, a second Esc
    // no longer meets the last condition and closes the survey.
    if (bAsked && GetClosingExitCode() == EC_KEY_ESC && !IsBusy() && HasDistance()) {
        ResetMeasurement();
        UpdateDistanceToLast();
        SetMeasKeys(GetMeasState());
        return false;
    }
    return StopBeforeClosing(bAsked);
}

void TpsSurveyControllerC::ReportAveraging()
{
    // Averages beyond their limits open the averaging view, as in the plain survey.
    if (ShowAveragingStatus())
        ShowAveragingView();
}

void TpsSurveyControllerC::ShowAveragingView()
{
    std::unique_ptr<GUI::ControllerC> poView = CreatePntAverageController();
    poView->MaskKey(FK_ShiftF6);
    RunController(CTL_PointAverage, std::move(poView));
}

/// Leaving the survey ends the walk.
void TpsSurveyControllerC::OnLeave(int /*nExitCode*/)
{
    DeactivateMeasurement();
    if (m_oModel.GetTemplateHelper().IsStarted())
        m_oModel.GetTemplateHelper().StopMeas();
}

void TpsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Template) {
        RemoveController(CTL_Template);
        m_oModel.GetTemplateHelper().ReadTemplates(true);
    } else if (nId == CTL_PointAverage) {
        RemoveController(nId);
    } else if (nId == CTL_Config) {
        RemoveController(nId);
        UpdateDisplayMaskPage();
    } else if (nId == CTL_PlainSurvey || nId == CTL_GnssSurvey) {
        // Changing the sensor inside the plain survey closes one of the two controllers only to
        // open the other. This returns before the removal below, since both are still needed, and
        // before the refresh, since the survey page does not come back yet.
        if (m_oMeasSysSelector.IsMeasSysChange(nId, nExitCode)) {
            SetActiveController(m_oMeasSysSelector.GetCtrlMeasSysNew());
            return;
        }
        // Both go, whichever of them closed. RunPlainSurvey makes them as a pair and takes the
        // presence of CTL_PlainSurvey as the sign that both exist.
        RemoveController(CTL_GnssSurvey);
        RemoveController(CTL_PlainSurvey);
    }
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    // The plain survey stores points of its own: the next ID is the job's, as on entering.
    GetIdGenerator()->Refresh();
    GetSurveyPage().ShowCurrentElement();
    SetMeasKeys(GetMeasState());
}

void TpsSurveyControllerC::OnDialogClosed(int nId, int nExitCode)
{
    // Esc in the averaging dialog stops the measurement behind it; any other exit code needs
    // nothing here.
    if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void TpsSurveyControllerC::SetMeasKeys(int nState)
{
    const bool bStarted = m_oModel.GetTemplateHelper().IsStarted();
    const bool bIdle = nState == MS_Idle;
    // The standard keys are set first, as the lines below replace or restrict some of them. The
    // whole set depends on the measuring state and on the walk, so this has to be called again
    // after either changes.
    SetStandardMeasKeys(*this);
    // While distances are averaged, F3 keeps the meaning that the standard keys gave it.
    if (nState != MS_Averaging)
        SetKey(FK_F3, QAF::K_STORE_MEASUREMENT, [this] { MeasTargetPoint({STEP_Store}); });
    // Measuring and storing need an element to go to, so in the idle state these keys work only
    // during a walk. In other states they stay as the standard keys left them.
    for (const int nKey : {FK_F1, FK_F2, FK_F3})
        if (bIdle)
            EnableKey(nKey, bStarted);
    SetKey(FK_F4, bStarted ? K_STOP : K_START, [this] { StartStop(); });
    ShowKey(FK_F4, bIdle);
    SetKey(FK_F5, K_SURVEY, [this] { RunPlainSurvey(); });
    ShowKey(FK_F5, bIdle);
    // While points are averaged, the key shows the mean of the point stored last; otherwise the settings.
    const bool bAverage = HasAverageToShow();
    // The label is fixed when the keys are set, but the choice is made again when the key is
    // pressed, so the action follows the averaging result of that moment.
    SetKey(FK_ShiftF2, bAverage ? StringC(GetAveragingKeyText()) : StringC(GUI::K_CONF_TOK), [this] {
        if (HasAverageToShow())
            ShowAveragingView();
        else
            RunController(CTL_Config, std::make_unique<SxsConfigControllerC>(m_oModel.GetConfigModel()));
    });
    ShowKey(FK_ShiftF2, bIdle);
    SetKey(FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this] {
        GetIdGenerator()->ToggleIndividual();
        // The toggle changes the key's own text, so the keys are set again.
        SetMeasKeys(GetMeasState());
    });
    ShowKey(FK_ShiftF5, bIdle);
    SetKey(FK_ShiftF3, K_PREVIOUS_ELEMENT, [this] { Step(false); });
    SetKey(FK_ShiftF4, K_NEXT_ELEMENT, [this] { Step(true); });
    ShowKey(FK_ShiftF3, bStarted);
    ShowKey(FK_ShiftF4, bStarted);
    UpdateDistAvgDialog(*this, DLG_DistAvg);
}

bool TpsSurveyControllerC::HasAverageToShow() const
{
    // A mean needs at least two points: with one in the set the key still opens the settings, from
    // two on it shows the average.
    return GetMeasResult().IsAveraging() && GetMeasResult().GetAveragingSet().oAverage &&
           GetMeasResult().GetAveragingSet().GetCount() >= 2;
}

void TpsSurveyControllerC::RunPlainSurvey()
{
    // The pair is made at the first use and survives changes between the sensors, until the
    // surveyor leaves the plain survey and OnControllerClosed removes both.
    if (!GetController(CTL_PlainSurvey)) {
        GUI::ControllerC* poGnss = AddController(CTL_GnssSurvey, QAF::CreateController(QAF::CTL_GnssSurvey));
        GUI::ControllerC* poTps = AddController(CTL_PlainSurvey, QAF::CreateController(QAF::CTL_TpsSurvey));
        if (!VERIFY(poGnss && poTps))
            return;
        VERIFY(QAF::MeasSysUtilC::SetupMeasSysChange(poGnss, poTps));
    }
    // The selector picks one of the two ids that it was given in the constructor.
    SetActiveController(m_oMeasSysSelector.GetGnssTpsCtrl());
}

void TpsSurveyControllerC::StartStop()
{
    // There are three cases: a running walk stops, a walk starts along the selected template, or,
    // with no template in the job, the management opens. The last returns early, because
    // OnControllerClosed reads the templates and refreshes page and keys when the management
    // closes.
    TemplateHelperC& oHelper = m_oModel.GetTemplateHelper();
    if (oHelper.IsStarted()) {
        oHelper.StopMeas();
    } else if (oHelper.GetNumOfTemplates() != 0) {
        VERIFY(oHelper.StartMeas(GetSurveyPage().GetSelectedTemplateName()) == Sxs_Ok);
    } else {
        GUI::ShowInformation(M_NO_TEMPLATE, MSG_NoTemplate);
        RunController(CTL_Template, std::make_unique<TemplatesManagementControllerC>(MakeTemplateModel(m_oModel)));
        return;
    }
    GetSurveyPage().ShowCurrentElement();
    SetMeasKeys(GetMeasState());
}

void TpsSurveyControllerC::Step(bool bForward)
{
    TemplateHelperC& oHelper = m_oModel.GetTemplateHelper();
    if (!oHelper.IsStarted())
        return;
    // The step itself is the argument of VERIFY, which passes its value on. An assert in its place
    // would drop the step where assertions are compiled out.
    VERIFY((bForward ? oHelper.NextElement() : oHelper.PreviousElement()) == Sxs_Ok);
    GetSurveyPage().ShowCurrentElement();
    // The distance refers to the point of one element, so it is worked out again for the element
    // just reached.
    UpdateDistanceToLast();
}

void TpsSurveyControllerC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    MeasurementC::OnMeasUpdate(nHandle);
    UpdateDistanceToLast();
}

/// In plan, from the position measured to the point stored for the same element in this run.
void TpsSurveyControllerC::UpdateDistanceToLast()
{
    SurveyElementC oAt;
    TemplateHelperC& oHelper = m_oModel.GetTemplateHelper();
    double dDistance = UNDEFINED;
    // An element for which no point has been stored has an empty reference, and the distance stays
    // undefined. The same holds if either position lacks its plan coordinates.
    if (oHelper.IsStarted() && oHelper.GetCurrentElement(oAt) == Sxs_Ok && oAt.m_oRefMeas) {
        const SDI::PositionC oHere = m_oModel.GetPosition();
        SDI::PositionC oLast;
        QAF::ReadFromJob([&] { oLast = oAt.m_oRefMeas.GetGridPosition(); });
        // Heights play no part: 3 m east and 4 m north of the last point gives 5 m, whatever the
        // difference in height.
        if (oHere.HasPlan() && oLast.HasPlan())
            dDistance = std::hypot(oHere.dEast - oLast.dEast, oHere.dNorth - oLast.dNorth);
    }
    // Without a walk there is no last point to speak of.
    if (oHelper.IsStarted())
        GetSurveyPage().ShowDistance(dDistance);
    else
        GetSurveyPage().ShowNoDistance();
}

bool TpsSurveyControllerC::CreateDbApplication()
{
    const SxsConfigModelC& oConfig = m_oModel.GetConfigModel();
    // The work is done on a local reference, and the model takes it over only on success. A failed
    // write leaves the model's reference as it was.
    ODM::ApplicationRefC oRecord = m_oModel.m_oDbApplication;
    const auto fnCreate = [&] {
        oRecord = CreateApplicationRecord("ApplMirrodan", APPLICATION, oConfig.GetConfigId(),
                                          oConfig.GetAppVersion().ToText());
    };
    // A record that is already in the measuring job is used again, so the calls from OnEnter and
    // from every Store do not add one each time. After a change of job the check fails and the new
    // job gets a record of its own.
    if (!oRecord.IsInDB(QAF::GetMeasJob()) && !QAF::WriteToJob(fnCreate))
        return false;
    m_oModel.m_oDbApplication = oRecord;
    GetMeasResult().SetApplication(oRecord);
    return true;
}

bool TpsSurveyControllerC::CanStore()
{
    if (!HasDistance())
        GUI::ShowError(M_NOTHING_TO_STORE, MSG_NothingToStore);
    return HasDistance();
}

/// The point takes the element's code; a free code is stamped a tenth of a second before or after it. Only a point
/// that was stored is recorded for its element, and moves the walk on.
bool TpsSurveyControllerC::Store()
{
    TemplateHelperC& oHelper = m_oModel.GetTemplateHelper();
    SurveyElementC oAt;
    TemplateElementC oElement;
    // Without a walk, or when its element cannot be read, nothing is stored and no message is
    // shown from here.
    if (!oHelper.IsStarted() || oHelper.GetCurrentElement(oAt) != Sxs_Ok || !oAt.IsValid() ||
        oHelper.GetTemplateElement(oElement, oAt.m_ucTemplateIndex, oAt.m_ucElementIndex) != Sxs_Ok)
        return false;
    // The order counts: the distance and the point id are checked before anything is written, so a
    // store refused for either does not write an application record.
    if (!CanStore() || !CheckPointId() || !CreateDbApplication())
        return false;
    // This puts the element's code and attributes into the survey model immediately before the
    // store, whatever has changed them since the last refresh.
    GetSurveyPage().ShowCurrentElement();
    UpdateDistanceToLast();

    // The clock is read once for both the point and its free code. Two readings would add the time
    // between them to the offset that GetFreeCodeTime applies.
    const double dNow = UTL::ClockC::Now();
    const bool bFreeCode = oElement.IsFreeCode() && oElement.HasCode();
    const double dFreeCodeTime = bFreeCode ? oElement.GetFreeCodeTime(dNow) : 0.0;
    GetMeasResult().SetTime(dNow);
    const bool bStored = GetMeasResult().Store([&](const ODM::PointRefC& oPoint) {
        if (bFreeCode) {
            // The free code goes into the database that holds the point. Nothing passed here names
            // the point, so the time stamp is what places the code beside it.
            const ODM::DbCodeC oCode{.strName = oElement.m_strCodeName, .eType = ODM::DbCodeC::CT_Free};
            oPoint.GetDatabase().Add(ODM::DbFreeCodeC{dFreeCodeTime, {{.oCode = oCode, .dTime = dFreeCodeTime}}});
        }
        return true;
    });
    // The time is set back before the result is checked, so neither a successful nor a failed
    // store leaves this point's time behind for the next one.
    GetMeasResult().SetTime(0.0);
    if (!bStored)
        return false;
    oAt.m_oRefMeas = GetMeasResult().GetStoredPoint();
    FinishStore();
    // oAt was filled from the helper, which learns of the new reference only through this call. It
    // has to come before NextElement, because it applies to the element where the walk stands; the
    // other way round the point would be recorded for the following element.
    oHelper.SetCurrentElement(oAt);
    oHelper.NextElement();
    // The next element and its code are on the survey page.
    if (GetTabbedDialog()->GetActivePageId() == PAGE_Mask)
        GetTabbedDialog()->SetActivePage(GetTabbedDialog()->GetPageIndex(PAGE_Survey));
    GetSurveyPage().ShowCurrentElement();
    UpdateDistanceToLast();
    SetMeasKeys(GetMeasState());
    return true;
}

// The mask name is remembered as it was on opening, so that OnLeave can tell whether the editor
// has renamed the mask in the meantime.
SxsConfigControllerC::SxsConfigControllerC(SxsConfigModelC& oConfig)
    : m_oConfig(oConfig), m_strStoredMask(oConfig.GetDspMaskName())
{
    SetTitle(T_CONFIGURATION);
    SetHelpId(HELP_Config);
    GUI::DialogC& oPage = MakeDialog(DLG_Config);
    oPage.AddChoice(P_METHOD, {{V_ZIGZAG, SxsConfigModelC::METHOD_Zigzag}, {V_ONE_WAY, SxsConfigModelC::METHOD_OneWay}})
        .Bind(m_nMethod);
    oPage
        .AddChoice(P_DIRECTION, {{V_FIRST_ELEMENT, SxsConfigModelC::DIRECTION_Forward},
                                 {V_LAST_ELEMENT, SxsConfigModelC::DIRECTION_Backward}})
        .Bind(m_nDirection);
    oPage.AddSpacer();
    m_poShowAttribute = &oPage.AddCheckBox(P_SHOW_ATTRIBUTE);
    // The controls are bound to members of this controller and not to the configuration, so
    // changes on the page stay here until F1 is pressed.
    m_poShowAttribute->Bind(m_bShowAttribute);
    m_poAttribute =
        &oPage.AddLine(IC_Integer, P_ATTRIBUTE_NUMBER).Range(1, SxsConfigModelC::MAX_ATTRIBUTES).Bind(m_dAttribute);
    oPage.AddCheckBox(P_SHOW_DISTANCE).Bind(m_bShowDistance);
    m_poShowMask = &oPage.AddCheckBox(P_SHOW_MASK);
    m_poShowMask->Bind(m_bShowMask);
    m_poMask = &oPage.Add<QAF::DisplayMaskCtrlC>(GUI::NO_ID, &oConfig);
    // A line is offered only while the box above it asks for what it chooses.
    m_poShowAttribute->OnChange([this] { FollowBoxes(); });
    m_poShowMask->OnChange([this] { FollowBoxes(); });
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void SxsConfigControllerC::FollowBoxes()
{
    m_poAttribute->ReadOnly(!m_poShowAttribute->IsChecked());
    m_poMask->ReadOnly(!m_poShowMask->IsChecked());
}

void SxsConfigControllerC::OnActivate()
{
    m_nMethod = m_oConfig.GetMethod();
    m_nDirection = m_oConfig.GetDirection();
    m_bShowAttribute = m_oConfig.GetShowAttribute();
    m_dAttribute = m_oConfig.GetAttribNum() + 1;
    m_bShowDistance = m_oConfig.GetShowDist() == 1;
    m_bShowMask = m_oConfig.GetShowDspMask();
    // The members are filled before Refresh, which brings them into the bound controls. The mask
    // line has no binding and gets its name separately, and FollowBoxes comes last because it
    // reads the state of the check boxes.
    GetDialog(DLG_Config)->Refresh();
    m_poMask->SetSelectedName(m_oConfig.GetDspMaskName());
    FollowBoxes();
}

void SxsConfigControllerC::OnLeave(int nExitCode)
{
    // After F1 the settings are already stored. On any other way out the configuration holds its
    // old values, apart from a mask name that followed a rename, so storing it keeps none of the
    // page's pending changes.
    if (nExitCode != EC_KEY_CONT && m_oConfig.GetDspMaskName() != m_strStoredMask)
        m_oConfig.Store();
}

void SxsConfigControllerC::OnF1Pressed()
{
    // If the input cannot be committed, the page stays open and no setting is taken.
    if (!Commit())
        return;
    m_oConfig.SetMethod(m_nMethod);
    m_oConfig.SetDirection(m_nDirection);
    m_oConfig.SetShowAttribute(m_bShowAttribute);
    // The page counts attributes from one and the configuration from zero: 3 on the page is stored
    // as 2. The line's lower limit of 1 keeps the unsigned subtraction from wrapping round.
    m_oConfig.SetAttribNum(static_cast<unsigned>(std::lround(m_dAttribute)) - 1);
    m_oConfig.SetShowDist(m_bShowDistance ? 1 : 0);
    m_oConfig.SetShowDspMask(m_bShowMask);
    // Without the page the mask chosen before stays for when it is shown again.
    if (m_bShowMask)
        m_oConfig.SetDspMaskName(m_poMask->HasMask() ? m_poMask->GetSelectedName() : StringC());
    m_oConfig.Store();
    Close(EC_KEY_CONT);
}

TpsSxsSurveyApplC::TpsSxsSurveyApplC() : ApplicationC(APPLICATION)
{
    SetModel(m_poModel.get());
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
}

/// The settings are loaded first, as the templates' attributes follow them.
void TpsSxsSurveyApplC::OnActivate()
{
    m_poModel->GetConfigModel().Load();
    LoadTemplates(true);
    ShowTemplates(true);
}

bool TpsSxsSurveyApplC::LoadTemplates(bool bForceRead)
{
    TemplateHelperC& oHelper = m_poModel->GetTemplateHelper();
    // The database is set before every read, so the templates come from the job that is the
    // measuring job at that moment.
    oHelper.SetDatabase(QAF::GetMeasJob());
    oHelper.ReadTemplates(bForceRead);
    return oHelper.GetNumOfTemplates() != 0;
}

void TpsSxsSurveyApplC::ShowTemplates(bool bAtStart)
{
    // On the first showing an empty job is nothing unusual, and the management opens without a
    // message. Later the message explains why the management appears again instead of the survey.
    if (!bAtStart && m_poModel->GetTemplateHelper().GetNumOfTemplates() == 0)
        GUI::ShowInformation(M_NO_TEMPLATE, MSG_NoTemplate);
    RunController(CTL_Templates, std::make_unique<TemplatesManagementControllerC>(MakeTemplateModel(*m_poModel)));
}

void TpsSxsSurveyApplC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Survey) {
        Close(nExitCode);
        return;
    }
    RemoveController(CTL_Templates);
    // Only the continue key leads on to the survey; any other way out of the management closes the
    // application with the same exit code.
    if (nExitCode != EC_KEY_CONT) {
        Close(nExitCode);
        return;
    }
    // The management may have been left without a single template. The survey would have nothing
    // to walk along, so the management is shown again until there is one or the surveyor leaves.
    if (!LoadTemplates(true)) {
        ShowTemplates(false);
        return;
    }
    if (!GetController(CTL_Survey))
        AddController(CTL_Survey, std::make_unique<TpsSurveyControllerC>(*m_poModel));
    SetActiveController(CTL_Survey);
}

} // namespace SXS::TPS
