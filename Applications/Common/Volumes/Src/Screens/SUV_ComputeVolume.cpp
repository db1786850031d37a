/*
 * Asks for a volume method and its reference height, then computes the volume and opens the
 * results. The dialog shows the controls that the method needs, checks them in CheckCtrls and
 * stores them in UpdateModel. A typed elevation and the height of a chosen point both end up in
 * m_dReferenceElevation, from which the controller builds the volume for the engine.
 */
#include "Screens/SUV_ComputeVolume.hpp"

#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "SUV_Texts.hpp"
#include "Screens/SUV_Results.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "TRI_Primitives.hpp"
#include "UTL_Format.hpp"

#include <cmath>

namespace SUV {

VolumeMethodDialogC::VolumeMethodDialogC(SurVolModelC& oModel) : DialogC(TT_COMPUTE_VOLUME), ModelUserC(oModel)
{
    SetHelpId(376);
    AddOutput(IC_String, P_SURFACE_NAME).Value(GetSurface().GetName());
    AddOutput(IC_Integer, P_TRIANGLES).Value(GetSurface().GetNoTriangles());
    AddSpacer();
    // ShowMethod goes first, because the visibility it sets decides which control gets the focus.
    m_poMethod = &AddChoice(P_METHOD).OnChange([this] {
        ShowMethod();
        SetFocus(m_poElevation->IsVisible() ? m_poElevation : m_poMethod);
    });
    for (const auto eMethod : {VolumeC::VM_Stockpile, VolumeC::VM_SurfaceToElevation, VolumeC::VM_SurfaceToPoint})
        m_poMethod->AddItem(VolumeC::GetMethodName(eMethod), eMethod);
    m_poMethod->SetSelectedId(oModel.m_eVolumeMethod);
    AddSpacer();

    // The reference height used last is proposed again, even if it came from a point. With none
    // stored and a lowest elevation of 101.3 the field starts at 101.3, and without a lowest
    // elevation it starts empty.
    const double dElevation = IsUndefined(oModel.m_dReferenceElevation)
                                  ? GetSurface().GetMinElevation().value_or(UNDEFINED)
                                  : oModel.m_dReferenceElevation;
    m_poElevation = &AddLine(IC_Distance, P_TO_ELEVATION)
                         .Range(-TRI::MAX_COORDINATE, TRI::MAX_COORDINATE)
                         .MayBeEmpty()
                         .Value(dElevation);
    m_poPoint = &Add<QAF::DataManagementPointCtrlC>(GUI::NO_ID, GetSurfaces().GetJob(), P_SUV_POINT_ID_TOK);
    m_poPoint->SelectPointId(oModel.m_strElevationPointId);
    m_poPoint->OnChange([this] { ShowMethod(); });
    m_poPointHeight = &AddOutput(IC_Distance, P_SUV_HEIGHT_TOK);
    SetKey(FK_F4, K_LOWEST, [this] { TakeLowestHeight(); });
    // This comes last because it reads and hides the controls made above.
    ShowMethod();
}

VolumeC::VolumeMethod VolumeMethodDialogC::GetMethod() const
{
    // The rows were added with the enumerators as their ids, so the selected id converts straight
    // back.
    return static_cast<VolumeC::VolumeMethod>(m_poMethod->GetSelectedId());
}

double VolumeMethodDialogC::GetPointHeight() const
{
    // The height stays undefined when no point is chosen, and CheckCtrls then reports a missing
    // reference point.
    double dHeight = UNDEFINED;
    if (const ODM::PointRefC oPoint = m_poPoint->GetSelectedPointRef())
        QAF::ReadFromJob([&] { dHeight = oPoint.GetSummary().dHeight; });
    return dHeight;
}

void VolumeMethodDialogC::ShowMethod()
{
    // The method goes into the model at once, even if the dialog is later left without Continue,
    // whereas the heights wait for UpdateModel.
    GetSuvModel().m_eVolumeMethod = GetMethod();
    m_poElevation->SetVisible(GetMethod() == VolumeC::VM_SurfaceToElevation);
    ShowKey(FK_F4, m_poElevation->IsVisible());
    m_poPoint->SetVisible(GetMethod() == VolumeC::VM_SurfaceToPoint);
    m_poPointHeight->SetVisible(m_poPoint->IsVisible());
    // The height is read again on each call, since a change of point also leads here.
    m_poPointHeight->SetValue(GetPointHeight());
}

void VolumeMethodDialogC::TakeLowestHeight()
{
    // A surface without a lowest elevation leaves the entry as it was.
    if (const std::optional<double> oLowest = GetSurface().GetMinElevation())
        m_poElevation->SetValue(*oLowest);
}

GUI::CheckResultC VolumeMethodDialogC::CheckCtrls()
{
    // The field itself may be empty, because the other methods do not use it, so an empty one is
    // refused here when it is needed.
    if (m_poElevation->IsVisible() && m_poElevation->IsEmpty()) {
        GUI::ShowError(M_NO_ELEVATION, MSG_NoReference);
        return {CHECK_Refused, m_poElevation};
    }
    // The lowest height proposed, or one kept from before, has not been typed: it is checked as a typed one is.
    if (m_poElevation->IsVisible() && m_poElevation->CheckRange() != CHECK_Good)
        return {CHECK_Refused, m_poElevation};
    if (m_poPoint->IsVisible() && !IsFinite(GetPointHeight())) {
        GUI::ShowError(M_NO_REFERENCE_POINT, MSG_NoReference);
        return {CHECK_Refused, m_poPoint};
    }
    // A point's height has not passed the range set for the elevation field, so the same limit is
    // applied here. SumVolumeAboveBelow throws for heights beyond it.
    if (m_poPoint->IsVisible() && !(std::fabs(GetPointHeight()) <= TRI::MAX_COORDINATE)) {
        GUI::ShowError(UTL::Format(M_REFERENCE_TOO_HIGH, m_poPoint->GetSelectedPointId(),
                                   UTL::FormatWithUnit(UTL::Q_Distance, TRI::MAX_COORDINATE)),
                       MSG_NoReference);
        return {CHECK_Refused, m_poPoint};
    }
    return {};
}

// The stockpile method stores nothing here, so an earlier reference height and point are kept for
// the next time.
void VolumeMethodDialogC::UpdateModel()
{
    SurVolModelC& oModel = GetSuvModel();
    if (GetMethod() == VolumeC::VM_SurfaceToElevation) {
        oModel.m_dReferenceElevation = m_poElevation->GetValue();
    } else if (GetMethod() == VolumeC::VM_SurfaceToPoint) {
        oModel.m_dReferenceElevation = GetPointHeight();
        oModel.m_strElevationPointId = m_poPoint->GetSelectedPointId();
    }
}

ComputeVolumeControllerC::ComputeVolumeControllerC(SurVolModelC& oModel) : ModelUserC(oModel)
{
    MakeDialog<VolumeMethodDialogC>(DLG_Main, oModel);
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void ComputeVolumeControllerC::OnF1Pressed()
{
    // Commit has to come first, since the model is read below. A refused entry or a failed
    // triangulation leaves the dialog open.
    if (!Commit() || !GetEngine().TriangulateSurface(GetSurface()))
        return;
    SurVolModelC& oModel = GetSuvModel();
    VolumeC oVolume{oModel.m_eVolumeMethod, oModel.m_dReferenceElevation, oModel.m_strElevationPointId};
    if (!GetEngine().ComputeVolume(GetSurface(), oVolume))
        return;
    // The configuration is written to the volume's record before the results screen is given the
    // volume.
    QAF::LogConfiguration(oModel.GetConfigModel(), oVolume.oRecord);
    RunController(CVC_VolumeResults, std::make_unique<VolResTabbedControllerC>(oModel, oVolume));
}

void ComputeVolumeControllerC::OnControllerClosed(int nId, int nExitCode)
{
    RemoveController(nId);
    // Escape in the results returns to the method dialog. Other codes close this controller too
    // and are passed on unchanged, so that a quit reaches the application.
    if (nExitCode != EC_KEY_ESC)
        Close(nExitCode);
}

} // namespace SUV
