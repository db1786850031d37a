#pragma once

#include "GUI_Controller.hpp"
#include "KVE_EditorModel.hpp"
#include "Map/QAF_MapDialog.hpp"

namespace KVE {

class MapViewControllerC;

/// The map page of the editor's screens: the alignment in plan, or its profile as chainage and height.
class MapViewDialogC : public QAF::MapDialogC {
public:
    enum LayerIdE { LID_Graphics = 4, LID_Track = 5, LID_CAD = 6 };

    /// With bNoConfigKey the page leaves the application's configuration key alone.
    MapViewDialogC(bool bNoConfigKey, MapViewControllerC& oOwner, KVEditorModelC& oModel);

    QAF::GraphicsLayerC* GetGraphicsLayer() const { return GetLayer<QAF::GraphicsLayerC>(LID_Graphics); }
    /// The edited element while one is edited, else the whole alignment.
    void FitView() override;

private:
    MapViewControllerC& m_oOwner;
};

/// The base of every screen that shows the alignment on a map: it draws the alignment, marks the element under edit,
/// fits the view, and keeps the map's selection and the list's row in step. Map ids are list rows: element i is row
/// i + 1 of the segment list, PI j is id j + 1.
class MapViewControllerC : public GUI::ControllerC {
public:
    explicit MapViewControllerC(KVEditorModelC& oModel);

    KVEditorModelC* GetKVEModel() const;
    /// The controller's map page, or null.
    virtual MapViewDialogC* GetMapDialog() = 0;
    /// The box of the edited element, or of everything drawn.
    virtual void FitMapExtent(GMP::ExtentC& oExtent);
    virtual void DrawAlignment();

    /// Draws and fits after a change that asked for it; otherwise only selects.
    void UpdateMap();
    void ZoomToAlignment(bool bRefresh);
    void RefreshMapDialog() {}
    void DrawSegment(int nId, const GMP::SegmentC* pSegment, const GUI::ColourC& oColour, int nLineWidth,
                     std::uint32_t ulLinePattern);
    void DrawPIList();
    bool SelectPIOnMap();
    bool SelectSegmentOnMap();
    /// The next UpdateMap draws anew.
    void RequestRedraw() { m_bFirstDraw = true; }

protected:
    void OnActivate() override;
    /// A tap on the map selects the element's row, unless an element is being edited.
    virtual void OnMapCommand(int nCode, int nValue);

    GMP::SegmentPtrC m_pLastGeometry;
    bool m_bFirstDraw = true;

private:
    OBS::ObserverC m_oMapObserver{this, &MapViewControllerC::OnMapCommand};
};

} // namespace KVE
