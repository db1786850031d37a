#pragma once

#include "HOST_ViewState.hpp"
#include "HOST_WindowModule.hpp"

#include <optional>
#include <vector>

namespace HOST {

/// The box for a prism's label of this width beside its marker at the place, the first that covers none of the boxes
/// taken: above right, below right, above left, below left, right, left; above right where none is free.
QRectF PlaceSiteLabel(QPointF oPlace, double dWidth, const std::vector<QRectF>& aoTaken);

/// The panel beside the screen: a plan of the simulated site, on which the surveyor carries the pole. It is no part of
/// the controller, and always speaks metres.
class SitePanelC {
public:
    static constexpr double WIDTH = 280.0;

    SitePanelC(SurroundingsI& oSurroundings, ViewStateC& oState) : m_oSurroundings(oSurroundings), m_oState(oState) {}

    void Paint(PainterC& oPainter);
    /// Walks one step, east and north being -1, 0 or 1.
    void Walk(int nEast, int nNorth, int nUp = 0);

private:
    void PaintSensors(PainterC& oPainter);
    void PaintPlan(PainterC& oPainter, const SiteViewC& oSite);
    void PaintGrid(PainterC& oPainter) const;
    void PaintCoordinates(PainterC& oPainter, const SiteViewC& oSite);
    void PaintChoices(PainterC& oPainter, const SiteViewC& oSite);
    void Fit(const SiteViewC& oSite);
    QPointF ToPlan(const GridPointC& oPoint) const;
    void PutPole(QPointF oPlace);
    void EditCoordinate(const QString& strLabel, double GridPointC::*pdCoordinate);
    void MovePole(const GridPointC& oTip);

    SurroundingsI& m_oSurroundings;
    ViewStateC& m_oState;
    std::optional<GridPointC> m_oCentre;
    double m_dScale = 1.0; ///< Pixels to the metre.
    int m_nStep = 1;
};

} // namespace HOST
