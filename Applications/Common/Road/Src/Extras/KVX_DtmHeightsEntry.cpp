/*
 * Lets the user choose terrain models for three uses: the heights to stake, a second model, and
 * the display. Each use is a check box with a list, and the position of a model in the wizard's
 * list is the index kept in the setout model. UpdateModel stores the three choices, and the
 * controller recomputes the active method when it is left with EC_KEY_CONT.
 */
#include "Extras/KVX_DtmHeightsEntry.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

class DtmHeightsEntryDlgC : public GUI::DialogC {
public:
    DtmHeightsEntryDlgC() : DialogC(GetPanelInfoTitle(DLG_DtmHeights)) {}

protected:
    void CreateCtrls() override
    {
        // The terrain models must be loaded before AddUse, which fills its lists from the wizard's
        // count and names.
        ActiveWizard().GetDTMFromDb();
        AddOutput(IC_String, P_KVX_EX_DTM_JOB).SetString(JobSelectionInfoC::Instance()->GetDTMJobInfo().strName);
        // When checking against a terrain model this use is not offered. Its pointers then stay
        // null, which UpdateModel tests before it stores anything.
        if (ActiveMethodId() != SO_CheckDTM)
            m_oHeights = AddUse(P_KVX_EX_USE_DTM, m_oModel.GetUseManDtm(), m_oModel.GetLong(MVI_IdxManDtm));
        m_oSecond = AddUse(P_KVX_EX_USE_SECOND_DTM, m_oModel.GetUse2ndDtm(), m_oModel.GetLong(MVI_Idx2ndDtm));
        m_oDisplay =
            AddUse(P_KVX_EX_SHOW_DTM, SetoutModelC::GetDtmDisplayOn(), static_cast<int>(m_oModel.GetDisplayDtmIndex()));
        // A terrain model already on display is shown by its name, which replaces the entry
        // selected by index.
        if (const QAF::AppSystemInfoC& oSystem = *QAF::AppSystemInfoC::Instance(); oSystem.IsDtmDisplayed())
            m_oDisplay.poList->SetString(oSystem.GetDtmName());
    }

    void UpdateModel() override
    {
        if (m_oHeights.poBox)
            StoreHeights();
        StoreSecond();
        StoreDisplay();
    }

private:
    /// One use of a terrain model: its switch, and the model by its index.
    struct UseC {
        // Both pointers refer to controls of the dialog and are not owned here. They are null
        // until AddUse has run, and IsOn must not be called before that.
        GUI::CheckBoxCtrlC* poBox = nullptr;
        GUI::ComboLineCtrlC* poList = nullptr;

        // A checked box without a chosen model counts as off, so no use is switched on with
        // nothing to work on.
        bool IsOn() const { return poBox->IsChecked() && !poList->IsEmpty(); }
    };

    UseC AddUse(const UTL::TextC& oLabel, bool bOn, int nIndex)
    {
        const UseC oUse{&AddCheckBox(oLabel), &AddChoice(P_KVX_DEF_DTM).Indent()};
        for (std::size_t i = 0; i < ActiveWizard().GetDTMCount(); ++i)
            oUse.poList->AddItem(ActiveWizard().GetDTMName(i), static_cast<int>(i));
        oUse.poList->SetSelectedId(nIndex);
        oUse.poList->SetSwitchedOff(!bOn);
        oUse.poBox->SetChecked(bOn);
        // The lambda copies the two pointers, as the local oUse is gone by the time the box is
        // clicked. A capture by reference would dangle.
        oUse.poBox->OnChange([oUse] { oUse.poList->SetSwitchedOff(!oUse.poBox->IsChecked()); });
        return oUse;
    }

    void StoreChoice(const UseC& oUse, int nNameId, int nIndexId)
    {
        // A use that is off leaves the stored name and index alone, so the list proposes the same
        // model next time.
        if (!oUse.IsOn())
            return;
        m_oModel.SetStr(nNameId, oUse.poList->GetString());
        m_oModel.SetLong(nIndexId, oUse.poList->GetSelectedId());
    }

    void StoreHeights()
    {
        m_oModel.SetUseManDtm(m_oHeights.IsOn());
        StoreChoice(m_oHeights, MVI_NamManDtm, MVI_IdxManDtm);
        // The point to stake gets its design height back.
        if (!m_oHeights.IsOn() && !IsChecking() && m_oModel.GetChainage(MVI_DefSta).IsChainageValid())
            ActiveMethod()->ComputeDesignPoint(false);
    }

    void StoreSecond()
    {
        m_oModel.SetUse2ndDtm(m_oSecond.IsOn());
        StoreChoice(m_oSecond, MVI_Nam2ndDtm, MVI_Idx2ndDtm);
        // Listeners get the effective state: a checked box with an empty list is reported as 0.
        ActiveMethod()->GetInfoPageConfig()->GetSubject().Notify(EV_SecondDtm, m_oSecond.IsOn() ? 1 : 0);
    }

    void StoreDisplay()
    {
        // A negative id, as for no selection, becomes index 0. Cast directly, -1 would turn into
        // the largest std::size_t.
        const auto iIndex = static_cast<std::size_t>(std::max(m_oDisplay.poList->GetSelectedId(), 0));
        // The comparison must come before the two setters below; after them old and new would be
        // equal and listeners would never hear of a change.
        const bool bChanged =
            m_oDisplay.IsOn() != SetoutModelC::GetDtmDisplayOn() || iIndex != m_oModel.GetDisplayDtmIndex();
        SetoutModelC::SetDtmDisplayOn(m_oDisplay.IsOn());
        m_oModel.SetDisplayDtmIndex(iIndex);
        // Switching the display off leaves the name in the system info as it was.
        if (m_oDisplay.IsOn())
            QAF::AppSystemInfoC::Instance()->SetDtmName(m_oDisplay.poList->GetString());
        if (bChanged)
            m_oModel.GetNotifier().Notify(EV_DtmDisplay, 0);
    }

    SetoutModelC& m_oModel = *ActiveSetoutModel();
    UseC m_oHeights;
    UseC m_oSecond;
    UseC m_oDisplay;
};

} // namespace

DtmHeightsEntryControllerC::DtmHeightsEntryControllerC()
{
    MakeDialog<DtmHeightsEntryDlgC>(DLG_DtmHeights);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void DtmHeightsEntryControllerC::OnLeave(int nExitCode)
{
    // Leaving with another exit code skips the recomputation.
    if (nExitCode == EC_KEY_CONT)
        RecomputeActiveMethod();
}

} // namespace KVX
