#include "Select/KVX_SelectElementTables.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_Routines.hpp"
#include "ODM_Application.hpp"
#include "Points/QAF_DbListIterators.hpp"
#include "QAF_Texts.hpp"

namespace KVX {

namespace {

enum ColumnT { COL_Name, COL_Offset, COL_Height, COL_HeightDiff, COL_Length, COL_Code, COL_StartTime, COL_EndTime };

constexpr int ROW_NONE = 0;
constexpr int SET_COLUMNS = 20;
constexpr std::uint32_t COLUMNS_VERSION = 1;

ValueC GetCentrelineHeight()
{
    const CrossSectionPtrC spSection = ActiveWizard().GetSelectedCrossSection();
    const CrossSectionNodePtrC spNode = spSection ? spSection->FindNode(ActiveLayer()->GetCentrelineId()) : nullptr;
    return IsNodeUsable(spNode.get(), true) ? spNode->GetHeight() : ValueC();
}

QAF::FeatureListIteratorC& GetFeatures(GUI::ListDynCtrlC& oTable)
{
    return *oTable.GetIteratorAs<QAF::FeatureListIteratorC>();
}

} // namespace

ElementIdentityC SelectElementTableDlgC::GetCurrentLine() const
{
    return GetElements().GetSelectedLineIdForListType(GetElements().GetActiveListType());
}

void SelectElementTableDlgC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    m_bChanged = m_bChanged || nEvent == CE_RowSelected || nEvent == CE_RowConfirmed;
}

void SelectElementTableDlgC::UpdateModel()
{
    if (std::exchange(m_bChanged, false))
        ApplySelection();
}

SelectElementAlignTableDlgC::SelectElementAlignTableDlgC(SelectElementModelC& oModel)
    : SelectElementTableDlgC(oModel), m_oTable(MakeList()), m_bWithNone(IsDataJobLineMethodActive())
{
    m_oTable.ConfirmWithKey();
    m_oTable.AddCol(P_KVX_SELECT_NAME, COL_Name);
    if (IsIndividualMethodActive() || oModel.GetActiveListType() == LIST_2nd)
        return;
    m_oTable.AddCol(P_KVX_SELECT_OFFSET, COL_Offset);
    m_oTable.AddCol(P_KVX_SELECT_HEIGHT, COL_Height);
    m_oTable.AddCol(P_KVX_SELECT_HEIGHT_DIFF, COL_HeightDiff);
    m_oTable.AddConfig({COL_Name, COL_Offset, COL_Height});
    m_oTable.AddConfig({COL_Name, COL_Offset, COL_HeightDiff});
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_COLUMNS);
    if (oArchive.Load() && oArchive.GetVersionNumber() == COLUMNS_VERSION)
        m_oTable.SetConfig(oArchive.ReadShort());
}

void SelectElementAlignTableDlgC::OnClose(int nExitCode)
{
    if (nExitCode != EC_KEY_CONT || IsIndividualMethodActive() || GetElements().GetActiveListType() == LIST_2nd)
        return;
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_COLUMNS, COLUMNS_VERSION);
    oArchive.Write(m_oTable.GetConfig());
    VERIFY(oArchive.Store());
}

void SelectElementAlignTableDlgC::UpdateFromModel()
{
    const ListItemCollectionC& oList = *GetElements().GetItemCollection(GetElements().GetActiveListType());
    const ValueC oCentrelineHeight = GetCentrelineHeight();
    const auto fnAddRow = [&](int nRowId, const ListItemC& oItem) {
        GUI::RowC& oRow = *m_oTable.AddRow(nRowId, {oItem.m_strName});
        oRow.SetItemValue(COL_Offset, UTL::Q_Distance, ApplyScaleFactor(oItem.m_oOffset).GetDbl());
        oRow.SetItemValue(COL_Height, UTL::Q_Distance, oItem.m_oHeight.GetDbl());
        oRow.SetItemValue(COL_HeightDiff, UTL::Q_Distance, (oItem.m_oHeight - oCentrelineHeight).GetDbl());
    };

    m_oTable.RemoveAllRows();
    if (m_bWithNone)
        fnAddRow(ROW_NONE, {.m_oIdentity = {}, .m_strName = QAF::P_NONE_TOK});
    for (std::size_t i = 0; i < oList.GetItems().size(); ++i) {
        const ListItemC& oItem = oList.GetItems()[i];
        if (!oList.IsSelectable(i) || !oItem.m_oIdentity.IsEqual(SD_RoadJob))
            continue;
        fnAddRow(GetRowId(oItem), oItem);
        if (oItem.m_oIdentity == GetCurrentLine())
            m_oTable.SetSelectedId(GetRowId(oItem));
    }
}

void SelectElementAlignTableDlgC::ApplySelection()
{
    const ListTypeT eListType = GetElements().GetActiveListType();
    const int nItemId = m_oTable.GetSelectedId() - (m_bWithNone ? 1 : 0);
    if (const std::optional<std::size_t> iItem = GetElements().GetItemCollection(eListType)->GetIndexForItemId(nItemId))
        GetElements().SelectItemAt(eListType, *iItem);
    else if (!GetCurrentLine().IsEqual(SD_DataJob))
        GetElements().ClearSelection(eListType);
}

SelectElementLineTableDlgC::SelectElementLineTableDlgC(SelectElementModelC& oModel)
    : SelectElementTableDlgC(oModel),
      m_oTable(MakeList<GUI::ListDynCtrlC>(GUI::ListIteratorPtrC(new QAF::FeatureListIteratorC(
                                               JobSelectionInfoC::Instance()->GetDataJobDataBase(), true)),
                                           [this](GUI::RowC& oRow) { FillRow(oRow); }))
{
    m_oTable.ConfirmWithKey();
    m_oTable.AddCol(P_KVX_SELECT_NAME, COL_Name);
    m_oTable.AddCol(P_KVX_SELECT_LENGTH, COL_Length);
    m_oTable.AddCol(P_KVX_SELECT_CODE, COL_Code);
    m_oTable.AddCol(P_KVX_SELECT_START_TIME, COL_StartTime);
    m_oTable.AddCol(P_KVX_SELECT_END_TIME, COL_EndTime);
    for (const ColumnT eLast : {COL_Code, COL_EndTime, COL_StartTime})
        m_oTable.AddConfig({COL_Name, COL_Length, eLast});
}

void SelectElementLineTableDlgC::FillRow(GUI::RowC& oRow)
{
    const QAF::FeatureListIteratorC& oFeatures = GetFeatures(m_oTable);
    ODM::DbFeatureC oLine;
    if (!oFeatures.IsNoneSelected())
        QAF::ReadFromJob([&] { oLine = oFeatures.GetCurrentFeatureRef().Get(); });

    const auto spCurve = GMP::DynamicCast<GMP::CurveC>(oLine.spGeometry);
    const auto fnTime = [](double dTime) { return dTime == 0.0 ? UNDEFINED : dTime; };
    oRow.SetItemText(COL_Name, oFeatures.GetElementStr());
    oRow.SetItemValue(COL_Length, UTL::Q_Distance, spCurve ? spCurve->GetLength() : UNDEFINED);
    oRow.SetItemText(COL_Code, oLine.aoCodes.empty() ? StringC(V_KVX_NO_VALUE) : oLine.aoCodes.front().oCode.strName);
    oRow.SetItemValue(COL_StartTime, UTL::Q_Time, fnTime(oLine.dStartTime));
    oRow.SetItemValue(COL_EndTime, UTL::Q_Time, fnTime(oLine.dEndTime));
}

void SelectElementLineTableDlgC::UpdateFromModel()
{
    QAF::FeatureListIteratorC& oFeatures = GetFeatures(m_oTable);
    const ElementIdentityC oLine = GetCurrentLine();
    if (!oLine.IsEqual(SD_DataJob) || !oFeatures.SelectRef({oFeatures.GetDatabase(), oLine.GetUniqueId()}))
        oFeatures.MoveToBegin();
}

void SelectElementLineTableDlgC::ApplySelection()
{
    const ODM::UniqueIdT ulLine = GetFeatures(m_oTable).GetCurrentRef().GetUniqueId();
    if (ulLine != 0)
        GetElements().SelectSingleLine({ulLine, SD_DataJob}, false);
    else if (GetCurrentLine().IsEqual(SD_DataJob))
        GetElements().SelectSingleLine({}, true);
}

} // namespace KVX
