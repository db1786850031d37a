#pragma once

#include "GUI_Controller.hpp"
#include "Model/CNV_AlignmentElm.hpp"

namespace KVI {

/// Shows a stringline's start and length, and renames it. The new name must differ from all those of the design.
class StringPropertiesController : public GUI::ControllerC {
public:
    StringPropertiesController(CNV::AlignmentPtrC spLine, const CNV::AlignmentCollectionT& aspAlignments);

    void OnF1Pressed() override;

private:
    bool IsNameTaken(const StringC& strName) const;
    bool CheckName(const StringC& strName) const;

    CNV::AlignmentPtrC m_spLine;
    const CNV::AlignmentCollectionT& m_aspAlignments;
    GUI::ComboLineCtrlC* m_pclName;
};

} // namespace KVI
