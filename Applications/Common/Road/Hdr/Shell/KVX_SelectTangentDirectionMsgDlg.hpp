#pragma once

#include "KVX_Values.hpp"

namespace KSN {
class StringlineC;
}

namespace KVX {

/// Asks which direction counts where the chainage to stake lies on a kink of the centreline.
///
///     if (SelectTangentDirectionMsgDlgC oQuestion; oQuestion.DetermineDirections())
///         oQuestion.ShowAndApply();
class SelectTangentDirectionMsgDlgC {
public:
    /// True if the active model's MVI_DefSta lies within 2 mm of a joint at which the direction jumps.
    bool DetermineDirections();
    /// The same for any line, at a distance along it.
    bool DetermineDirections(const KSN::StringlineC& oLine, double dDistance);
    /// Writes the surveyor's choice to the active model's MVI_DefTngDir.
    void ShowAndApply() const;

    /// Counter-clockwise from east.
    double GetMeanDirection() const;

private:
    struct SideC {
        double dDirection = UNDEFINED;
        int nElementType = KSN::ET_Unknown;
    };

    SideC m_oBack;
    SideC m_oAhead;
};

} // namespace KVX
