/*
 * Shows a list of job points in a table whose columns can be grouped into switchable sets. The
 * constructor picks the default sets, SetColumnSets registers the columns and the sets, and
 * FillRow reads a point from the job to fill the cells. Cells are addressed by column id, so each
 * row is filled the same way whichever set is on display.
 */
#include "Points/QAF_PointListCtrl.hpp"

#include "GUI_Config.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_PointTexts.hpp"

namespace QAF {

namespace {

struct ColumnLookC {
    PointListCtrlC::ColumnT eColumn;
    UTL::TextC oTitle;
    GUI::AlignmentT eAlignment;
};

// Every column that a set may name has to be listed here, since SetColumnSets adds columns from
// this table alone.
constexpr ColumnLookC COLUMNS[] = {
    {PointListCtrlC::colName, P_POINT_ID_TOK, GUI::AL_LEFT},
    {PointListCtrlC::colCode, P_POINT_CODE_TOK, GUI::AL_LEFT},
    {PointListCtrlC::colNorthing, P_NORTHING_TOK, GUI::AL_RIGHT},
    {PointListCtrlC::colEasting, P_EASTING_TOK, GUI::AL_RIGHT},
    {PointListCtrlC::colElevation, P_HEIGHT_TOK, GUI::AL_RIGHT},
    {PointListCtrlC::col3DCQ, P_DM_3D_CQ_TOK, GUI::AL_RIGHT},
    {PointListCtrlC::colClass, P_DM_CLASS_TOK, GUI::AL_LEFT},
    {PointListCtrlC::colTime, P_TIME_TOK, GUI::AL_LEFT},
    {PointListCtrlC::colDate, P_COL_DATE_TOK, GUI::AL_LEFT},
    {PointListCtrlC::colCustomYesNo, P_COL_USE_TOK, GUI::AL_LEFT},
};

} // namespace

UTL::TextC GetClassText(ODM::PointClassT eClass)
{
    switch (eClass) {
    case ODM::PC_Control: return V_CLASS_CONTROL;
    case ODM::PC_Adjusted: return V_CLASS_ADJUSTED;
    case ODM::PC_Reference: return V_CLASS_REFERENCE;
    case ODM::PC_Averaged: return V_CLASS_AVERAGED;
    case ODM::PC_Measured: return V_CLASS_MEASURED;
    case ODM::PC_Navigated: return V_CLASS_NAVIGATED;
    case ODM::PC_Estimated: return V_CLASS_ESTIMATED;
    case ODM::PC_AnglesOnly: return V_CLASS_ANGLES_ONLY;
    }
    // Reached for a class value that matches none of the cases.
    return P_NONE_TOK;
}

PointListCtrlC::PointListCtrlC(UTL::RefPtrC<PointListIteratorC> poPoints) : ListDynCtrlC(poPoints)
{
    // East comes before north by default. The swap exchanges positions 1 and 2, giving name,
    // north, east, height, while the name stays first.
    std::vector<int> anCoordinates{colName, colEasting, colNorthing, colElevation};
    if (GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast)
        std::swap(anCoordinates[1], anCoordinates[2]);
    // The yes/no column is in none of the default sets; a list that wants it passes its own sets
    // to SetColumnSets.
    SetColumnSets({anCoordinates, {colName, colCode, colClass, col3DCQ}, {colName, colDate, colTime}});
}

PointListCtrlC::PointListCtrlC(const ODM::DbDatabaseC& oJob, const DMSettingsC& oSettings)
    : PointListCtrlC(new PointListIteratorC(oJob, oSettings))
{
}

void PointListCtrlC::SetColumnSets(const std::vector<std::vector<int>>& aanSets)
{
    // Old columns go first, so that a second call does not add them twice.
    RemoveAllCols();
    for (const ColumnLookC& oColumn : COLUMNS)
        AddCol(oColumn.oTitle, oColumn.eColumn, oColumn.eAlignment);
    for (const std::vector<int>& anSet : aanSets)
        AddConfig(anSet);
}

void PointListCtrlC::FillRow(GUI::ListIteratorC& /*oIterator*/, GUI::RowC& oRow)
{
    const auto fnFill = [&] {
        // The point comes from the list's selected reference, not from the iterator argument,
        // which is unused.
        const ODM::PointRefC oRef = GetSelectedPointRef();
        const ODM::PointSummaryC oPoint = oRef.GetSummary();
        const double dQuality = oRef.GetPosition().oQuality.Get3D();
        oRow.SetItemText(colName, oPoint.strName);
        oRow.SetItemText(colCode, oPoint.strCode);
        oRow.SetItemValue(colEasting, UTL::Q_Distance, oPoint.dEast);
        oRow.SetItemValue(colNorthing, UTL::Q_Distance, oPoint.dNorth);
        oRow.SetItemValue(colElevation, UTL::Q_Distance, oPoint.dHeight);
        // A quality of zero or less is no usable value, so the cell gets UNDEFINED instead of a
        // number that would look perfect.
        oRow.SetItemValue(col3DCQ, UTL::Q_Distance, dQuality > 0.0 ? dQuality : UNDEFINED);
        oRow.SetItemText(colClass, GetClassText(oPoint.eClass));
        oRow.SetItemValue(colTime, UTL::Q_Time, oPoint.dTime);
        // Date and time are two views of the same dTime value.
        oRow.SetItemValue(colDate, UTL::Q_Date, oPoint.dTime);
        oRow.SetItemText(colCustomYesNo, (oPoint.nFlags & ODM::PF_UsedByCogo) != 0 ? V_YES_TOK : V_NO_TOK);
    };
    // All reading happens inside ReadFromJob, and MSG_Silent is passed because this runs for row
    // after row.
    ReadFromJob(fnFill, MSG_Silent);
}

} // namespace QAF
