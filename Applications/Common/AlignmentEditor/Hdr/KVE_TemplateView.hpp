#pragma once

#include "KVE_MapView.hpp"
#include "KVE_TemplateLists.hpp"

namespace KVE {

/// The base of the template screens: draws a cross section on the map page, offset to the right and rise upwards,
/// the rise stretched by the vertical scale of the settings (1/64 to 64). What it draws follows the copies of the
/// model: the layer being edited with its current vertex, or all layers of the template being edited with the
/// selected one, or the template selected in the catalogue. A dashed line marks the centre line.
class TemplateViewControllerC : public MapViewControllerC {
public:
    static constexpr double MIN_EXAGGERATION = 1.0 / 64.0;
    static constexpr double MAX_EXAGGERATION = 64.0;

    explicit TemplateViewControllerC(KVEditorModelC& oModel);

    void DrawTemplate();
    void DrawAlignment() override { DrawTemplate(); }
    /// The current vertex's segment while a vertex is edited, else everything drawn; widened to the sides.
    void FitMapExtent(GMP::ExtentC& oExtent) override;
    /// Draws anew when asked, then fits the map.
    void RefreshMap();
    /// Shows a new selection in the screen's own list.
    virtual void RefreshList(bool /*bReload*/) {}

    void SelectPrevious() { Select(false); }
    void SelectNext() { Select(true); }
    void IncreaseExaggeration();
    void DecreaseExaggeration();
    double GetExaggeration() const { return m_dExaggeration; }
    /// The two texts of the map's information line: what is drawn, and the vertical scale.
    StringC GetDrawnName() const { return m_strDrawnName; }
    StringC GetExaggerationText() const;
    /// The keys that the template view puts on a map page: previous and next, and the vertical scale.
    void SetMapKeys(const StringC& strPrevious, const StringC& strNext, bool bSelection);

protected:
    void OnActivate() override;

private:
    /// The layer's vertices, the current vertex's segment in colour, and the centre line.
    void DrawLayerMode(bool& bFirst);
    /// Every layer of the template, the current one in colour, and the centre line.
    void DrawTemplateMode(bool& bFirst);
    /// The current template of the catalogue, and the centre line.
    void DrawCatalogueMode(bool& bFirst);
    void DrawLine(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, const GUI::ColourC& oColour, int nWidth,
                  std::uint32_t ulPattern, bool bRemember);
    void DrawLayer(const XSectLayerC& oLayer, const GUI::ColourC& oColour, int nWidth, bool bTrack, bool& bFirst);
    void Track(double dRise, bool& bFirst);
    void DrawCentreLine(bool bRemember);
    void ShowInfo();
    void Select(bool bNext);
    /// The list that Previous and Next step through: the vertices of a layer, the layers of a template, or the
    /// templates.
    QPX::RowDataListIteratorC* GetBrowsedList() const;

    double m_dExaggeration = 1.0;
    double m_dMinRise = 0.0;
    double m_dMaxRise = 0.0;
    StringC m_strDrawnName;
};

} // namespace KVE
