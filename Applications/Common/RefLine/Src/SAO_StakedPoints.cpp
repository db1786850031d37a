/*
 * Lists the points stored against the model's line, sorted by station, and shows them in a table.
 * The iterator walks the application runs of the measurement job, keeps those made with the same
 * control job and line, and turns each of their points into a row of finished texts. The list
 * control then copies the texts of the iterator's current row into its cells. Row pointers lead
 * into the iterator's own rows, so a reload ends their life.
 */
#include "SAO_StakedPoints.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QSDT_StakedData.hpp"
#include "REF_Model.hpp"
#include "REF_Records.hpp"
#include "SAO_Model.hpp"
#include "SAO_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Texts.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace SAO {

SaoStakedPointsListIteratorC::SaoStakedPointsListIteratorC(REF::RefLineModelC& oModel) : m_oModel(oModel)
{
    Refresh(true);
}

StringC SaoStakedPointsListIteratorC::GetElementStr() const
{
    const SaoStakedPointsRowDataC* poRow = GetRowData();
    return poRow ? poRow->strStation : StringC();
}

// The key comes from the point itself, so it still finds the same point after a reload, when
// indexes may have moved. A station text cannot do that alone, since two points may share one.
StringC SaoStakedPointsListIteratorC::GetUniqueStr() const
{
    const SaoStakedPointsRowDataC* poRow = GetRowData();
    return poRow ? StringC(std::to_string(poRow->nKey)) : StringC();
}

const SaoStakedPointsRowDataC* SaoStakedPointsListIteratorC::GetRowData() const
{
    return GetRowDataAt(GetIndex());
}

// With three rows, 0 to 2 give a row while -1 and 3 give nullptr, so callers have to test the
// result.
const SaoStakedPointsRowDataC* SaoStakedPointsListIteratorC::GetRowDataAt(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? &m_aoRows[nIndex] : nullptr;
}

// Every kind other than AK_Stake counts as measuring, which a new kind would do too.
int SaoStakedPointsListIteratorC::GetApplication() const
{
    return m_oModel.GetApplKind() == REF::RefLineModelC::AK_Stake ? QSDT::AP_Stake : QSDT::AP_Measure;
}

// Expects the rows to be sorted already and keeps them so. A new row goes behind those of equal
// station: adding 20 to 10, 20, 30 puts it at index 2, so equal stations stay in reading order.
void SaoStakedPointsListIteratorC::AddRowData(SaoStakedPointsRowDataC oRow)
{
    const auto itPlace = std::ranges::upper_bound(m_aoRows, oRow.dStation, {}, &SaoStakedPointsRowDataC::dStation);
    m_aoRows.insert(itPlace, std::move(oRow));
}

// Key and station text have to be taken before the rows are cleared. The key is searched first; if
// that point is gone, another at the same station text may take its place. Without bReload the
// rows stay and the position is set anew.
bool SaoStakedPointsListIteratorC::Refresh(bool bReload)
{
    const StringC strUnique = GetUniqueStr();
    const StringC strStation = GetElementStr();
    if (bReload) {
        m_aoRows.clear();
        Read();
    }
    MoveToBegin();
    if (!strUnique.IsEmpty() && !SearchUnique(strUnique) && !strStation.IsEmpty())
        Search(strStation);
    return true;
}

// Appends to what is there, so Refresh clears first. With no line index, or no open measurement
// job, it adds nothing.
void SaoStakedPointsListIteratorC::Read()
{
    using M = REF::RefLineModelC;
    m_strLineName = m_oModel.GetItemString(M::MI_LINE_NAME);
    const std::int64_t nLine = m_oModel.GetItem(M::MI_LINE_INDEX).GetOr(std::int64_t(0));
    if (nLine == 0)
        return;
    const StringC strMissing(UTL::V_MISSING_VALUE);
    const int nApplication = GetApplication();
    const ODM::DbDatabaseC oMeasJob = QAF::GetMeasJob();
    const StringC strControlJob = m_oModel.GetDataJob().GetName();
    if (!oMeasJob.IsOpen())
        return;
    // The rows read before an error stay.
    QAF::ReadFromJob([&] {
        for (const ODM::ApplicationRefC& oRun : ODM::SelectApplications(oMeasJob, QSDT::GetRunNumbers(nApplication))) {
            REF::DbApplSettingsAccessorC oSettings;
            oSettings.Attach(ODM::SelectFreeRecords(oRun, "RefLineApplSettings").GetFirst());
            // The line's name alone is not enough, because another control job may hold a line of
            // the same name.
            if (oSettings.GetCtrlJobName() != strControlJob || oSettings.GetRefLineID() != m_strLineName)
                continue;
            ODM::PointFilterC oFilter;
            oFilter.oApplication = oRun;
            oFilter.nExcludedFlags = ODM::PF_Deleted;
            for (const ODM::PointRefC& oPoint : ODM::SelectPoints(oMeasJob, oFilter)) {
                REF::DbStakeoutResultAccessorC oRecord;
                oRecord.Attach(oPoint);
                SaoStakedPointsRowDataC oRow;
                const std::optional<double> oStation = oRecord.GetChainage(false);
                // A point without chainage sorts as if at 0 but shows the missing text, not a
                // station of 0.
                oRow.dStation = oStation.value_or(0.0);
                oRow.strStation = oStation ? UTL::FormatValue(UTL::Q_Chainage, *oStation) : strMissing;
                const auto FormatOrMissing = [&](const ODM::DoubleFieldC& oField) {
                    const std::optional<double> oValue = oRecord.Find(oField);
                    return oValue && std::isfinite(*oValue) ? UTL::FormatValue(UTL::Q_Distance, *oValue) : strMissing;
                };
                using R = REF::DbSurveyResultAccessorC;
                oRow.strOffset = FormatOrMissing(R::StakedOffset);
                // A record without a difference, or with none stored, has no cut or fill: never one of 0.
                const double dDeltaHt = oRecord.Find(R::SAODeltaHtValue).value_or(UNDEFINED);
                // The letter carries the direction, so the sign is dropped: 0.25 shows as C or F
                // followed by the formatted 0.25. A difference of 0 is finite and gets a letter
                // too. The test relies on UNDEFINED not being finite.
                oRow.strCutFill =
                    std::isfinite(dDeltaHt)
                        ? UTL::Format("%s%s", IsFillShown(ShownDifference(dDeltaHt), nApplication) ? "F" : "C",
                                      UTL::FormatValue(UTL::Q_Distance, std::fabs(dDeltaHt)))
                        : strMissing;
                oRow.strHeight = FormatOrMissing(R::SAOOrthoHeight);
                oRow.strDesignHeight = FormatOrMissing(R::SAODOrthoHt);
                const ODM::DbPointC oData = oPoint.Get();
                oRow.strPointId = oData.strName;
                // The point's code, not the mark that staking gives every point beside it.
                const auto itCode = std::ranges::find(oData.aoCodes, ODM::DbCodeC::CT_Point,
                                                      [](const ODM::DbCodeInstanceC& o) { return o.oCode.eType; });
                oRow.strCode = itCode != oData.aoCodes.end() ? itCode->oCode.strName : strMissing;
                oRow.oPoint = oPoint;
                oRow.nKey = oPoint.GetUniqueId();
                AddRowData(std::move(oRow));
            }
        }
    });
}

SaoStakedPointsListCtrlC::SaoStakedPointsListCtrlC(SaoStakedPointsListIterPtrC poIterator)
    : ListDynCtrlC(std::move(poIterator))
{
    AddCol(C_STATION, COL_Station, GUI::AL_RIGHT);
    AddCol(C_OFFSET, COL_Offset, GUI::AL_RIGHT);
    AddCol(C_CUT_FILL, COL_CutFill, GUI::AL_RIGHT);
    AddCol(C_HEIGHT, COL_Height, GUI::AL_RIGHT);
    AddCol(C_DESIGN_HEIGHT, COL_DesignHeight, GUI::AL_RIGHT);
    AddCol(C_POINT_ID, COL_PointId);
    AddCol(C_CODE, COL_Code);
    // The configurations refer to columns by id, so the columns are added first. Each one starts
    // with the station, and a column left out of all three would not be shown by them.
    AddConfig({COL_Station, COL_Offset, COL_CutFill});
    AddConfig({COL_Station, COL_Height, COL_DesignHeight});
    AddConfig({COL_Station, COL_PointId, COL_Code});
    VERIFY(SetConfig(0));
}

// Fills every column, whichever configuration is showing. An iterator of another type, or one not
// standing on a row, leaves the row untouched.
void SaoStakedPointsListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const auto* poList = dynamic_cast<SaoStakedPointsListIteratorC*>(&oIterator);
    const SaoStakedPointsRowDataC* poData = poList ? poList->GetRowData() : nullptr;
    if (!VERIFY(poData != nullptr))
        return;
    oRow.SetItemText(COL_Station, poData->strStation);
    oRow.SetItemText(COL_Offset, poData->strOffset);
    oRow.SetItemText(COL_CutFill, poData->strCutFill);
    oRow.SetItemText(COL_Height, poData->strHeight);
    oRow.SetItemText(COL_DesignHeight, poData->strDesignHeight);
    oRow.SetItemText(COL_PointId, poData->strPointId);
    oRow.SetItemText(COL_Code, poData->strCode);
}

} // namespace SAO
