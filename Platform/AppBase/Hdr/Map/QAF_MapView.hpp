#pragma once

#include "GMP_Types.hpp"
#include "GUI_Drawing.hpp"

namespace QAF {

/// Which part of the map lies where on the canvas. Scales are pixels per metre; a negative X scale mirrors.
class MapViewC {
public:
    void SetSize(double dWidth, double dHeight) { m_oCanvas = {0.0, 0.0, dWidth, dHeight}; }
    const GUI::RectC& GetCanvas() const { return m_oCanvas; }

    const GMP::CoordC& GetCentre() const { return m_oCentre; }
    /// False, and nothing changes, for a place without plan coordinates.
    bool SetCentre(const GMP::CoordC& oCentre);
    double GetScaleX() const { return m_dScaleX; }
    double GetScaleY() const { return m_dScaleY; }
    /// False for a scale that is zero or not finite, or a Y scale that is negative.
    bool SetScale(double dScaleX, double dScaleY);

    GUI::PixelC ToPixel(const GMP::CoordC& oPlace) const
    {
        return {m_oCanvas.dWidth / 2 + (oPlace.dX - m_oCentre.dX) * m_dScaleX,
                m_oCanvas.dHeight / 2 - (oPlace.dY - m_oCentre.dY) * m_dScaleY};
    }
    GMP::CoordC ToMap(GUI::PixelC oPixel) const;
    GMP::ExtentC ToMap(const GUI::RectC& oRect) const;
    GMP::ExtentC GetExtent() const { return ToMap(m_oCanvas); }

    /// Shows the whole box with a margin of so many pixels, and keeps the mirroring. Y is exaggerated by the largest of
    /// 1, 2, 5 and 10 that is allowed and still fits. False for an empty box.
    bool Fit(const GMP::ExtentC& oBox, double dMargin, bool bExaggerate);
    /// The content is dragged by so many pixels.
    void Pan(GUI::PixelC oBy);
    /// The place under the pixel stays there.
    void Zoom(double dFactor, GUI::PixelC oAround);

private:
    GUI::RectC m_oCanvas{0.0, 0.0, 1.0, 1.0};
    GMP::CoordC m_oCentre{0.0, 0.0};
    double m_dScaleX = 10.0;
    double m_dScaleY = 10.0;
};

} // namespace QAF
