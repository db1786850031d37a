#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_MapCommands.hpp"
#include "QAF_MapTexts.hpp"
#include "SDI_SystemState.hpp"
#include "Start/QAF_Platform.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

constexpr int DLG_Map = 0;

/// The map of the home menu: the measurement job on top of the data job and the terrain model.
class JobMapDialogC : public MapDialogC {
public:
    JobMapDialogC()
    {
        SetTitle(UTL::Format(MapTexts::TT_JOB_MAP, GetMeasJob().GetName()));
        SetDatabase(GetMeasJob());
        AddStockCommands({CMD_EDIT_POINT, CMD_DELETE_POINT, CMD_CREATE_POINT_HERE, CMD_SEPARATOR, CMD_TURN_TO_POINT,
                          CMD_TURN_TO_HERE});
        SetKey(FK_F1, GUI::K_OK_TOK);
        SetKey(FK_F3, K_EDIT_TOK, [this] { GetCommand(CMD_EDIT_POINT)->Execute(); });
        SetKey(FK_F4, K_DELETE_TOK, [this] { GetCommand(CMD_DELETE_POINT)->Execute(); });
        SetKey(FK_F5, MapTexts::K_SETTINGS, MapSettingsC::Edit);
        RemoveKey(FK_ShiftF2);

        m_poPoint = &Add<GUI::MultiTextValueCtrlC>(GUI::NO_ID);
        m_poPoint->AddItem(ID_Name, IC_String, MapTexts::P_POINT);
        m_poPoint->AddItem(ID_East, IC_Distance, MapTexts::P_EAST);
        m_poPoint->AddItem(ID_North, IC_Distance, MapTexts::P_NORTH);
        m_poPoint->AddItem(ID_Height, IC_Distance, MapTexts::P_HEIGHT);
    }

protected:
    void CreateLayers() override
    {
        const AppSystemInfoC& oJobs = *AppSystemInfoC::Instance();
        if (const ODM::FeatureRefC oDtm = oJobs.GetCurrentDtm())
            MakeLayer<DbDtmLayerC>(GetLayerCount() + 1, oDtm.GetDatabase()).SetFilter({oDtm.GetUniqueId()});
        if (GetDataJob() != GetMeasJob())
            AddJobLayers(GetDataJob());
        AddJobLayers(GetMeasJob());
        if (SDI::SystemStateC::Instance().IsActive(SDI::MS_Tps))
            AddStation();
    }

    void OnKeysMerged(GUI::KeySetT& aKeys) override
    {
        aKeys[FK_F3]->bEnabled = aKeys[FK_F4]->bEnabled = GetCommand(CMD_EDIT_POINT)->IsEnabled();
    }

    void Describe(GUI::ScreenC& oScreen) override
    {
        const MapItemPtrC spItem = GetSelectedItem();
        const GMP::Point3DC oPoint = spItem ? spItem->GetPoint() : GetTapPosition();
        m_poPoint->SetString(ID_Name, spItem ? spItem->GetName() : StringC());
        m_poPoint->SetValue(ID_East, oPoint.GetX());
        m_poPoint->SetValue(ID_North, oPoint.GetY());
        m_poPoint->SetValue(ID_Height, oPoint.GetZ());
        MapDialogC::Describe(oScreen);
    }

private:
    enum { ID_Name, ID_East, ID_North, ID_Height };

    CommandPtrC GetCommand(MapCommandT eCommand)
    {
        return MapCommandFactoryContainerC::CreateCommandObject(eCommand, SelectionInfoC(*this));
    }

    void AddJobLayers(const ODM::DbDatabaseC& oJob)
    {
        MakeLayer<CadLayerC>(GetLayerCount() + 1, oJob);
        MakeLayer<DbAreaLayerC>(GetLayerCount() + 1, oJob);
        MakeLayer<DbLineLayerC>(GetLayerCount() + 1, oJob);
        MakeLayer<DbPointLayerC>(GetLayerCount() + 1, oJob);
    }

    void AddStation()
    {
        // An instrument that has not been set up on this site may be anywhere.
        auto& oLayer = MakeLayer<GraphicsLayerC>(GetLayerCount() + 1);
        oLayer.SetCountsForFit(false);
        oLayer.AddPoint(0, MC_Fix, ToMapPoint(TPI::Sensor()->GetSetup().oStation), RSC::PIC_Station);
    }

    GUI::MultiTextValueCtrlC* m_poPoint;
};

std::unique_ptr<GUI::ControllerC> MakeJobMap()
{
    auto poController = std::make_unique<GUI::ControllerC>();
    poController->MakeDialog<JobMapDialogC>(DLG_Map);
    return poController;
}

HomeEntryC g_oJobMapEntry(CMD_MAP, TT_MAP_TOK, RSC::PIC_Map, MakeJobMap);

} // namespace

} // namespace QAF
