/*
 * Runs the key-in as a set of child controllers over one shared model. It opens with a menu, or
 * straight in the polyline controller when IsPolylineStart() holds. A menu choice first sets the
 * model's mode and then runs the controller of that id. When a controller closes, its exit code
 * decides whether another follows, whether it is removed, or whether the whole application closes.
 * The new point controller draws its ids from a generator tied to the model's point id.
 */
#include "DDN_Application.hpp"

#include "DDN_Extend.hpp"
#include "DDN_Line.hpp"
#include "DDN_Pictures.hpp"
#include "DDN_PolyLine.hpp"
#include "DDN_Store.hpp"
#include "DDN_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "RSC_Pictures.hpp"
#include "SDI_SystemState.hpp"
#include "UTL_Verify.hpp"

namespace DDN {
namespace {

constexpr int DLG_Menu = 1;

} // namespace

DMDataNewApplC::DMDataNewApplC(int nStartNumber)
    : ApplicationC(APPLICATION), m_poModel(new DMDataNewModelC(nStartNumber))
{
    VERIFY(SetModel(m_poModel.get()));
    // Under a polyline start no menu is made, so OnActivate must take the same branch and not
    // activate DLG_Menu.
    if (!IsPolylineStart())
        AddDialog(DLG_Menu, std::make_unique<DMDataNewMenuC>(*this), true);
}

void DMDataNewApplC::OnActivate()
{
    if (IsPolylineStart()) {
        m_poModel->m_eMode = MODE_Polyline;
        VERIFY(RunController(CTL_POLYLINE_METHOD));
    } else {
        SetActiveDialog(DLG_Menu);
    }
}

void DMDataNewApplC::OnMenuSelection(int nId)
{
    // The mode is set before the controller is created, as the segment controllers read it in
    // their constructor. A new point and the data management leave it as it was.
    if (nId == CTL_LINE_METHOD || nId == CTL_ARC_METHOD)
        m_poModel->m_eMode = MODE_Single;
    else if (nId == CTL_POLYLINE_METHOD)
        m_poModel->m_eMode = MODE_Polyline;
    else if (nId == CTL_EXTEND_LINE)
        m_poModel->m_eMode = MODE_Extend;
    // Relies on the controller ids lying in one range from CTL_POINT_NEW to CTL_DATA_MANAGEMENT;
    // other ids are ignored.
    if (nId >= CTL_POINT_NEW && nId <= CTL_DATA_MANAGEMENT)
        RunController(nId);
}

bool DMDataNewApplC::RunController(int nId)
{
    // A controller that still exists is shown again, not made a second time. The way back to the
    // line chosen under CTL_EXTEND_LINE depends on this.
    if (GetController(nId))
        return SetActiveController(nId);
    std::unique_ptr<GUI::ControllerC> poController = CreateController(nId);
    return poController && ControllerC::RunController(nId, std::move(poController));
}

std::unique_ptr<GUI::ControllerC> DMDataNewApplC::CreateController(int nId)
{
    DMDataNewModelC& oModel = *m_poModel;
    switch (nId) {
    case CTL_POINT_NEW: return std::make_unique<DMPointNewControllerC>(oModel);
    case CTL_LINE_METHOD: return std::make_unique<LineMethodControllerC>(oModel);
    case CTL_ARC_METHOD: return std::make_unique<ArcMethodControllerC>(oModel);
    case CTL_POLYLINE_METHOD: return std::make_unique<PolyLineMethodControllerC>(oModel, IsPolylineStart());
    case CTL_EXTEND_LINE: return std::make_unique<ExtendLineControllerC>(oModel);
    case CTL_DATA_MANAGEMENT: {
        const ODM::DbDatabaseC& oJob = oModel.GetDataJob();
        return std::make_unique<QAF::DataManagementControllerC>(new QAF::PointListIteratorC(oJob),
                                                                QAF::DataManagementControllerC::MakeLineList(oJob),
                                                                QAF::DataManagementControllerC::MakeAreaList(oJob));
    }
    default: VERIFY(false); return nullptr;
    }
}

void DMDataNewApplC::OnControllerClosed(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    switch (nId) {
    case CTL_POINT_NEW:
        RemoveController(CTL_POINT_NEW);
        // The flag is taken and cleared in one step, so one press of F4 opens one further point.
        // The old controller must be removed first, or RunController would only activate it again.
        if (nExitCode == EC_KEY_CONT && std::exchange(m_poModel->m_bAnotherPoint, false))
            RunController(CTL_POINT_NEW);
        break;
    case CTL_POLYLINE_METHOD:
        // With no menu to return to, leaving the polyline closes the application, and ESC is
        // passed on as EC_KEY_CONT. When extending, ESC goes back to the line choice, which was
        // kept for this; other codes remove it.
        if (IsPolylineStart())
            VERIFY(Close(nExitCode == EC_KEY_ESC ? EC_KEY_CONT : nExitCode));
        else if (m_poModel->m_eMode == MODE_Extend && nExitCode == EC_KEY_ESC)
            RunController(CTL_EXTEND_LINE);
        else if (m_poModel->m_eMode == MODE_Extend)
            RemoveController(CTL_EXTEND_LINE);
        break;
    case CTL_EXTEND_LINE:
        if (nExitCode == EC_KEY_CONT)
            RunController(CTL_POLYLINE_METHOD);
        else
            RemoveController(CTL_EXTEND_LINE);
        break;
    case CTL_DATA_MANAGEMENT: RemoveController(CTL_DATA_MANAGEMENT); break;
    default: break;
    }
}

DMDataNewMenuC::DMDataNewMenuC(DMDataNewApplC& oApplication) : MenuDialogC(T_KEY_IN_MENU), m_oApplication(oApplication)
{
    using ApplC = DMDataNewApplC;
    AddItem({.strText = V_NEW_POINT, .nId = ApplC::CTL_POINT_NEW, .ePicture = GetMenuPicture(ApplC::CTL_POINT_NEW)});
    AddItem({.strText = V_NEW_LINE, .nId = ApplC::CTL_LINE_METHOD, .ePicture = GetMenuPicture(ApplC::CTL_LINE_METHOD)});
    AddItem({.strText = V_NEW_ARC, .nId = ApplC::CTL_ARC_METHOD, .ePicture = GetMenuPicture(ApplC::CTL_ARC_METHOD)});
    AddItem({.strText = V_NEW_POLYLINE,
             .nId = ApplC::CTL_POLYLINE_METHOD,
             .ePicture = GetMenuPicture(ApplC::CTL_POLYLINE_METHOD)});
    AddItem(
        {.strText = V_EXTEND_LINE, .nId = ApplC::CTL_EXTEND_LINE, .ePicture = GetMenuPicture(ApplC::CTL_EXTEND_LINE)});
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F5, K_DATA, [this] { m_oApplication.OnMenuSelection(ApplC::CTL_DATA_MANAGEMENT); });
}

std::unique_ptr<QAF::IdGeneratorC> MakePointIdGenerator(DMDataNewModelC& oModel, bool bAuxiliary)
{
    const bool bGnss = SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss);
    // Auxiliary wins over the sensor: with GNSS active, an auxiliary id still comes from the
    // auxiliary points.
    const QAF::IdGeneratorC::KindT eKind = bAuxiliary ? QAF::IdGeneratorC::IK_AuxiliaryPoints
                                           : bGnss    ? QAF::IdGeneratorC::IK_GnssPoints
                                                      : QAF::IdGeneratorC::IK_TpsPoints;
    auto poIds = std::make_unique<QAF::IdGeneratorC>(eKind, &oModel.GetPointIdModel(), oModel.GetDataJob());
    poIds->Refresh();
    return poIds;
}

// Delegates so that the generator is made and refreshed before the base class is constructed,
// since the base is given the model's point id.
DMPointNewControllerC::DMPointNewControllerC(DMDataNewModelC& oModel)
    : DMPointNewControllerC(oModel, MakePointIdGenerator(oModel))
{
}

DMPointNewControllerC::DMPointNewControllerC(DMDataNewModelC& oModel, std::unique_ptr<QAF::IdGeneratorC> poIds)
    : QAF::DMPointNewControllerC(oModel.GetDataJob(), {}, oModel.GetPointIdModel().GetPointId()), m_oModel(oModel),
      m_poIds(std::move(poIds))
{
    if (GUI::TabbedDialogC* poFrame = GetTabbedDialog())
        for (int nPage = 0; nPage < poFrame->GetPageCount(); ++nPage)
            if (GUI::DialogC* poPage = poFrame->GetPage(nPage))
                poPage->SetHelpId(HELP_NewPoint);
    SetKey(FK_F4, K_STORE_AND_NEXT, [this] { Store(true); });
}

void DMPointNewControllerC::Store(bool bAnother)
{
    // Set before Close, because the application reads it in OnControllerClosed.
    m_oModel.m_bAnotherPoint = bAnother;
    if (!StorePoint())
        return;
    StringC strId;
    // The id is read back from the stored point, so the one marked as used is the one in the job.
    QAF::ReadFromJob([&] { strId = GetStoredPoint().GetName(); }, QAF::MSG_Silent);
    m_poIds->MarkAsUsed(strId);
    m_poIds->Refresh();
    if (Close(EC_KEY_CONT))
        ShowStoredMessage(strId, SKD_Point);
}

} // namespace DDN
