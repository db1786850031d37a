#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_MapCommands.hpp"
#include "QAF_MapTexts.hpp"
#include "SDI_Receiver.hpp"
#include "SDI_SystemState.hpp"
#include "Start/QAF_Platform.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

constexpr int DLG_Map = 0;

/// The map of the home menu: the measurement job on top of the data job, the road and the terrain model, with the
/// pole where the active sensor last put it.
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
        const ODM::DbDatabaseC oRoadJob = oJobs.GetJobDatabase(AppSystemInfoC::JM_RoadJob);
        if (oRoadJob.IsOpen() && oRoadJob != GetMeasJob() && oRoadJob != GetDataJob())
            MakeLayer<DbLineLayerC>(GetLayerCount() + 1, oRoadJob, GUI::COLOUR_BLUE);
        if (GetDataJob() != GetMeasJob())
            AddJobLayers(GetDataJob());
        AddJobLayers(GetMeasJob());
        if (SDI::SystemStateC::Instance().IsActive(SDI::MS_Tps))
            AddStation();
        m_poPole = &MakeLayer<TrackLayerC>(GetLayerCount() + 1);
        m_poPole->SetCountsForFit(false);
    }

    void OnShow() override
    {
        MapDialogC::OnShow();
        if (SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss) && !m_bStreaming) {
            m_bStreaming = true;
            m_oReceiverObserver.Attach(SDI::Receiver()->GetSubject());
            SDI::Receiver()->StartStream();
        }
        ShowPole();
    }

    void OnClose(int nExitCode) override
    {
        if (std::exchange(m_bStreaming, false)) {
            m_oReceiverObserver.DetachAll();
            SDI::Receiver()->StopStream();
        }
        MapDialogC::OnClose(nExitCode);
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

    /// With GNSS the antenna's latest solution; with the total station the last point it measured, if there is one.
    void ShowPole()
    {
        const bool bGnss = SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss);
        const GMP::Point3DC oPole = bGnss ? ToMapPoint(SDI::Receiver()->GetFix().oPosition)
                                    : TPI::Sensor()->GetLastMeasurement() ? ToMapPoint(TPI::Sensor()->GetLastPoint())
                                                                          : GMP::Point3DC();
        if (oPole.HasPlanPosition())
            m_poPole->SetTrackingObject(TrackLayerC::TRACK_Target, oPole,
                                        {bGnss ? RSC::PIC_GnssTarget : RSC::PIC_Reflector});
        else
            m_poPole->RemoveTrackingObject(TrackLayerC::TRACK_Target);
    }

    void OnReceiverEvent(int nCode, int)
    {
        if (nCode == SDI::ReceiverI::EV_Position)
            ShowPole();
    }

    GUI::MultiTextValueCtrlC* m_poPoint;
    TrackLayerC* m_poPole = nullptr;
    bool m_bStreaming = false;
    OBS::ObserverC m_oReceiverObserver{this, &JobMapDialogC::OnReceiverEvent};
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
