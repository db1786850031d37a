/*
 * Puts three distance lines for easting, northing and height on a page in the configured
 * coordinate order, and later fills them from a grid position through the pointers the constructor
 * keeps.
 */
#include "Points/QAF_PositionLines.hpp"

#include "GUI_Config.hpp"
#include "ODM_JobRange.hpp"
#include "QAF_Texts.hpp"

namespace QAF {

PositionLinesC::PositionLinesC(GUI::DialogC& oPage, bool bReadOnly)
{
    const auto Add = [&](const UTL::TextC& oLabel) {
        GUI::ComboLineCtrlC& oLine = oPage.AddLine(GUI::IC_Distance, oLabel);
        // The limits are symmetric, from -JOB_RANGE to JOB_RANGE, and an empty line is accepted
        // too.
        return &oLine.Range(-ODM::JOB_RANGE, ODM::JOB_RANGE).MayBeEmpty().ReadOnly(bReadOnly);
    };
    if (GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast) {
        poNorth = Add(P_NORTHING_TOK);
        poEast = Add(P_EASTING_TOK);
    } else {
        poEast = Add(P_EASTING_TOK);
        poNorth = Add(P_NORTHING_TOK);
    }
    poHeight = Add(P_HEIGHT_TOK);
}

void PositionLinesC::Show(const SDI::PositionC& oGridPosition) const
{
    poEast->SetValue(oGridPosition.dEast);
    poNorth->SetValue(oGridPosition.dNorth);
    poHeight->SetValue(oGridPosition.GetHeight());
}

} // namespace QAF
