#pragma once

#include "GUI_Controller.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Model/STO_StakeoutModel.hpp"

namespace STO {

/// The map of a stakeout: the jobs, a peg on the target, the pole with an arrow, the distance and cut or fill.
class MapViewControllerC : public GUI::ControllerC {
public:
    enum LayerT {
        LID_DbPoint = 1,
        LID_DbLine,
        LID_DbArea,
        LID_Graphics,
        LID_Track,
        LID_Cad,
        LID_Dtm,
        LID_MeasPoint = 10,
        LID_MeasLine,
        LID_MeasArea,
        LID_DesignGraphics,
    };

    StakeoutModelC& GetStakeModel() const { return m_oModel; }
    const SettingsC& GetSettings() const { return m_oModel.GetSettings(); }
    /// Where the points to stake come from; known from the first start on.
    const ODM::DbDatabaseC& GetDataJob() const { return m_oDataJob; }

    // Both count only before the first start.
    /// False ignores the data job that a calling application names.
    void DataJobFromModel(bool bFromModel) { m_bDataJobFromModel = bFromModel; }
    /// The map offers the points of the measurement job in place of those of the data job.
    void SetLayersOnMeasJob(bool bOnMeasJob) { m_bLayersOnMeasJob = bOnMeasJob; }

protected:
    explicit MapViewControllerC(StakeoutModelC& oModel);

    virtual RSC::PictureT GetTargetBitmapIndex() const = 0;
    virtual void OnPointPicked(const ODM::PointRefC& oPoint) = 0;

    void OpenDataJob();
    void SetUpMap(QAF::MapDialogC& oMap);
    QAF::MapDialogC& GetMapDialog() const { return *m_poMap; }
    void RefreshView();
    void ShowTargetOnMap();
    void ShowOriLine();
    void RemoveDistCutCtrl() { m_poMap->TakeOffCtrl(m_poDistCut); }
    /// The name written beside the peg; empty for none.
    void SetPegLabel(const StringC& strLabel);

private:
    /// Brings the view close once, when the pole comes within the bull's-eye's range of the peg.
    void ZoomToPeg(const GMP::Point3DC& oPole, const GMP::Point3DC& oDesign);
    void AddJobLayers();
    void OnMapEvent(int nEvent, int nValue);

    StakeoutModelC& m_oModel;
    bool m_bDataJobFromModel = true;
    bool m_bLayersOnMeasJob = false;
    /// The pole came within the bull's-eye's range, and the view was brought close.
    bool m_bZoomedToPeg = false;
    ODM::DbDatabaseC m_oDataJob;
    QAF::MapDialogC* m_poMap = nullptr;
    GUI::MultiTextValueCtrlC* m_poDistCut = nullptr;
    OBS::ObserverC m_oMapObserver{this, &MapViewControllerC::OnMapEvent};
};

} // namespace STO
