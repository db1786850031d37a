/*
 * Lets the user choose the line to extend and finds the job point at its end. The input page
 * writes the line on show into the model, with its name and end point. F1 checks that choice and
 * closes with EC_KEY_CONT, after which the application runs the polyline methods, whose next
 * segment starts at the model's last point.
 */
#include "DDN_Extend.hpp"

#include "DDN_MapViews.hpp"
#include "DDN_Store.hpp"
#include "DDN_Texts.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_Texts.hpp"

namespace DDN {

void ExtendLineDlgC::CreateCtrls()
{
    m_poLineCtrl = &Add<QAF::DataManagementLineCtrlC>(GUI::NO_ID, m_oModel.GetDataJob(), P_LINE);
    AddSpacer();
    m_poLengthCtrl = &AddOutput(IC_Distance, P_LENGTH);
    m_poEndCtrl = &AddOutput(IC_String, P_LINE_END);
}

void ExtendLineDlgC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    if (GUI::IsValueChange(nEvent))
        OnLineSelected();
}

void ExtendLineDlgC::OnShow()
{
    // Coming back to this page selects the model's line again, and its length and end are read
    // afresh, as the line may have grown.
    if (m_oModel.m_oExtendedLine)
        m_poLineCtrl->SelectedLineRef(m_oModel.m_oExtendedLine);
    OnLineSelected();
}

/// The model follows the line on show: its name, the line and the point where the next segment starts.
void ExtendLineDlgC::OnLineSelected()
{
    m_poLengthCtrl->SetEmpty();
    m_poEndCtrl->SetString({});
    const ODM::FeatureRefC oLine = m_poLineCtrl->GetSelectedLineRef();
    if (!oLine)
        return;
    QAF::ReadFromJob([&] {
        m_oModel.m_strLastId = oLine.GetName();
        m_oModel.m_oExtendedLine = oLine;
        // Cleared before the geometry is looked at, so a line without geometry, or without a job
        // point at its end, does not keep the end point of the line shown before.
        m_oModel.m_oLastPoint = {};
        const auto spPolyline = oLine.GetGeometry<GMP::PolycurveC>();
        if (!spPolyline || spPolyline->IsEmpty())
            return;
        m_poLengthCtrl->SetValue(spPolyline->GetLength());
        const ODM::PointRefC oEnd = FindPointAt(spPolyline->GetToPoint(), m_oModel.GetDataJob());
        if (!oEnd)
            return;
        m_poEndCtrl->SetString(oEnd.GetName());
        m_oModel.m_oLastPoint = oEnd;
    });
}

bool ExtendLineDlgC::CheckExtendInput()
{
    const ODM::FeatureRefC oLine = m_poLineCtrl->GetSelectedLineRef();
    const UTL::TextC* poRefusal = nullptr;
    if (!oLine)
        poRefusal = &M_NO_LINE;
    QAF::ReadFromJob([&] {
        if (poRefusal)
            return;
        const auto spPolyline = oLine.GetGeometry<GMP::PolycurveC>();
        // The last test also refuses when the model still holds another line than the one on show.
        if (!spPolyline || spPolyline->IsEmpty())
            poRefusal = &M_LINE_EMPTY;
        else if (!m_oModel.m_oLastPoint || !(m_oModel.m_oExtendedLine == oLine))
            poRefusal = &M_NO_END_POINT;
    });
    if (!poRefusal)
        return true;
    GUI::ShowWarning(*poRefusal, MSG_ExtendRefused);
    SetFocus(m_poLineCtrl);
    return false;
}

ExtendLineControllerC::ExtendLineControllerC(DMDataNewModelC& oModel)
{
    SetTitle(T_EXTEND_LINE);
    // The guide tells of extending a line beside the polylines.
    SetHelpId(HELP_Polyline);
    SetKey(FK_F1, GUI::K_OK_TOK);
    m_poPage = AddPage(std::make_unique<ExtendLineDlgC>(oModel), TT_INPUT);
    AddPage(std::make_unique<ExtendMapViewControllerC>(oModel), QAF::TT_MAP_TOK);
}

/// A line tapped on the map is taken over before it is checked.
void ExtendLineControllerC::OnF1Pressed()
{
    // Showing the input page runs its OnShow, which selects the model's line and finds its end
    // point for the check.
    if (GetActivePage() == PAGE_Map)
        SetActivePage(PAGE_Input);
    if (m_poPage->CheckExtendInput())
        Close(EC_KEY_CONT);
}

} // namespace DDN
