#pragma once

#include "Map/QAF_MapDialog.hpp"
#include "REP_Math.hpp"
#include "REP_Model.hpp"

#include <optional>
#include <vector>

namespace GUI {
class ComboLineCtrlC;
}

namespace QAF {
class GraphicsLayerC;
class SurveyModelC;
} // namespace QAF

namespace REP {

class DefineReferencePlaneModelC;

/// The base of the application's map pages. It shows the job either in plan or in plane view: looking straight at
/// the reference plane from its positive side, with the plane's up direction up, so that plane X runs to the left
/// and plane Z up. The tool bar's view switch toggles the two on plane tasks; the view last chosen is kept for every
/// map page of the application. A surface scan has no plane, and its pages show the plan alone.
///
/// In plane view the map's coordinates are the plane coordinates X (east on the map) and Z (north on the map); the
/// points, lines and areas of the job are drawn where they lie in the plane, whatever their distance from it.
class RepMapControllerC : public QAF::MapDialogC {
public:
    /// What a page shows besides the job's CAD entities.
    enum LayerKindT {
        LK_TRACK = 1,        ///< the position being measured
        LK_ALL_POINTS = 2,   ///< every point of the job
        LK_PLANE_POINTS = 4, ///< the points that the page names
        LK_LINES_AREAS = 8,
    };
    enum LayerIdT {
        LID_AllPoints = 1,
        LID_Lines = 2,
        LID_Areas = 3,
        LID_Track = 4,
        LID_PlanePoints = 5,
        LID_Cad = 6,
        LID_FaceOnPoints = 7,
        LID_FaceOnTrack = 8,
    };

    RepMapControllerC(ODM::DbDatabaseC oJob, int nLayerKinds);
    ~RepMapControllerC() override;

    bool IsPlaneView() const { return m_bPlaneView; }
    /// Plane view only where the plane can be shown; false, and plan view, otherwise.
    bool SetPlaneView(bool bPlaneView);
    bool CanShowPlaneView() const;

    /// ΔDist and ΔHeight below the map; an empty value empties its line.
    void CreateDeltaDisplay();
    void ShowDeltas(const std::optional<double>& oDistance, const std::optional<double>& oHeight);

protected:
    /// The plane that the plane view looks at; false without one.
    virtual bool GetPlane(REP_PlaneC& oPlane) const = 0;
    /// A surface scan has no plane view.
    virtual bool IsPlaneTask() const = 0;
    /// The points of `LK_PLANE_POINTS`; every point of the job for the others.
    virtual std::vector<ODM::UniqueIdT> GetPlanePointIds() const { return {}; }

    /// An override calls the base first.
    void OnShow() override;
    void OnClose(int nExitCode) override;

    /// Shows the position being measured, as a grid position; empty takes it off.
    void ShowTarget(const SDI::PositionC& oGrid, RSC::PictureT eSymbol);
    /// Draws the points of the plane view again, as they lie now.
    void RefreshPlaneView();
    int GetLayerKinds() const { return m_nLayerKinds; }

private:
    void CreateMapLayers();
    void ShowViewLayers();
    void FillFaceOnPoints(const REP_PlaneC& oPlane);
    void FillFaceOnLines(const REP_PlaneC& oPlane, QAF::GraphicsLayerC& oLayer, int nId) const;

    ODM::DbDatabaseC m_oJob;
    int m_nLayerKinds;
    bool m_bPlaneView = false;
    bool m_bLayersCreated = false;
    SDI::PositionC m_oTarget;
    RSC::PictureT m_eTargetSymbol = RSC::PIC_Reflector;
    GUI::ComboLineCtrlC* m_poDeltaDistCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaHeightCtrl = nullptr;
};

/// The map of the survey against the plane and of the scan run: the job, the pole, and the differences of the
/// position being measured.
class SurveyMapControllerC : public RepMapControllerC {
public:
    SurveyMapControllerC(RefPlaneModelC& oModel, QAF::SurveyModelC& oSurvey, int nLayerKinds);

protected:
    bool GetPlane(REP_PlaneC& oPlane) const override;
    bool IsPlaneTask() const override { return m_oModel.IsPlaneTask(); }
    void OnShow() override;
    void OnClose(int nExitCode) override;

private:
    void OnPositionChanged();

    RefPlaneModelC& m_oModel;
    QAF::SurveyModelC& m_oSurvey;
    OBS::ObserverC m_oPositionObserver{this, &SurveyMapControllerC::OnPositionChanged};
    OBS::ObserverC m_oModelObserver{[this](int nCode, int) {
        if (nCode == 1)
            OnPositionChanged();
    }};
};

/// The map of the offset of a job point: the job's points, the chosen one selected, and its differences.
class CalcOffsetMapControllerC : public RepMapControllerC {
public:
    explicit CalcOffsetMapControllerC(RefPlaneModelC& oModel);

protected:
    bool GetPlane(REP_PlaneC& oPlane) const override;
    bool IsPlaneTask() const override { return m_oModel.IsPlaneTask(); }
    void OnShow() override;
    void OnClose(int nExitCode) override;

private:
    void OnSelectionChanged();
    bool CentreOnSelected();

    RefPlaneModelC& m_oModel;
    OBS::ObserverC m_oModelObserver{[this](int nCode, int) {
        if (nCode == 0)
            OnSelectionChanged();
    }};
};

/// The plot of the definition points: those the plane uses, in plan or on the plane being defined.
class ManagePointsMapControllerC : public RepMapControllerC {
public:
    explicit ManagePointsMapControllerC(DefineReferencePlaneModelC& oModel);

    /// Fits the view to the definition points in use.
    void FitToPoints();

protected:
    bool GetPlane(REP_PlaneC& oPlane) const override;
    bool IsPlaneTask() const override { return true; }
    std::vector<ODM::UniqueIdT> GetPlanePointIds() const override;
    void OnShow() override;
    void OnClose(int nExitCode) override;

private:
    void OnPointsChanged();

    DefineReferencePlaneModelC& m_oModel;
    OBS::ObserverC m_oPointsObserver{[this](int, int) { OnPointsChanged(); }};
};

} // namespace REP
