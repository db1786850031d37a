#pragma once

#include "GUI_Screen.hpp"
#include "Measure/QAF_Guidance.hpp"
#include "UTL_Quantity.hpp"

namespace QAF {

/// Shows one state of a bull's-eye: a dial with an arrow or rings, a height bar, and three values.
class BullsEyePainterC {
public:
    explicit BullsEyePainterC(const GuidanceC& oGuidance);

    void Paint(GUI::CanvasC& oCanvas) const;
    /// The three printed values, then the differences with their signs under labels that never change.
    std::vector<GUI::ScreenValueC> Describe() const;

private:
    enum PointerT { PT_None, PT_Up, PT_Down, PT_Left, PT_Right };

    struct ValueC {
        UTL::TextC oLabel;
        UTL::QuantityT eQuantity = UTL::Q_Distance;
        double dValue = UNDEFINED;
        PointerT ePointer = PT_None;
        bool bGood = false;
    };

    /// A signed difference as its size, under the label of its side.
    static ValueC Sided(double dValue, const ValueC& oPositive, const ValueC& oNegative, bool bGood);

    std::array<ValueC, 3> GetValues() const;
    StringC GetOrientationCaption() const;

    void PaintDial(GUI::CanvasC& oCanvas) const;
    void PaintArrow(GUI::CanvasC& oCanvas, double dAngle, GUI::ColourC oColour) const;
    void PaintRings(GUI::CanvasC& oCanvas) const;
    void PaintHeightBar(GUI::CanvasC& oCanvas) const;
    static void PaintValue(GUI::CanvasC& oCanvas, const ValueC& oValue, double dTop);

    const GuidanceC& m_oGuidance;
    StakeDifferencesC m_oDifferences;
    double m_dAhead; ///< The way to go, in metres up the picture and to its right.
    double m_dRight;
    /// The distance printed beside the arrow: to the design point where both ways are given, else the one given.
    double m_dToGo;
    bool m_bPlanGood;
};

} // namespace QAF
