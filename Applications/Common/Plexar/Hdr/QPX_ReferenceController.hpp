#pragma once

#include "GUI_Tabs.hpp"
#include "QPX_Model.hpp"
#include "QPX_SegmentList.hpp"

namespace QPX {

/// The name and chainages of the model's reference, with a list of its elements. F1 stores name and chainages with
/// the feature of the references list's current row, and closes with OK once they are in the job; a failed store is
/// shown, and the screen stays.
class QpxReferenceControllerC : public GUI::TabbedControllerC {
public:
    enum PageE { PG_General = 1, PG_Elements = 2 };
    enum LineE { LN_Name = 1, LN_StartChainage = 2, LN_Length = 3, LN_EndChainage = 4 };

    explicit QpxReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel);

    void OnF1Pressed() override;
    /// Re-reads the element list, keeping its row.
    void RefreshElements();

private:
    UTL::RefPtrC<QpxModelC> m_poModel;
    UTL::RefPtrC<QpxSegmentListIteratorC> m_poSegments;
    QpxSegmentListCtrlC* m_poSegmentList = nullptr;
};

} // namespace QPX
