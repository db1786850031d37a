#include "QPX_ReferenceController.hpp"

#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "QPX_ReferencesList.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Verify.hpp"

namespace QPX {
namespace {

/// Name, start chainage, length and end chainage; a changed chainage moves the other, the length stays.
class QpxGeneralPageDialogC : public GUI::DialogC {
public:
    QpxGeneralPageDialogC(QpxModelC& oModel, QpxReferenceControllerC& oController)
        : m_oModel(oModel), m_oController(oController)
    {
    }

protected:
    void CreateCtrls() override
    {
        AddLine(QpxReferenceControllerC::LN_Name, IC_String, C_NAME).MaxChars(ODM::DbFeatureC::MAX_FEATURE_ID_SIZE);
        AddLine(QpxReferenceControllerC::LN_StartChainage, IC_Chainage, P_START_CHAINAGE);
        AddOutput(QpxReferenceControllerC::LN_Length, IC_Distance, P_LENGTH);
        AddLine(QpxReferenceControllerC::LN_EndChainage, IC_Chainage, P_END_CHAINAGE);
    }

    void UpdateFromModel() override
    {
        const QpxReferenceGeometryC* poReference = m_oModel.GetReferenceGeometry();
        if (!VERIFY(poReference != nullptr))
            return;
        GetLine(QpxReferenceControllerC::LN_Name)->SetString(poReference->GetReferenceName());
        GetLine(QpxReferenceControllerC::LN_StartChainage)->SetValue(poReference->GetStartChainage());
        GetLine(QpxReferenceControllerC::LN_Length)->SetValue(poReference->GetLength());
        GetLine(QpxReferenceControllerC::LN_EndChainage)->SetValue(poReference->GetEndChainage());
    }

    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        QpxReferenceGeometryC* poReference = m_oModel.GetReferenceGeometry();
        if (nEvent != GUI::CE_ValueEntered || !VERIFY(poReference != nullptr))
            return;
        const double dBefore = poReference->GetStartChainage();
        switch (nCtrlId) {
        case QpxReferenceControllerC::LN_Name: {
            const StringC strName = GetLine(nCtrlId)->GetString();
            if (strName == poReference->GetReferenceName())
                return;
            // Names are looked for in the reference's own job, where it will be stored.
            if (strName.IsEmpty() || QpxModelC::FindFeatureByName(strName, m_oModel.GetDatabase())) {
                if (strName.IsEmpty())
                    GUI::ShowNameEmpty(C_NAME);
                else
                    GUI::ShowNameExists(strName);
                GetLine(nCtrlId)->SetString(poReference->GetReferenceName());
                return;
            }
            poReference->SetReferenceName(strName);
            return;
        }
        case QpxReferenceControllerC::LN_StartChainage: {
            const double dStart = GetLine(nCtrlId)->GetValue();
            if (IsFinite(dStart))
                poReference->SetStartChainage(dStart);
            break;
        }
        case QpxReferenceControllerC::LN_EndChainage: {
            const double dEnd = GetLine(nCtrlId)->GetValue();
            if (IsFinite(dEnd))
                poReference->SetStartChainage(dEnd - poReference->GetLength());
            break;
        }
        default: return;
        }
        UpdateFromModel();
        if (CTT::IsGreaterEqual(std::abs(poReference->GetStartChainage() - dBefore), TOLERANCE))
            m_oController.RefreshElements();
    }

private:
    QpxModelC& m_oModel;
    QpxReferenceControllerC& m_oController;
};

} // namespace

QpxReferenceControllerC::QpxReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel) : m_poModel(std::move(poModel))
{
    SetTitle(T_REFERENCE);
    m_poModel->m_eDesignState = DES_Horizontal;
    AddPage(std::make_unique<QpxGeneralPageDialogC>(*m_poModel, *this), T_GENERAL, PG_General);
    auto* poElements = AddPage(std::make_unique<GUI::TableDialogC>(), T_ELEMENTS, PG_Elements);
    if (const QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment()) {
        m_poSegments = new QpxSegmentListIteratorC(*poAlignment, poAlignment->GetStartChainage());
        m_poSegmentList = poElements->SetListCtrl(std::make_unique<QpxSegmentListCtrlC>(m_poSegments));
    }
    SetKey(GUI::FK_F1, K_ACCEPT);
}

void QpxReferenceControllerC::RefreshElements()
{
    const QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment();
    if (m_poSegmentList == nullptr || poAlignment == nullptr)
        return;
    const int nRow = m_poSegments->GetSelectedId();
    m_poSegments = new QpxSegmentListIteratorC(*poAlignment, poAlignment->GetStartChainage());
    m_poSegments->SetSelectedId(nRow);
    m_poSegmentList->SetIterator(m_poSegments);
    m_poSegmentList->Refresh();
}

void QpxReferenceControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    const QpxReferenceGeometryC* poReference = m_poModel->GetReferenceGeometry();
    QpxReferencesListIteratorC* poList = m_poModel->m_poReferencesListIter;
    QpxReferenceRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (!VERIFY(poReference != nullptr) || !VERIFY(poRow != nullptr))
        return;
    const ODM::FeatureRefC oFeature = poRow->m_oFeature;
    double dShift = 0.0;
    const bool bStored = QAF::WriteToJob([&] {
        QpxFeatureAccessorC oRecord;
        oRecord.Attach(oFeature);
        dShift = poReference->GetStartChainage() - oRecord.Find(QpxFeatureAccessorC::StartChainage).value_or(0.0);
        oRecord.SetStartChainage(poReference->GetStartChainage());
        oRecord.SetLength(poReference->GetLength());
        oRecord.SetEndChainage(poReference->GetEndChainage());
        oRecord.SetArea3D(poReference->GetKind() == RK_Area3D);
        oFeature.SetName(poReference->GetReferenceName());
    });
    if (!bStored)
        return;
    m_poModel->m_dChainageShift = dShift;
    if (CTT::IsGreaterEqual(std::abs(dShift), TOLERANCE))
        m_poModel->GetSubject().Notify(QpxModelC::NI_ChainageShifted, 0);
    poRow->m_strName = poReference->GetReferenceName();
    Close(GUI::EC_KEY_CONT);
}

} // namespace QPX
