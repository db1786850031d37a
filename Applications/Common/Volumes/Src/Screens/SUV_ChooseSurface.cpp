/*
 * Lets the user name a new surface, or choose, open and delete an existing one; the welcome task
 * decides in the constructor which form is built. In the second form the chosen row, the manager's
 * current surface and the summary move together through OnSurfaceSelected. CheckSurfaceName and
 * AddSurfaceSummary also serve the screen that edits a surface.
 */
#include "Screens/SUV_ChooseSurface.hpp"

#include "GUI_Gui.hpp"
#include "SUV_Texts.hpp"
#include "Screens/SUV_Menus.hpp"
#include "UTL_Texts.hpp"

namespace SUV {

ChooseTaskSurfaceControllerC::ChooseTaskSurfaceControllerC(SurVolModelC& oModel) : ModelUserC(oModel)
{
    oModel.m_eSurveyPointType = PU_Surface;
    GetSurfaces().SelectLastSurface();
    // Every welcome task but WT_Open begins with a new surface, so this form has neither a list
    // nor a key to delete.
    if (oModel.m_eWelcomeTask != WT_Open) {
        m_poDialog = &MakeDialog(DLG_Main, TT_NEW_SURFACE);
        m_poDialog->SetHelpId(368);
        m_poName = &m_poDialog->AddLine(IC_String, P_SURFACE_NAME).FileName();
        SetKey(FK_F1, GUI::K_CONT_TOK, [this] { CreateSurface(); });
        return;
    }
    m_poDialog = &MakeDialog(DLG_Main, TT_OPEN_SURFACE);
    m_poDialog->SetHelpId(372);
    m_poName = &m_poDialog->AddChoice(P_SURFACE_NAME).OnChange([this] { OnSurfaceSelected(); });
    AddSurfaceSummary(*m_poDialog, GetSurfaces());
    // Filling the list selects a row and refreshes the dialog, so it has to wait until m_poName
    // and the summary exist.
    ListSurfaces();
    SetKey(FK_F1, GUI::K_CONT_TOK, [this] { OpenSurface(); });
    SetKey(FK_ShiftF4, K_DELETE_SURFACE, [this] { DeleteSurface(); });
}

// The id of each row is the index of its surface, which OnSurfaceSelected passes to
// SetCurrentSurface. Deleting a surface can shift these indices, so the list is then built anew.
void ChooseTaskSurfaceControllerC::ListSurfaces()
{
    m_poName->RemoveAllItems();
    for (int nIndex = 0; nIndex < GetSurfaces().GetNoSurfaces(); ++nIndex)
        m_poName->AddItem(GetSurfaces().GetSurface(nIndex).GetName(), nIndex);
    m_poName->SetSelectedId(GetSurfaces().GetCurrentSurfaceIndex());
    OnSurfaceSelected();
}

void ChooseTaskSurfaceControllerC::OnSurfaceSelected()
{
    GetSurfaces().SetCurrentSurface(m_poName->GetSelectedId());
    GetSurfaces().SetLastSurfaceName(m_poName->GetString());
    m_poDialog->Refresh();
}

void ChooseTaskSurfaceControllerC::CreateSurface()
{
    const StringC strName = m_poName->GetString().Trimmed();
    // The name is checked first, so the sensor is looked at only for a scan whose name is
    // accepted.
    if (!CheckSurfaceName(strName, GetSurfaces()) || (GetSuvModel().m_eWelcomeTask == WT_Scan && !CheckScanSensor()))
        return;
    const StringC strVersion = GetSuvModel().GetConfigModel().GetAppVersion().ToText();
    if (!GetSurfaces().AddSurface(strName, strVersion, TriangulationEngineC::GetEngineVersion()))
        return;
    GetSurfaces().SetLastSurfaceName(strName);
    Close(EC_KEY_CONT);
}

void ChooseTaskSurfaceControllerC::OpenSurface()
{
    // If the points cannot be loaded the dialog stays open, and the user can choose another
    // surface.
    if (GetSurface().EnsurePointsLoaded())
        Close(EC_KEY_CONT);
}

void ChooseTaskSurfaceControllerC::DeleteSurface()
{
    const StringC strName = GetSurface().GetName();
    if (!GUI::Ask(UTL::Format(M_ASK_DELETE_SURFACE, strName), MSG_AskDeleteSurface) ||
        !GetSurfaces().DeleteSurface(strName))
        return;
    if (GetSurfaces().GetNoSurfaces() > 0)
        return ListSurfaces();
    // With no surface left there is nothing to list, so the screen closes as if cancelled and the
    // application shows the welcome dialog.
    GetSuvModel().m_eWelcomeTask = WT_Hub;
    Close(EC_KEY_ESC);
}

// Each line fetches the current surface when its value is asked for, not when the line is made, so
// one summary follows a changing selection. The manager is captured by reference and must outlive
// the dialog, and there must be a current surface, because the pointer is dereferenced.
void AddSurfaceSummary(GUI::DialogC& oDialog, const SurfaceManagerC& oSurfaces)
{
    const auto AddLine = [&](GUI::InputKindT eKind, const UTL::TextC& oLabel,
                             std::function<GUI::ItemValueC(const SurfaceC&)> fnGet) {
        oDialog.AddOutput(eKind, oLabel).Bind([&oSurfaces, fnGet] { return fnGet(*oSurfaces.GetCurrentSurface()); });
    };
    const auto FormatStamp = [](UTL::QuantityT eQuantity) {
        return [eQuantity](const SurfaceC& oSurface) {
            const double dStamp = oSurface.GetLastPointTime();
            // A time of 0.0 means that there is no last point to date, and both lines then show
            // the missing value.
            return dStamp == 0.0 ? StringC(UTL::V_MISSING_VALUE) : UTL::FormatValue(eQuantity, dStamp);
        };
    };
    AddLine(GUI::IC_Integer, P_SURFACE_POINTS, &SurfaceC::GetNoSurfacePoints);
    AddLine(GUI::IC_Integer, P_BOUNDARY_POINTS, &SurfaceC::GetNoBoundaryPoints);
    AddLine(GUI::IC_String, P_LAST_POINT, [](const SurfaceC& oSurface) {
        const StringC strId = oSurface.GetLastPointId();
        return strId.IsEmpty() ? StringC(UTL::V_MISSING_VALUE) : strId;
    });
    AddLine(GUI::IC_String, P_DATE, FormatStamp(UTL::Q_Date));
    AddLine(GUI::IC_String, P_TIME, FormatStamp(UTL::Q_Time));
    AddLine(GUI::IC_String, P_STATUS, [](const SurfaceC& oSurface) {
        return oSurface.IsTriangulationValid() ? V_TRIANGULATED : V_NOT_TRIANGULATED;
    });
}

// nRenamed is the index of the surface being renamed, which may keep its own name. If surface 2 is
// called Pit, the name Pit passes with nRenamed 2 and is refused as taken with another index.
bool CheckSurfaceName(const StringC& strName, const SurfaceManagerC& oSurfaces, int nRenamed)
{
    const int nHolder = oSurfaces.FindSurface(strName);
    if (strName.IsEmpty())
        GUI::ShowNameEmpty(P_SURFACE_NAME);
    else if (nHolder != SurfaceManagerC::NO_SURFACE && nHolder != nRenamed)
        GUI::ShowNameExists(strName);
    else
        return true;
    return false;
}

} // namespace SUV
