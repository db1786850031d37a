#pragma once

#include "Data/KVX_Layer.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Shell/KVX_SelectScope.hpp"

namespace KVX {

class DbLineLayerC;

/// A map with the layers of the road. It hands the map's setting for all layers on to the road's settings.
class RoadBaseMapDialogC : public QAF::MapDialogC {
public:
    RoadBaseMapDialogC(const ODM::DbDatabaseC& oRoadJob, SelectionModeT eSelectionMode);

protected:
    void OnLayerSettingChanged() override;
};

/// Shows a layer of the road in plan, in cross section or in profile. An override of a hook calls this class's.
class RoadBaseMapControllerC : public SelectScopeControllerC {
public:
    enum : int {
        LID_DbLine = 2,
        LID_Graphics, ///< The cross section or the profile.
        LID_Track,
        LID_CAD,
        LID_Dtm,
        LID_DataJobLines,
        LID_PointsMeasJob,
        LID_PointsDataJob,
    };
    enum : int {
        TRACK_Target = QAF::TrackLayerC::TRACK_Target,
        TRACK_ActLineNormalCL,
        TRACK_ActLineNormal2ndLine,
        TRACK_DefLineNormalCL,
        TRACK_DefPeg,
    };
    /// These are stored, and combine into the set of the views on offer.
    enum PlotViewT { PV_None = 0, PV_Plan = 1, PV_CrossSection = 2, PV_Profile = 4 };

    /// The road job may be closed.
    RoadBaseMapControllerC(int nMapDlgId, const ODM::DbDatabaseC& oRoadJob,
                           QAF::MapDialogC::SelectionModeT eSelectionMode = QAF::MapDialogC::MS_Single);

    PlotViewT GetPlotViewType() const { return m_eView; }
    /// Goes on to the next view that is on offer.
    void SwitchPlotView();

protected:
    /// The line that the plan highlights and the profile shows: the centreline, unless overridden.
    virtual ElementIdentityC GetStringlineIdentity() const;
    /// Where the view is centred.
    virtual ChainageC GetChainage() const { return {}; }
    // These two give the selected layer of the object wizard model.
    virtual RoadLayerPtrC GetLayer() const;
    virtual std::size_t GetCurrentLayerIndex() const;
    RoadStringlinePtrC GetCentreline() const override;

    /// Adds lines or strips to GetMap(); their events come through OnCtrlEvent.
    virtual void CreateInfoCtrls() {}
    virtual void UpdateInfoCtrls() {}
    /// Calls SetPlotViewTypes: here with all three views.
    virtual void InitPlotViewTypes();
    /// Arranges the map for the current view, and draws that.
    virtual void ShowPlotView();
    /// Draws the content of the current view anew.
    virtual void UpdatePlotView();
    virtual void HighlightStringline();
    /// What the centre button goes to, in the current view; empty if there is nothing.
    virtual GMP::Point3DC GetCentrePoint() const;
    /// A QAF::MapDialogC::EventT.
    virtual void OnMapEvent(int /*nEvent*/, int /*nValue*/) {}
    /// An EV_ code of the settings.
    virtual void OnConfigModelEvent(int /*nEvent*/, int /*nValue*/) {}

    RoadBaseMapDialogC& GetMap() const { return m_oMap; }
    QAF::GraphicsLayerC& GetGraphicsLayer() const;
    QAF::TrackLayerC& GetTrackLayer() const;
    /// Null if the map has no lines of that job.
    DbLineLayerC* GetLineLayer(SourceT eSource) const;
    bool CentreView() { return m_oMap.CentreOn(GetCentrePoint()); }

    /// If the current view is not among them, the next one that is takes its place. Shows nothing yet.
    void SetPlotViewTypes(int nViews);
    /// Also before the views on offer are known.
    void SetPlotViewType(PlotViewT eView) { m_eView = eView; }
    /// Plan, cross section, profile, and round again.
    PlotViewT GetNextPlotViewType() const;

    /// The sections must outlive this controller: one, or one for each layer.
    void SetCrossSectionCollection(const CrossSectionsT* paspSections) { m_paspSections = paspSections; }
    /// Null if there is none.
    CrossSectionPtrC GetCurrentCrossSection() const;
    /// As seen against the chainage.
    void SetCrossSectionMirrored(bool bMirrored);
    /// Whether the section marks, and whether the plan shows, lines that are no part of the surface.
    void SetShowAllNodes(bool bShow) { m_bShowAllNodes = bShow; }
    void SetShowAllStringlines(bool bShow) { m_bShowAllStringlines = bShow; }
    /// Leaves only the lines of GetLayer in the plan.
    void FilterRoadStringlines();
    /// In place of those that were. Empty identities are passed over.
    void HighlightLines(const std::vector<ElementIdentityC>& aoLines);
    /// Shows just this terrain model of the DTM job; 0 shows none.
    void ShowDtm(KSN::UniqueIdT ulDtm);
    /// 0 if there is none.
    static KSN::UniqueIdT GetCurrentDtmId();
    /// The place of a map event that is a tap in the cross section.
    std::optional<GMP::Point3DC> GetSectionTap(int nEvent, int nValue) const;

    void DrawCrossSectionView();
    void DrawProfileView();
    void DrawCurve(const QAF::MapGeometryC& oCurve, int nWidth, GUI::ColourC oColour);

    // An empty point or chainage takes the object away.
    void UpdateTargetTrackObject(const GMP::Point3DC& oPoint);
    void UpdateDesignPegTrackObject(const GMP::Point3DC& oPoint);
    void UpdateDesignNormalTrackObject(const ChainageC& oChainage);

    void OnInitialize() override;
    /// Brings the views on offer, the drawing and the info area up to date.
    void OnEnter() override;

private:
    void DrawCrossSection(const CrossSectionC& oSection, bool bCurrent);
    void DrawCrossSectionNode(const CrossSectionNodeC& oNode);
    void DrawCrossSectionEdge(const CrossSectionEdgeC& oEdge, GUI::ColourC oColour);
    void SetTrackedPoint(int nId, const GMP::Point3DC& oPoint, RSC::PictureT eSymbol);
    /// The centreline at a chainage of the line that counts them; null unless the centreline itself reaches there.
    KSN::ProjectionPtrC EvaluateCentreline(const ChainageC& oChainage) const;
    GMP::Point3DC GetPlanCentre() const;

    RoadBaseMapDialogC& m_oMap;
    int m_nViews = PV_None;
    PlotViewT m_eView = PV_None;
    /// The map has one view for both the cross section and the profile: whose it is, and where the other one was.
    PlotViewT m_eLocalView = PV_None;
    GMP::ExtentC m_oOtherLocalExtents;
    const CrossSectionsT* m_paspSections = nullptr;
    bool m_bMirrored = false;
    bool m_bShowAllNodes = true;
    bool m_bShowAllStringlines = false;
    OBS::ObserverC m_oMapObserver{this, &RoadBaseMapControllerC::OnMapEvent};
    OBS::ObserverC m_oConfigObserver{this, &RoadBaseMapControllerC::OnConfigModelEvent};
};

} // namespace KVX
