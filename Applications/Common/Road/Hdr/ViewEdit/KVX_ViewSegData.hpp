#pragma once

#include "ViewEdit/KVX_ViewDataModel.hpp"

#include <array>

namespace KVX {

/// One end of a segment. A gap has only its places, and the stretch beyond an end of the line only the near one.
struct SegmentEndC {
    ChainageC oChainage{}; ///< On the centreline.
    GMP::Point3DC oPoint{};
    KSN::AlignmentValuesC oValues{};
};

/// Steps through the segments of the selected line from those at the cross section, in each alignment on its own.
class ViewSegDataModelC : public GUI::ModelC {
public:
    explicit ViewSegDataModelC(ViewDataModelC& oView);

    const ViewEditDataModelC& GetData() const { return m_spView->GetData(); }
    const StringC& GetStringlineName() const { return m_oLine.GetName(); }
    /// EXT_Invalid without a line, or without that alignment.
    KSN::ExtStatusE GetExtStatus(KSN::AlignmentE eAlignment) const { return m_aoElements[eAlignment].eStatus; }
    SegmentEndC GetSegmentEnd(KSN::AlignmentE eAlignment, bool bStart) const;

    // A gap is a step of its own. False, with nothing changed, at the ends.
    bool NextSegment(KSN::AlignmentE eAlignment);
    bool PreviousSegment(KSN::AlignmentE eAlignment);
    bool HasNextSegment(KSN::AlignmentE eAlignment) const { return m_aoElements[eAlignment].bHasSuccessor; }
    bool HasPreviousSegment(KSN::AlignmentE eAlignment) const { return m_aoElements[eAlignment].bHasPredecessor; }

private:
    ChainageC ComputeChainage(const KSN::Project3DResultC& oPlace) const;

    UTL::RefPtrC<ViewDataModelC> m_spView;
    /// A copy with its extensions on, since a profile may be longer than its plan.
    KSN::StringlineC m_oLine;
    std::array<KSN::ElementC, 2> m_aoElements;
};

/// The start or the end of a segment, on a page for each alignment.
class ViewSegDataControllerC : public GUI::TabbedControllerC {
public:
    explicit ViewSegDataControllerC(ViewDataModelC& oView);

protected:
    void OnLeave(int nExitCode) override;
};

} // namespace KVX
