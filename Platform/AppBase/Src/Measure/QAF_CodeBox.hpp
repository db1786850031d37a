#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "Measure/QAF_CodePage.hpp"

namespace QAF {

/// Chooses a code from the job's list. A name that is not listed makes a new code, which joins the list when a point
/// is stored with it.
class CodeBoxC : public GUI::ComboBoxDynCtrlC {
public:
    explicit CodeBoxC(ODM::DbCodeC::TypeT eType) : ComboBoxDynCtrlC(new CodesIteratorC(eType)) {}

    CodesIteratorC& GetCodes() const { return *GetIteratorAs<CodesIteratorC>(); }
    bool HandleInput(const GUI::InputC& oInput) override;

protected:
    void OpenList() override;
};

} // namespace QAF
