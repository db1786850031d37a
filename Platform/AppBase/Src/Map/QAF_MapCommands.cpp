#include "Map/QAF_MapCommands.hpp"

#include "GUI_Application.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "Points/QAF_DMPointEdit.hpp"
#include "QAF_MapTexts.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SystemState.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"

#include <algorithm>

namespace QAF {

namespace {

void RunOnTop(std::unique_ptr<GUI::ControllerC> poController)
{
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
}

bool CanTurnTo(const GMP::Point3DC& oPoint)
{
    return oPoint.HasPlanPosition() && SDI::SystemStateC::Instance().IsActive(SDI::MS_Tps) &&
           TPI::Sensor()->HasCapability(TPI::CAP_Motorised);
}

void TurnTo(const GMP::Point3DC& oPoint)
{
    auto poTurn = std::make_unique<QTF::PositTelescopeControllerC>();
    if (poTurn->SetTargetPoint(SDI::FromGeoPoint(oPoint)))
        RunOnTop(std::move(poTurn));
    else
        GUI::ShowWarning(MapTexts::M_CANNOT_TURN);
}

void CreatePoint(const SelectionInfoC& oInfo)
{
    RunOnTop(std::make_unique<DMPointNewControllerC>(oInfo.GetMap().GetDatabase(),
                                                     SDI::FromGeoPoint(oInfo.GetTapPosition())));
}

void EditPoint(const SelectionInfoC& oInfo)
{
    RunOnTop(std::make_unique<DMPointEditControllerC>(oInfo.GetJobPoint()));
}

void DeletePoint(const SelectionInfoC& oInfo)
{
    if (DBCommonFunctionsC::AskAndDeletePoint(oInfo.GetJobPoint()))
        oInfo.GetMap().DeselectLast();
}

bool HasJobPoint(const SelectionInfoC& oInfo)
{
    return !oInfo.GetJobPoint().IsNull();
}

bool HasSelection(const SelectionInfoC& oInfo)
{
    return oInfo.GetMap().GetSelectedItem() != nullptr;
}

struct StockCommandC {
    MapCommandT eCommand;
    UTL::TextC oText;
    void (*fnExecute)(const SelectionInfoC&);
    bool (*fnIsEnabled)(const SelectionInfoC&);
};

constexpr StockCommandC STOCK_COMMANDS[] = {
    {CMD_CREATE_POINT_HERE, CM_CREATE_POINT_HERE_TOK, CreatePoint,
     [](const SelectionInfoC& oInfo) { return oInfo.GetTapPosition().HasPlanPosition(); }},
    {CMD_TURN_TO_HERE, CM_TURN_TO_HERE_TOK, [](const SelectionInfoC& oInfo) { TurnTo(oInfo.GetTapPosition()); },
     [](const SelectionInfoC& oInfo) { return CanTurnTo(oInfo.GetTapPosition()); }},
    {CMD_TURN_TO_POINT, CM_TURN_TO_POINT_TOK, [](const SelectionInfoC& oInfo) { TurnTo(oInfo.GetSelectedPosition()); },
     [](const SelectionInfoC& oInfo) { return CanTurnTo(oInfo.GetSelectedPosition()); }},
    {CMD_EDIT_POINT, CM_EDIT_POINT_TOK, EditPoint, HasJobPoint},
    {CMD_DELETE_POINT, CM_DELETE_POINT_TOK, DeletePoint, HasJobPoint},
    {CMD_CLEAR_SELECTED_OBJECT, CM_CLEAR_SELECTED_OBJECT_TOK,
     [](const SelectionInfoC& oInfo) { oInfo.GetMap().DeselectLast(); }, HasSelection},
    {CMD_CLEAR_SELECTED_OBJECTS, CM_CLEAR_SELECTED_OBJECTS_TOK,
     [](const SelectionInfoC& oInfo) { oInfo.GetMap().ClearSelection(); }, HasSelection},
};

const StockCommandC* FindStockCommand(MapCommandT eCommand)
{
    const auto* poCommand = std::ranges::find(STOCK_COMMANDS, eCommand, &StockCommandC::eCommand);
    return poCommand == std::end(STOCK_COMMANDS) ? nullptr : poCommand;
}

/// The point that a vertex becomes. Importing an entity again finds the points of the first time; any other point that
/// has the name keeps it.
ODM::PointRefC FindOrAddPoint(const ODM::DbDatabaseC& oJob, const StringC& strWanted, const GMP::Point3DC& oVertex)
{
    for (int nTry = 1;; ++nTry) {
        const StringC strName = nTry == 1 ? strWanted : UTL::Format("%s~%d", strWanted, nTry);
        const ODM::PointRefC oTaken = ODM::FindPoint(oJob, strName);
        if (!oTaken)
            return oJob.Add(ODM::DbPointC{
                .strName = strName, .oPosition = SDI::FromGeoPoint(oVertex), .eSource = ODM::PS_Imported});
        if (SDI::ToGeoPoint(oTaken.GetGridPosition()) == oVertex)
            return oTaken;
    }
}

} // namespace

ODM::PointRefC SelectionInfoC::GetJobPoint() const
{
    const auto spItem = std::dynamic_pointer_cast<DbPointMapItemC>(m_poMap->GetSelectedItem());
    return spItem && spItem->GetGeometry() ? spItem->GetPointRef() : ODM::PointRefC();
}

GMP::Point3DC SelectionInfoC::GetSelectedPosition() const
{
    const MapItemPtrC spItem = m_poMap->GetSelectedItem();
    return spItem ? spItem->GetPoint() : GMP::Point3DC();
}

GMP::Point3DC SelectionInfoC::GetTapPosition() const
{
    return m_poMap->GetViewMode() == MapDialogC::VM_Plan ? m_poMap->GetTapPosition() : GMP::Point3DC();
}

CommandPtrC MapCommandFactoryContainerC::CreateCommandObject(MapCommandT eCommand, const SelectionInfoC& oSelection)
{
    const StockCommandC* poCommand = FindStockCommand(eCommand);
    if (!poCommand)
        return nullptr;
    return MakeCommand([=] { poCommand->fnExecute(oSelection); }, [=] { return poCommand->fnIsEnabled(oSelection); });
}

StringC MapCommandFactoryContainerC::GetText(MapCommandT eCommand)
{
    const StockCommandC* poCommand = FindStockCommand(eCommand);
    return poCommand ? StringC(poCommand->oText) : StringC();
}

ODM::FeatureRefC ImportCadEntityCommandC::GetSelectedEntity() const
{
    for (const CadLayerC* poLayer : m_oMap.GetLayers<CadLayerC>()) {
        for (const MapItemPtrC& spItem : poLayer->GetSelection()) {
            const auto spEntity = std::dynamic_pointer_cast<DbFeatureMapItemC>(spItem);
            const MapShapeC oShape(spEntity ? spEntity->GetGeometry() : nullptr);
            if (!oShape.GetExtent().IsEmpty() && (m_eKind == CEK_Any || oShape.IsPoint() == (m_eKind == CEK_Point)))
                return spEntity->GetFeatureRef();
        }
    }
    return {};
}

ODM::PointRefC ImportCadEntityCommandC::Import() const
{
    const ODM::FeatureRefC oEntity = GetSelectedEntity();
    std::vector<ODM::PointRefC> aoPoints;
    const bool bKept =
        oEntity && WriteToJob([&] {
            const StringC strName =
                oEntity.GetName().IsEmpty() ? UTL::Format("CAD%d", oEntity.GetUniqueId()) : oEntity.GetName();
            const std::vector<GMP::Point3DC> aoVertices = GetCadVertices(oEntity);
            for (const GMP::Point3DC& oVertex : aoVertices) {
                const StringC strWanted =
                    aoVertices.size() == 1 ? strName : UTL::Format("%s_%d", strName, aoPoints.size() + 1);
                aoPoints.push_back(FindOrAddPoint(GetDataJob(), strWanted, oVertex));
            }
        });
    return bKept && !aoPoints.empty() ? aoPoints.front() : ODM::PointRefC();
}

} // namespace QAF
