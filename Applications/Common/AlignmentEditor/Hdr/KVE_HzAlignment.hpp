#pragma once

#include "KVE_AlignmentList.hpp"

namespace KVE {

/// The horizontal alignment, element by element: inserts after the selected row, edits the selected element or the
/// start, and applies what an element editor computed.
class HzAlignmentControllerC : public AlignmentControllerC {
public:
    explicit HzAlignmentControllerC(KVEditorModelC& oModel) : AlignmentControllerC(oModel) {}

protected:
    bool HasEditor(int nKind) const override;
    std::unique_ptr<GUI::ControllerC> CreateEditor(int nKind) override;
    GMP::SegmentPtrC CreateEmptyElement(int nKind) const override;
    std::unique_ptr<GUI::ControllerC> CreateElementSelection() override;
    std::unique_ptr<GUI::ControllerC> CreateStartPoint() override;
    QPX::QpxReference2DC* GetEditedAlignment() override;
    GMP::Point3DC GetFirstElementStart() override;
};

} // namespace KVE
