#pragma once

#include "Measure/QTF_SurveyModel.hpp"
#include "REP_Application.hpp"
#include "REP_Config.hpp"
#include "REP_TPS_ScanPointsMgmt.hpp"

namespace REP::TPS {

/// The settings of scans, kept between runs; the start id belongs to the job in which it was set.
struct ScanArchiveDataC {
    double dPlaneSpacing1 = 0.5;
    double dPlaneSpacing2 = 0.5;
    StringC strStartPtId{"Scan0001"};
    std::uint32_t ulPtIdInc = 1;
    StringC strStartPtIdJob;
    double dSurfaceSpacing1 = 0.5 * 3.141592653589793 / 200.0;
    double dSurfaceSpacing2 = 0.5 * 3.141592653589793 / 200.0;
    double dDistBasedRange = 15.0;
    std::int32_t eScanMeasMode = 0;
    bool bScanBoundary = false;
};

/// The application model with a total station: measuring and scanning on a plane, the instrument's station, and the
/// point where the line of sight meets the plane while there is no distance.
class RepTpsRefPlaneModelC : public RefPlaneModelC {
public:
    RepTpsRefPlaneModelC();
    ~RepTpsRefPlaneModelC() override;

    QAF::SurveyModelC* GetSurveyModel() const override { return m_poSurvey.get(); }
    QTF::SurveyModelC& GetTpsSurveyModel() const { return *m_poSurvey; }
    bool IsTaskAvailable(int nTask) const override { return nTask >= TSK_MeasOnPlane && nTask <= TSK_ScanSurface; }
    bool IsCurrentPositionInvalid() const override;
    ODM::PointRefC GetStationRef() const override;
    SDI::PositionC GetStationPosition() const override;
    std::optional<SDI::PositionC> GetSetupStation() const override;

    /// The differences of the current measurement. Without a distance there are none, and the position is where the
    /// line of sight meets the plane.
    void UpdateCurrentDeltasFromSensor();

    // Scanning
    ScanArchiveDataC& GetScanSettings() { return m_oScan; }
    /// "Scan0001" again in another job.
    StringC GetStartPtId();
    void SetStartPtId(const StringC& strId);
    ScanPlanePointsManagerC& GetScanGrid() { return m_oScanGrid; }
    /// Writes the scan settings. False if the archive refused them.
    bool StoreScanSettings() const;

private:
    UTL::RefPtrC<QTF::SurveyModelC> m_poSurvey{new QTF::SurveyModelC};
    ScanArchiveDataC m_oScan;
    ScanPlanePointsManagerC m_oScanGrid;
};

/// The surface scan on its own, as other applications may run it: the definition of the scan, then the scan. It
/// closes with OK after a scan, or with the code with which the definition was left.
class SurfaceScanControllerC : public GUI::ControllerC {
public:
    static constexpr int CONTROLLER_ID = 3001;

    SurfaceScanControllerC();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum { CTL_Settings = 1, CTL_Scan = 2 };

    UTL::RefPtrC<RepTpsRefPlaneModelC> m_poModel{new RepTpsRefPlaneModelC};
    UTL::RefPtrC<ConfigModelC> m_poConfig;
};

/// The total-station build of the application.
class RepTpsRefPlaneApplC : public RefPlaneApplC {
public:
    RepTpsRefPlaneApplC();

protected:
    std::unique_ptr<GUI::ControllerC> CreateSurveyController() override;
    std::unique_ptr<GUI::ControllerC> CreateScanSettingsController() override;
    std::unique_ptr<GUI::ControllerC> CreateScanController() override;

private:
    RepTpsRefPlaneModelC& GetTpsModel() const { return static_cast<RepTpsRefPlaneModelC&>(GetRefPlaneModel()); }
};

} // namespace REP::TPS
