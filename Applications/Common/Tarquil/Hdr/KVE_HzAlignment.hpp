#pragma once

#include "KVE_AlignmentList.hpp"

namespace KVE {

/// The horizontal alignment, element by element: inserts after the selected row, edits the selected element or the
/// start, and applies what an element editor computed.
class HzAlignmentControllerC : public AlignmentControllerC {
public:
    explicit HzAlignmentControllerC(KVEditorModelC& oModel) : AlignmentControllerC(oModel) {}

protected:
    void InsertElement() override;
    void EditElement() override;
    void CreateNewElement() override;
    void OpenElementEditor() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    std::unique_ptr<GUI::ControllerC> CreateEditor(int nKind);
    /// Appends, inserts or replaces; the copy is the model's, and the alignment keeps a copy of it.
    bool ApplyElement();
};

} // namespace KVE
