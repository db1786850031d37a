/*
 * Shows the design at one chainage on several tabs: details of a line, an optional table of lines,
 * and a plot. The tabs share one ViewDataModelC, which holds the chainage, the selected line and
 * the result of cutting the layer. The keys here step the chainage or repeat the search, and a
 * successful change ends in UpdateView, which brings title, tabs and map up to date.
 */
#include "ViewEdit/KVX_ViewData.hpp"

#include "GUI_Gui.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "ViewEdit/KVX_ViewDataDialogs.hpp"
#include "ViewEdit/KVX_ViewDataMap.hpp"
#include "ViewEdit/KVX_ViewSegData.hpp"

namespace KVX {
namespace {

constexpr int CTL_ID_VIEW_DATA_SEG = 2024;
constexpr int MSG_CHAINAGE_RANGE = 6603;

// The fixed ids keep the plot at 3 even when the table page is left out, so a remembered page
// still names the same tab.
enum PageT { PAGE_LineInfo = 1, PAGE_Lines, PAGE_Plot };

int s_nLastPage = 0;

} // namespace

ViewDataTabbedControllerC::ViewDataTabbedControllerC(ViewEditDataModelC& oData, KSN::UniqueIdT ulFirstLine)
{
    // The pages below take their reference from GetView, so the model has to be set before they
    // are added.
    SetModel(new ViewDataModelC(oData, ulFirstLine));
    AddPage(std::make_unique<ViewDataLineInfoDialogC>(GetView()), TT_KVX_VD_LINE_INFO_TOK, PAGE_LineInfo);
    if (GetViewEditPanelInfo().HasAdditionalPage())
        AddPage(std::make_unique<ViewDataLinesDialogC>(GetView()), TT_KVX_VD_LINES_TOK, PAGE_Lines);
    m_poMapController = AddPage(std::make_unique<ViewDataMapControllerC>(*this), TT_KVX_VD_PLOT_TOK, PAGE_Plot);
    SetActivePage(s_nLastPage);

    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F2, K_KVX_MEAS_PREVIOUS, [this] { StepChainage(-GetView().GetData().GetIncrement()); });
    SetKey(FK_F3, K_KVX_MEAS_NEXT, [this] { StepChainage(GetView().GetData().GetIncrement()); });
    // A missing increment counts as 0, and a step of 0 would go nowhere, so both step keys are
    // disabled.
    const bool bSteps = GetView().GetData().GetIncrement().GetOr(0.0) != 0.0;
    EnableKey(FK_F2, bSteps);
    EnableKey(FK_F3, bSteps);
    SetKey(FK_F4, K_KVX_VD_SEGMENT, [this] {
        VERIFY(RunController(CTL_ID_VIEW_DATA_SEG, std::make_unique<ViewSegDataControllerC>(GetView())));
    });
    SetKey(FK_ShiftF5, K_KVX_DEF_RESTART_SEARCH, [this] {
        OnReinitialiseSearch();
        GUI::ShowStatus(M_KVX_DEF_SEARCHED_AGAIN);
    });
    // The map has just told the settings whether all layers are to be cut.
    OnReinitialiseSearch();
}

// The map gets a call of its own because it alone takes bCentre, the wish to bring the selected
// place into view.
void ViewDataTabbedControllerC::UpdateView(bool bCentre)
{
    const double dChainage = GetView().GetData().ToShown(GetView().GetChainage());
    SetTitle(UTL::Format("%s %s", T_KVX_VD_TITLE, UTL::FormatValue(UTL::Q_Chainage, dChainage)));
    GetTabbedDialog()->Refresh();
    m_poMapController->UpdateView(bCentre);
}

void ViewDataTabbedControllerC::StepChainage(const ValueC& oDistance)
{
    if (GetView().MoveChainage(oDistance)) {
        UpdateView(false);
        return;
    }
    // The limits go through ToShown just like the chainage in the title, so the user can compare
    // the two.
    const ViewEditDataModelC& oData = GetView().GetData();
    const KSN::ChainageInfoC oInfo = oData.GetChainageInfo();
    GUI::ShowError(UTL::Format(M_KVX_CHAINAGE_RANGE_TOK, UTL::FormatChainage(oData.ToShown(oInfo.oBegin)),
                               UTL::FormatChainage(oData.ToShown(oInfo.oEnd))),
                   MSG_CHAINAGE_RANGE);
}

void ViewDataTabbedControllerC::OnReinitialiseSearch()
{
    // The layer has to be cut first, as the views draw from that result.
    GetView().IntersectLayer();
    UpdateView(true);
}

void ViewDataTabbedControllerC::OnLeave(int /*nExitCode*/)
{
    s_nLastPage = GetActivePage();
}

} // namespace KVX
