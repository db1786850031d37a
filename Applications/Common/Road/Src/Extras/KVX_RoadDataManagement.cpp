#include "Extras/KVX_RoadDataManagement.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

constexpr int MSG_NO_POSITION = 5031;

/// False, with the point to stake as it was, if the method finds no chainage and offset for it.
bool StakePosition(const GMP::Point3DC& oPoint)
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    const GMP::Point3DC oBefore = oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    oModel.SetDouble(MVI_DefEst, oPoint.GetX());
    oModel.SetDouble(MVI_DefNor, oPoint.GetY());
    if (ActiveMethodId() == SO_CheckDTM)
        return true;
    if (ActiveMethod()->ApplyDefinedPoint() != KVX_OK) {
        oModel.SetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt, oBefore);
        return false;
    }
    ActiveMethod()->ComputeDesignPoint(true);
    return true;
}

void OfferHeight(double dHeight)
{
    if (IsUndefined(dHeight))
        return GUI::ShowStatus(M_KVX_EX_POINT_WITHOUT_HEIGHT);
    if (!GUI::Ask(M_KVX_EX_USE_POINT_HEIGHT))
        return;

    SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetBool(MVI_DefUseManualHeight, true);
    oModel.SetDouble(MVI_DefManualHeight, dHeight);
    ActiveMethod()->UpdateDefinedHeight();
    for (const int nItemId : {MVI_DefUseManualHeight, MVI_DefManualHeight})
        oModel.GetNotifier().Notify(nItemId, 0);
}

void StakePoint(const GMP::Point3DC& oPoint, const StringC& strId)
{
    if (!StakePosition(oPoint))
        return GUI::ShowError(UTL::Format(M_KVX_EX_POINT_OFF_LINE, strId));
    OfferHeight(oPoint.GetZ());
    RecomputeActiveMethod();
}

} // namespace

RoadDataManagementControllerC::RoadDataManagementControllerC()
    : DataManagementControllerC(JobSelectionInfoC::Instance()->GetJobOfKnownPoints())
{
    SetTitle(GetPanelInfoTitle(DLG_IndividualPoint));
}

void RoadDataManagementControllerC::OnActivate()
{
    DataManagementControllerC::OnActivate();
    GetMapDialog().EnsureCtrls();
    for (QAF::DbLineLayerC* poLines : GetMapDialog().GetLayers<QAF::DbLineLayerC>())
        poLines->SetVisible(false);
}

bool RoadDataManagementControllerC::AcceptPoint(const ODM::PointRefC& oPoint)
{
    if (!DataManagementControllerC::AcceptPoint(oPoint))
        return false;
    if (GMP::Point3DC oGrid; QAF::DBCommonFunctionsC::MapTechPoint2GeoPoint(oPoint, oGrid)) {
        StakePoint(oGrid, oPoint.GetName());
        return true;
    }

    if (oPoint.GetPosition().HasPlan())
        GUI::ShowError(M_KVX_EX_POINT_NOT_IN_GRID);
    else
        GUI::ShowError(M_KVX_EX_POINT_WITHOUT_POSITION, MSG_NO_POSITION);
    return false;
}

} // namespace KVX
