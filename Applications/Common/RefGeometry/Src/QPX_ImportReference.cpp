#include "QPX_ImportReference.hpp"

#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "GUI_Dialog.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_FileComboLine.hpp"
#include "QPX_ReferenceSelection.hpp"
#include "QPX_RoadJobs.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace QPX {

/// The source, then its job, coordinate system and reference, or its two files.
class QpxImportReferenceDialogC : public GUI::DialogC {
public:
    enum LineE {
        LN_Source = 1,
        LN_ControlJob,
        LN_RoadJob,
        LN_RailJob,
        LN_CoordSystem,
        LN_Reference,
        LN_AlignmentFile,
        LN_ProfileFile
    };

    explicit QpxImportReferenceDialogC(UTL::RefPtrC<QpxModelC> poModel) : m_poModel(std::move(poModel)) {}

    bool IsReady() const { return m_bReady; }
    int GetSource() const { return m_poModel->m_nImportDataSource; }

    /// The line and job chosen, or the files; what the next import starts with.
    void StoreChoices()
    {
        QpxModelC& oModel = *m_poModel;
        oModel.m_nLastImportDataSource = oModel.m_nImportDataSource;
        if (oModel.m_nImportDataSource == DSC_RoadQsr) {
            oModel.m_eRememberedDevice = m_poAlignmentFile->GetDevice();
            oModel.m_strRememberedAlignmentFile = m_poAlignmentFile->GetSelectedName();
            oModel.m_strRememberedProfileFile = m_poProfileFile->GetSelectedName();
            return;
        }
        const QAF::JobComboBoxC& oBox = GetJobBox();
        oModel.m_strRememberedJobName = oBox.GetJobName();
        oModel.m_eRememberedDevice = oBox.GetDevice();
        if (oModel.m_poReferencesListIter != nullptr)
            oModel.m_strRememberedReferenceName = oModel.m_poReferencesListIter->GetElementStr();
    }

    const QAF::JobHelperC& GetSourceJob() const { return m_oJobHelper; }
    void CloseSourceJob() { m_oJobHelper.Close(); }

protected:
    void CreateCtrls() override
    {
        QpxModelC& oModel = *m_poModel;
        oModel.m_nImportDataSource = oModel.m_nLastImportDataSource;
        AddChoice(LN_Source, P_SOURCE,
                  {{V_JOB_LINE, DSC_JobLine},
                   {V_ROAD_JOB, DSC_RoadJob},
                   {V_RAIL_JOB, DSC_RoadJobAlignment},
                   {V_QSR_FILES, DSC_RoadQsr}});
        GetLine(LN_Source)->SetSelectedId(oModel.m_nImportDataSource);
        OwnCtrl(std::make_unique<QAF::JobComboLineC>(QAF::AppSystemInfoC::JM_DataJob), LN_ControlJob)->SetLabel(P_JOB);
        oModel.m_eRoadJobSubKind = ODM::DbJobC::JSK_Corvane_Road;
        OwnCtrl(std::make_unique<RoadJobComboLineC>(m_poModel), LN_RoadJob)->SetLabel(P_JOB);
        oModel.m_eRoadJobSubKind = ODM::DbJobC::JSK_Corvane_Rail;
        OwnCtrl(std::make_unique<RoadJobComboLineC>(m_poModel), LN_RailJob)->SetLabel(P_JOB);
        TakeSubKindOfSource();
        OwnCtrl(std::make_unique<GUI::ComboLineCtrlC>(IC_String, P_COORD_SYSTEM), LN_CoordSystem)->ReadOnly();
        OwnCtrl(std::make_unique<QpxReferenceComboLineC>(m_poModel, true, P_LINE), LN_Reference);
        const CPI::DeviceT eDevice = CPI::Sensor()->IsPresent(oModel.m_eRememberedDevice)
                                         ? oModel.m_eRememberedDevice
                                         : CPI::Sensor()->GetDefaultDevice();
        m_poAlignmentFile =
            OwnCtrl(std::make_unique<QpxFileComboLineC>(P_ALIGNMENT_FILE, eDevice, "QSR", "ALN*"), LN_AlignmentFile);
        m_poAlignmentFile->SetTitle(T_ALIGNMENT_FILES);
        m_poAlignmentFile->SetHint(H_ALIGNMENT_FILE);
        m_poProfileFile =
            OwnCtrl(std::make_unique<QpxFileComboLineC>(P_PROFILE_FILE, eDevice, "QSR", "PRF*"), LN_ProfileFile);
        m_poProfileFile->SetTitle(T_PROFILE_FILES);
        m_poProfileFile->SetHint(H_PROFILE_FILE);
        m_poAlignmentFile->SetFileName(oModel.m_strRememberedAlignmentFile);
        m_poProfileFile->SetFileName(oModel.m_strRememberedProfileFile);
        Layout();
    }

    void OnShow() override
    {
        if (std::exchange(m_bShown, true))
            return;
        if (GetSource() == DSC_RoadQsr) {
            OnFileChosen();
            return;
        }
        ShowRememberedJob();
        OnJobChosen(true);
    }

    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        if (nCtrlId == LN_Source && nEvent == CE_ChoiceChanged)
            OnSourceChanged();
        else if ((nCtrlId == LN_ControlJob || nCtrlId == LN_RoadJob || nCtrlId == LN_RailJob) &&
                 nEvent == CE_ChoiceChanged)
            OnJobChosen(false);
        else if ((nCtrlId == LN_AlignmentFile || nCtrlId == LN_ProfileFile) && nEvent == CE_ChoiceChanged)
            OnFileChosen();
        else if (nCtrlId == LN_Reference && nEvent == CE_ChoiceChanged)
            m_bReady = m_poModel->m_poReferencesListIter != nullptr &&
                       !m_poModel->m_poReferencesListIter->GetElementStr().IsEmpty();
    }

private:
    GUI::ComboLineCtrlC* GetJobLine()
    {
        switch (GetSource()) {
        case DSC_RoadJob: return GetOwnLine(LN_RoadJob);
        case DSC_RoadJobAlignment: return GetOwnLine(LN_RailJob);
        default: return GetOwnLine(LN_ControlJob);
        }
    }

    QAF::JobComboBoxC& GetJobBox() const
    {
        return *QAF::GetJobComboBox(const_cast<QpxImportReferenceDialogC*>(this)->GetJobLine());
    }

    GUI::ComboLineCtrlC* GetOwnLine(int nId) { return FindOwned(nId); }

    /// The job of the last import, on the device it was chosen on, where they are still there: a job of the same name
    /// on another device is another job. Without that device the controller's own is taken, and remembered.
    void ShowRememberedJob()
    {
        QpxModelC& oModel = *m_poModel;
        if (oModel.m_strRememberedJobName.IsEmpty())
            return;
        if (!CPI::Sensor()->IsPresent(oModel.m_eRememberedDevice))
            oModel.m_eRememberedDevice = CPI::Sensor()->GetDefaultDevice();
        QAF::JobComboBoxC& oBox = GetJobBox();
        oBox.GetJobs().SetDevice(oModel.m_eRememberedDevice);
        oBox.SetSelectedStr(oModel.m_strRememberedJobName);
    }

    void Layout()
    {
        for (const int nId :
             {LN_ControlJob, LN_RoadJob, LN_RailJob, LN_CoordSystem, LN_Reference, LN_AlignmentFile, LN_ProfileFile}) {
            if (!m_apoOwn.contains(nId))
                m_apoOwn[nId] = FindOwned(nId);
            TakeOffCtrl(m_apoOwn[nId]);
        }
        const auto fnPlace = [this](int nId) { PlaceCtrl(m_apoOwn[nId]); };
        if (GetSource() == DSC_RoadQsr) {
            fnPlace(LN_AlignmentFile);
            fnPlace(LN_ProfileFile);
            return;
        }
        PlaceCtrl(GetJobLine());
        fnPlace(LN_CoordSystem);
        m_apoOwn[LN_Reference]->SetLabel(GetSource() == DSC_JobLine ? P_LINE : P_ALIGNMENT);
        fnPlace(LN_Reference);
    }

    GUI::ComboLineCtrlC* FindOwned(int nId)
    {
        for (GUI::ComboLineCtrlC* poLine : m_apoCreated)
            if (poLine->GetId() == nId)
                return poLine;
        return nullptr;
    }

    void OnSourceChanged()
    {
        const int nSource = GetLine(LN_Source)->GetSelectedId();
        if (nSource == GetSource())
            return;
        m_poModel->m_nImportDataSource = nSource;
        TakeSubKindOfSource();
        Layout();
        if (nSource == DSC_RoadQsr)
            OnFileChosen();
        else
            OnJobChosen(false);
    }

    /// The kind of job that the job list of the source lists and makes.
    void TakeSubKindOfSource()
    {
        if (GetSource() == DSC_RoadJob)
            m_poModel->m_eRoadJobSubKind = ODM::DbJobC::JSK_Corvane_Road;
        else if (GetSource() == DSC_RoadJobAlignment)
            m_poModel->m_eRoadJobSubKind = ODM::DbJobC::JSK_Corvane_Rail;
    }

    void OnFileChosen()
    {
        m_poModel->m_strAlignmentFile = m_poAlignmentFile->GetSelectedPath();
        m_poModel->m_strProfileFile = m_poProfileFile->GetSelectedPath();
        m_bReady = !m_poModel->m_strAlignmentFile.IsEmpty();
    }

    void OnJobChosen(bool bFirst)
    {
        m_oJobHelper.Close();
        m_bReady = false;
        GUI::ComboLineCtrlC* poReference = m_apoOwn[LN_Reference];
        GUI::ComboLineCtrlC* poCoordSystem = m_apoOwn[LN_CoordSystem];
        const QAF::JobComboBoxC& oBox = GetJobBox();
        if (!oBox.HasJob() || !m_oJobHelper.Open(oBox.GetDatabaseInfo())) {
            m_poModel->m_strControlJobCoordSys = V_NONE;
            poCoordSystem->SetString(V_NONE);
            m_poModel->SetDatabase({});
            if (m_poModel->m_poReferencesListIter != nullptr)
                m_poModel->m_poReferencesListIter->ClearRows();
            poReference->SetCtrlState(CS_FocusUnable);
            return;
        }
        CVT::CoordinateSystemC oSystem;
        QAF::ReadFromJob([&] { oSystem = m_oJobHelper.GetDatabase().GetCoordinateSystem(); }, QAF::MSG_Silent);
        m_poModel->m_strControlJobCoordSys = oSystem.eType == CVT::CST_None || oSystem.strName.empty() ? StringC(V_NONE)
                                             : oSystem.eType == CVT::CST_Wgs84 ? StringC(V_WGS84)
                                                                               : StringC(oSystem.strName);
        poCoordSystem->SetString(m_poModel->m_strControlJobCoordSys);
        m_poModel->SetDatabase(m_oJobHelper.GetDatabase());
        QpxReferencesListIteratorC* poList = m_poModel->m_poReferencesListIter;
        if (!VERIFY(poList != nullptr))
            return;
        poList->Refresh(true);
        if (bFirst && !m_poModel->m_strRememberedReferenceName.IsEmpty())
            poList->Search(m_poModel->m_strRememberedReferenceName);
        m_bReady = !poList->GetElementStr().IsEmpty();
        poReference->SetCtrlState(m_bReady ? CS_ReadWrite : CS_FocusUnable);
    }

    template <class T>
    T* OwnCtrl(std::unique_ptr<T> poCtrl, int nId)
    {
        T* poRaw = DialogC::OwnCtrl(std::move(poCtrl), nId);
        m_apoCreated.push_back(poRaw);
        return poRaw;
    }

    UTL::RefPtrC<QpxModelC> m_poModel;
    QAF::JobHelperC m_oJobHelper;
    std::vector<GUI::ComboLineCtrlC*> m_apoCreated;
    std::map<int, GUI::ComboLineCtrlC*> m_apoOwn;
    QpxFileComboLineC* m_poAlignmentFile = nullptr;
    QpxFileComboLineC* m_poProfileFile = nullptr;
    bool m_bShown = false;
    bool m_bReady = false;
};

QpxImportReferenceControllerC::QpxImportReferenceControllerC(UTL::RefPtrC<QpxModelC> poImportModel)
    : m_poModel(std::move(poImportModel))
{
    SetTitle(T_IMPORT);
    m_poModel->m_eDesignState = DES_Import;
    m_poDialog = &MakeDialog<QpxImportReferenceDialogC>(DLG_Import, m_poModel);
    SetKey(GUI::FK_F1, K_ACCEPT);
}

QpxImportReferenceControllerC::~QpxImportReferenceControllerC() = default;

bool QpxImportReferenceControllerC::IsCoordSystemFitting() const
{
    const StringC& strSource = m_poModel->m_strControlJobCoordSys;
    if (strSource == StringC(V_NONE) || strSource == StringC(V_WGS84))
        return true;
    return strSource.EqualsNoCase(StringC(CVT::GetActiveSystem().strName));
}

bool QpxImportReferenceControllerC::BuildReference()
{
    QpxModelC& oModel = *m_poModel;
    if (m_poDialog->GetSource() == DSC_RoadQsr)
        return oModel.CreateReferenceFromQsrFiles();
    if (oModel.m_eJobUsage != QAF::JobHelperC::JUT_Undefined && !IsCoordSystemFitting()) {
        const StringC strCurrent(CVT::GetActiveSystem().strName);
        GUI::MessageDialogC(GUI::MK_Warning, MSG_OtherCoordSystem,
                            UTL::Format(M_OTHER_COORD_SYSTEM, m_poDialog->GetSourceJob().GetJobName(),
                                        oModel.m_strControlJobCoordSys,
                                        strCurrent.IsEmpty() ? StringC(V_NONE) : strCurrent))
            .Run();
        return false;
    }
    const QpxReferenceRowDataC* poRow =
        oModel.m_poReferencesListIter != nullptr ? oModel.m_poReferencesListIter->GetRowData() : nullptr;
    if (!VERIFY(poRow != nullptr) || !oModel.CreateReferenceGeometry(poRow->m_oFeature))
        return false;
    const QpxReferenceGeometryC& oReference = *oModel.GetReferenceGeometry();
    const bool bFlat = oReference.GetKind() == RK_Polyline2D || oReference.GetKind() == RK_Area2D;
    if (!bFlat || !oReference.Is3D())
        return true;
    const bool bPoints = oReference.IsPointBased();
    if (GUI::MessageDialogC(GUI::MK_Question, bPoints ? MSG_Make3DPoints : MSG_Make3D,
                            bPoints ? M_MAKE_3D_POINTS : M_MAKE_3D, GUI::MB_YesNo)
            .Run() != GUI::MB_Yes)
        return true;
    return oModel.ConvertTo3D();
}

void QpxImportReferenceControllerC::OnF1Pressed()
{
    QpxModelC& oModel = *m_poModel;
    if (!m_poDialog->IsReady()) {
        GUI::MessageDialogC(GUI::MK_Warning, MSG_NothingChosen, M_NOTHING_CHOSEN).Run();
        return;
    }
    if (!BuildReference())
        return;
    m_poDialog->StoreChoices();
    if (oModel.m_eJobUsage == QAF::JobHelperC::JUT_Undefined) {
        m_poDialog->CloseSourceJob();
        Close(GUI::EC_KEY_CONT);
        return;
    }
    const QAF::JobHelperC oTarget(oModel.m_eJobUsage);
    if (!VERIFY(oTarget.IsOpen()))
        return;
    const ODM::FeatureRefC oStored = oModel.StoreReference(oTarget.GetDatabase(), true);
    if (!oStored)
        return;
    QAF::ReadFromJob([&] { m_strImportedName = oStored.GetName(); });
    if (GUI::MessageDialogC(GUI::MK_Question, MSG_Imported, UTL::Format(M_IMPORTED, m_strImportedName), GUI::MB_YesNo)
            .Run() == GUI::MB_Yes)
        return;
    m_poDialog->CloseSourceJob();
    Close(GUI::EC_KEY_CONT);
}

} // namespace QPX
