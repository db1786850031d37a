/*
 * Builds the info page from the lines that the active method's configuration names, preceded by
 * those of the second line if the project has one. Lines of the second terrain model follow at the
 * end and can be added or removed alone. For this the control ids run upwards from 1, and
 * m_nLastId marks the last one before the terrain lines. Stored changes to the configuration
 * arrive in OnInfoConfigChanged while the page is open.
 */
#include "Measure/KVX_RoadInfoMeasDialog.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_InfoPageConfig.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Lines/KVX_InfoLines.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

/// The second terrain model shows what the surveyor has chosen for the terrain check.
std::vector<int> GetTerrainCheckItems()
{
    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SO_CheckDTM);
    // Without a stored page of the current version, three standard items are used.
    if (!oArchive.Load() || oArchive.GetVersionNumber() != KVX_CNF_VERSION_NR)
        return {MVI_ActVosPntDtm, MVI_ActHgtDtm, MVI_NamDtm};

    std::vector<int> anItemIds(InfoPageConfigC::LINE_COUNT);
    for (int& nItemId : anItemIds)
        oArchive.Read(nItemId);
    // Keeps terrain items alone, as AddSecondDtm could not shift others to their second-model
    // counterparts.
    std::erase_if(anItemIds, [](int nItemId) { return nItemId < MVI_NamDtm || nItemId > MVI_ActRatFlwDtm; });
    return anItemIds;
}

} // namespace

RoadInfoMeasDialogC::RoadInfoMeasDialogC() : BaseMeasDialogC(DLG_MeasInfo) {}

void RoadInfoMeasDialogC::OnShow()
{
    // Done on every show, since the active method and so its configuration may have changed.
    m_oInfoObserver.MoveTo(ActiveMethod()->GetInfoPageConfig()->GetSubject());
    BuildDisplay();
}

void RoadInfoMeasDialogC::OnClose(int /*nExitCode*/)
{
    m_oInfoObserver.DetachAll();
}

void RoadInfoMeasDialogC::OnInfoConfigChanged(int nCode, int nValue)
{
    if (nCode == EV_InfoLinesStored) {
        BuildDisplay();
    } else if (nCode == EV_SecondDtm) {
        // Removing first keeps a repeated event from adding the lines twice.
        RemoveSecondDtm();
        if (nValue != 0)
            AddSecondDtm();
    }
}

void RoadInfoMeasDialogC::BuildDisplay()
{
    DeleteAllCtrls();
    // Must be reset with the controls, as the Add methods count on from it.
    m_nLastId = 0;
    AddSecondLine();
    AddChosenLines();
    if (GetSetoutModel().GetUse2ndDtm())
        AddSecondDtm();
}

void RoadInfoMeasDialogC::AddSecondLine()
{
    if (ActiveMethodId() == SO_CheckDTM || !ActiveWizard().GetProj2ndLine())
        return;
    for (const int nItemId : {MVI_Nam2ndLin, MVI_ActSta2ndLin, MVI_ActHos2ndLin, MVI_ActVos2ndLin})
        VERIFY(AddCtrl(CreateInfoLine(nItemId), ++m_nLastId));
}

void RoadInfoMeasDialogC::AddChosenLines()
{
    const InfoPageConfigC& oConfig = *ActiveMethod()->GetInfoPageConfig();
    for (std::size_t nLine = 0; nLine <= oConfig.GetLastUsedLine(); ++nLine) {
        // A line without a stored item falls back to its line id alone.
        const InfoMaskItemC oItem = oConfig.GetInfoLine(nLine).value_or(InfoMaskItemC{oConfig.GetInfoLineId(nLine)});
        std::unique_ptr<GUI::BaseCtrlC> poCtrl = CreateInfoLine(oItem.m_lCombolineId);
        if (!poCtrl)
            poCtrl = QAF::CreateLineOrSpacer(oItem.m_lCombolineId, &GetSetoutModel(), oItem.m_ulApplId);

        // Counts on even if no control was made, so a failed line leaves a gap in the ids.
        ++m_nLastId;
        if (VERIFY(poCtrl))
            VERIFY(AddCtrl(std::move(poCtrl), m_nLastId));
        else
            TRACE_ERROR("Create comboLine: Id: %d failed\n", oItem.m_lCombolineId);
    }
}

void RoadInfoMeasDialogC::AddSecondDtm()
{
    // A local count, so that m_nLastId still marks where RemoveSecondDtm has to start.
    int nId = m_nLastId;
    // Keeps an item's distance from the first: the one 2 after MVI_NamDtm becomes the one 2 after
    // MVI_Nam2ndDtm. Both id ranges must therefore have the same order.
    for (const int nItemId : GetTerrainCheckItems())
        VERIFY(AddCtrl(CreateInfoLine(nItemId - MVI_NamDtm + MVI_Nam2ndDtm), ++nId));
}

void RoadInfoMeasDialogC::RemoveSecondDtm()
{
    // Stops at the first id not found, so these ids must have no gaps. With m_nLastId at 8 and
    // three lines, 9 to 11 go and 12 ends the loop.
    for (int nId = m_nLastId + 1; FindCtrl(nId); ++nId)
        DeleteCtrl(nId);
}

} // namespace KVX
