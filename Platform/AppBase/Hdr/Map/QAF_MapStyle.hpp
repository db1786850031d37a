#pragma once

#include "GUI_Drawing.hpp"

namespace GUI {

/// Which ends of a curve get an arrow head.
enum CapT { CAP_No = 0, CAP_FromPoint = 1, CAP_ToPoint = 2, CAP_FromToPoint = 3 };

inline constexpr AnchorT BAP_BottomCentre = AP_BottomCentre;

/// The colour of whatever is selected on a map.
inline constexpr ColourC COLOUR_SELECTED = COLOUR_BLUE;

struct CurveDrawingInfoC {
    CapT eCap = CAP_No;
    std::uint32_t ulPattern = PATTERN_SOLID;
    ColourC oColour = COLOUR_BLACK;
    int nWidth = 1;

    bool operator==(const CurveDrawingInfoC&) const = default;
};

/// The symbol of a point.
struct BitmapDrawingInfoC {
    BitmapDrawingInfoC(RSC::PictureT eSymbol = RSC::PIC_None, AnchorT eSymbolAnchor = AP_Centre)
        : ePicture(eSymbol), eAnchor(eSymbolAnchor)
    {
    }

    RSC::PictureT ePicture;
    AnchorT eAnchor;
};

} // namespace GUI
