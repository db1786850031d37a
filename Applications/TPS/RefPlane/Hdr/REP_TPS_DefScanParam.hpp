#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "REP_TPS_Application.hpp"
#include "TPI_Sensor.hpp"

#include <optional>

namespace GUI {
class BitmapTextSelectDialogC;
}

namespace REP::TPS {

/// Defines a scan, on the plane or of a surface, page by page: the kind of area; its corners, aimed at with the
/// telescope; the spacing of the grid, with the area and the number of points; the first point id and the increment;
/// the measuring mode where the instrument has a fast one. It closes with OK once every page passes its checks; back
/// from the first page closes it with back, and the spacings, range, mode and border are then as they were before.
class DefScanParamControllerC : public GUI::ControllerC, protected QTF::MeasurementC {
public:
    explicit DefScanParamControllerC(RepTpsRefPlaneModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;
    void OnMeasurementEvent(MeasEventT eEvent) override;
    void OnMeasurementEnded() override;

private:
    enum PageT {
        DLG_ScanAreaDefMethod = 10,
        DLG_MeasScanAreaPnts = 11,
        DLG_DefScanResolution = 12,
        DLG_DefScanPointIdInc = 13,
        DLG_DefScanMeasMode = 14
    };
    enum AreaMethodT { ADM_Rectangular = 0, ADM_Polygon = 1 };
    enum { CTL_MeasStart = 4 };

    void ShowCornerPage();
    /// From the corners to the grid, once the area passes its check.
    void EndCorners();
    /// A surface scan's spacing is an angle, given as such or as a distance at a range.
    void ShowSpacingLines();
    void UpdateDependentSpacings();
    void UpdateEstimate();
    double GetStep1() const;
    double GetStep2() const;
    /// F2 on the grid of a surface spaced by distances: the range measured without a prism, or the measurement stopped.
    void MeasureRange();
    bool AddAreaPoint();
    bool CheckScanArea();
    bool CheckSpacing();
    bool ConfirmPointLimit();
    bool CheckPointIds();
    int GetActivePage() const;

    RepTpsRefPlaneModelC& m_oModel;
    unsigned m_nAreaDefPointIndex = 0;
    GUI::TextCtrlC* m_poInstruction = nullptr;
    GUI::BitmapTextSelectDialogC* m_poMethod = nullptr;
    GUI::TextCtrlC* m_poGridText = nullptr;
    GUI::ComboLineCtrlC* m_poSpacing1 = nullptr;
    GUI::ComboLineCtrlC* m_poSpacing2 = nullptr;
    GUI::ComboLineCtrlC* m_poArea = nullptr;
    GUI::ComboLineCtrlC* m_poResMethod = nullptr;
    GUI::ComboLineCtrlC* m_poRange = nullptr;
    GUI::ComboLineCtrlC* m_poAngle1 = nullptr;
    GUI::ComboLineCtrlC* m_poAngle2 = nullptr;
    bool m_bSurface = false;
    /// The scan settings as they were when the pages opened.
    ScanArchiveDataC m_oBackup;
    /// The instrument's configuration while a range is measured without a prism; empty otherwise.
    std::optional<TPI::MeasConfigC> m_oConfigBackupSingleDist;
    GUI::ComboLineCtrlC* m_poEstimate = nullptr;
    GUI::CheckBoxCtrlC* m_poBorder = nullptr;
    GUI::ComboLineCtrlC* m_poStartId = nullptr;
    GUI::ComboLineCtrlC* m_poIncrement = nullptr;
    GUI::RadioGroupCtrlC* m_poMeasMode = nullptr;
};

/// Whether the instrument can measure without a prism while it tracks, which the fast mode needs.
bool IsFastModeSupported();

/// How many ids, from this one on in steps of the increment, a scan can give before the digits run out.
std::uint64_t CountAvailableIds(const StringC& strStartId, std::uint32_t ulIncrement);

} // namespace REP::TPS
