/*
 * Converts between map coordinates and canvas pixels through a centre and a scale for each axis.
 * Fit, Pan and Zoom change these through SetCentre and SetScale, which refuse unusable values and
 * leave the view as it was.
 */
#include "Map/QAF_MapView.hpp"

#include <algorithm>

namespace QAF {

namespace {

/// From the whole grid on one screen to a tenth of a millimetre for each pixel.
constexpr double MIN_SCALE = 1e-6;
constexpr double MAX_SCALE = 1e4;
/// The scale for a box without size: a single point.
constexpr double POINT_SCALE = 20.0;

} // namespace

bool MapViewC::SetCentre(const GMP::CoordC& oCentre)
{
    if (!IsFinite(oCentre.dX) || !IsFinite(oCentre.dY))
        return false;
    m_oCentre = {oCentre.dX, oCentre.dY};
    return true;
}

bool MapViewC::SetScale(double dScaleX, double dScaleY)
{
    // A negative X scale is allowed and mirrors the view; Y must be positive.
    if (!IsFinite(dScaleX) || !IsFinite(dScaleY) || dScaleX == 0.0 || dScaleY <= 0.0)
        return false;
    // One factor limits both axes, so that the exaggeration survives: 20000 and 40000 become 10000
    // and 20000.
    const double dLimit = std::clamp(std::fabs(dScaleX), MIN_SCALE, MAX_SCALE) / std::fabs(dScaleX);
    m_dScaleX = dScaleX * dLimit;
    m_dScaleY = dScaleY * dLimit;
    return true;
}

GMP::CoordC MapViewC::ToMap(GUI::PixelC oPixel) const
{
    // Pixels count downwards and map Y upwards, hence the minus.
    return {m_oCentre.dX + (oPixel.dX - m_oCanvas.dWidth / 2) / m_dScaleX,
            m_oCentre.dY - (oPixel.dY - m_oCanvas.dHeight / 2) / m_dScaleY};
}

GMP::ExtentC MapViewC::ToMap(const GUI::RectC& oRect) const
{
    GMP::ExtentC oBox;
    oBox.Add(ToMap(GUI::PixelC{oRect.dLeft, oRect.dTop}));
    oBox.Add(ToMap(GUI::PixelC{oRect.GetRight(), oRect.GetBottom()}));
    return oBox;
}

bool MapViewC::Fit(const GMP::ExtentC& oBox, double dMargin, bool bExaggerate)
{
    if (!SetCentre({(oBox.oMin.dX + oBox.oMax.dX) / 2, (oBox.oMin.dY + oBox.oMax.dY) / 2}))
        return false;
    // A box without width or height divides by zero and gives infinity, so the other axis decides.
    // If both are infinite, the scale for a point is used.
    const double dFitX = std::max(m_oCanvas.dWidth - 4 * dMargin, 1.0) / (oBox.oMax.dX - oBox.oMin.dX);
    const double dFitY = std::max(m_oCanvas.dHeight - 2 * dMargin, 1.0) / (oBox.oMax.dY - oBox.oMin.dY);
    const double dScale = std::min(dFitX, dFitY) < 1.001 * MAX_SCALE ? std::min(dFitX, dFitY) : POINT_SCALE;

    // The slack lets extents that were read from a view bring that view back.
    double dExaggeration = 1.0;
    // The largest step that still fits wins: with a scale of 2 and room for 12 in height, 2 and 5
    // fit but 10 does not, so heights are drawn five times larger.
    for (const double dStep : {2.0, 5.0, 10.0}) {
        if (bExaggerate && IsFinite(dFitY) && dScale * dStep <= dFitY * 1.001)
            dExaggeration = dStep;
    }
    return SetScale(std::copysign(dScale, m_dScaleX), dScale * dExaggeration);
}

void MapViewC::Pan(GUI::PixelC oBy)
{
    SetCentre({m_oCentre.dX - oBy.dX / m_dScaleX, m_oCentre.dY + oBy.dY / m_dScaleY});
}

void MapViewC::Zoom(double dFactor, GUI::PixelC oAround)
{
    const GMP::CoordC oFixed = ToMap(oAround);
    if (!SetScale(m_dScaleX * dFactor, m_dScaleY * dFactor))
        return;
    // Uses the scale really set, which may have been limited, so the map point under oAround stays
    // there.
    const GUI::PixelC oMoved = ToPixel(oFixed);
    Pan({oAround.dX - oMoved.dX, oAround.dY - oMoved.dY});
}

} // namespace QAF
