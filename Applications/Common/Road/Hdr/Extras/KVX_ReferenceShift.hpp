#pragma once

#include "GUI_Controller.hpp"
#include "Map/KVX_EdgeMapControllers.hpp"
#include "Setout/KVX_SetoutItems.hpp"

namespace KVX {

/// The reference shift as it is being edited, and the edges of the measured cross section that it can refer to: all but
/// the one that the method works on.
class ReferenceShiftModelC {
public:
    struct EdgeC {
        EdgeIdC oId;
        StringC strLeft;
        StringC strRight;
    };

    /// Starts from the active setout model's shift, or from an edge next to the method's own.
    ReferenceShiftModelC();

    const CrossSectionsT& GetCrossSections() const { return m_aspSections; }
    const EdgeIdC& GetOwnSlope() const { return m_oOwnSlope; }
    /// From left to right.
    const std::vector<EdgeC>& GetEdges() const { return m_aoEdges; }
    /// Without ids and names if there are no edges.
    EdgeC GetSelectedEdge() const;
    /// False if the edge is not on offer.
    bool Select(const EdgeIdC& oEdge);

    /// Into the active setout model.
    void Apply() const;
    void RememberMode() const;

    bool m_bActive = false;
    int m_iSelected = 0;
    ReferenceShiftT m_eMode = REFSHIFT_Perpendicular;
    double m_dShift = 0.0;

private:
    void ListEdges();

    CrossSectionsT m_aspSections;
    EdgeIdC m_oOwnSlope;
    std::vector<EdgeC> m_aoEdges;
};

/// Makes a slope or cross slope start where it meets another edge of the cross section, shifted.
class ReferenceShiftControllerC : public GUI::ControllerC {
public:
    ReferenceShiftControllerC();

protected:
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;

private:
    void ShowShift();

    ReferenceShiftModelC m_oShift;
    GUI::DialogC& m_oDialog;
};

} // namespace KVX
