#pragma once

#include "CPI_Sensor.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "Surfaces/SUV_SurfaceManager.hpp"
#include "Surfaces/SUV_TriangulationEngine.hpp"

namespace SUV {

/// What the surveyor chose on the first screen. `WT_Hub` means that back leads to the surface tasks from now on.
enum WelcomeTaskT { WT_Hub = 1, WT_Survey, WT_Scan, WT_FromJob, WT_Open };
enum SurfaceTaskT { ST_Survey = 1, ST_Scan, ST_Edit, ST_Triangulate, ST_Volume, ST_Quit };

/// What all screens of the application share.
class SurVolModelC : public GUI::ModelC {
public:
    SurVolModelC();

    QAF::AppConfigModelC& GetConfigModel() const { return *m_poConfigModel; }

    /// The last surface, the volume method and the DXF folder are kept from one run to the next.
    void LoadConfigData();
    bool StoreConfigData() const;

    /// Adds the points of the newest surface scan to the current surface.
    void ImportScanResult();

    SurfaceManagerC m_oSurfaceManager;
    TriangulationEngineC m_oTrigEngine;

    WelcomeTaskT m_eWelcomeTask = WT_Hub;
    SurfaceTaskT m_eSurfaceTask = ST_Triangulate;
    PointUseT m_eSurveyPointType = PU_Surface;

    VolumeC::VolumeMethod m_eVolumeMethod = VolumeC::VM_Stockpile;
    double m_dReferenceElevation = UNDEFINED; ///< until one is entered, the surface's lowest height is proposed
    StringC m_strElevationPointId;

    CPI::DeviceT m_eDxfDevice = CPI::MD_None;
    QAF::ExportFolderT m_eDxfFolder = QAF::EF_Data;

private:
    UTL::RefPtrC<QAF::AppConfigModelC> m_poConfigModel;
};

/// A mix-in of the application's screens.
class ModelUserC {
protected:
    explicit ModelUserC(SurVolModelC& oModel) : m_poSuvModel(&oModel) {}

    SurVolModelC& GetSuvModel() const { return *m_poSuvModel; }
    SurfaceManagerC& GetSurfaces() const { return m_poSuvModel->m_oSurfaceManager; }
    TriangulationEngineC& GetEngine() const { return m_poSuvModel->m_oTrigEngine; }
    /// Only for the screens that follow the choice of a surface.
    SurfaceC& GetSurface() const { return *GetSurfaces().GetCurrentSurface(); }

private:
    UTL::RefPtrC<SurVolModelC> m_poSuvModel;
};

/// Says why a point was not added; nothing if it was, or if the job's failure has been shown.
void ShowAddResult(SurfaceC::AddResultT eResult);
void ShowBatchResult(const SurfaceC::BatchResultC& oResult, int nStationsLeftOut = 0);

} // namespace SUV
