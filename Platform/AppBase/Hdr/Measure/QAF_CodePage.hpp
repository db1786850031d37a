#pragma once

#include "GUI_Dialog.hpp"
#include "GUI_ListIterator.hpp"
#include "Measure/QAF_SurveyModel.hpp"

namespace QAF {

/// "None", then the codes of one type in the measurement job, by name.
class CodesIteratorC : public GUI::ListIteratorC {
public:
    explicit CodesIteratorC(ODM::DbCodeC::TypeT eType);

    /// Without a name on the first row.
    const ODM::DbCodeC& GetCode() const { return m_aoCodes[GetIndex()]; }
    /// Moves to the code of that name. One that the job lacks is added to the rows, not to the job.
    void Select(const ODM::DbCodeC& oCode);

    int GetItemCount() const override { return static_cast<int>(m_aoCodes.size()); }
    StringC GetElementStr() const override;
    bool Refresh() override;

private:
    ODM::DbCodeC::TypeT m_eType;
    std::vector<ODM::DbCodeC> m_aoCodes;
};

/// The page on which the surveyor chooses the code of the next point. Its lines write to the model at once, and the
/// result object stores the code with the point; the rest of this class is for checking or changing it afterwards.
class CodeControllerConfigC {
public:
    std::unique_ptr<GUI::DialogC> CreateCodePage(SurveyModelC* poModel);

    /// Since the page was made, or since the last good `CheckAndStore`.
    bool IsCodeChanged() const;
    /// Refuses, with a message, attributes that have no code to go with.
    bool CheckAndStore();
    /// If the job has that id under another code, the surveyor is asked whether that is meant.
    bool CheckMissmatch(const StringC& strPointId) const;
    /// Both, for the model's point id, as a store asks them.
    bool CheckBeforeStore();
    /// Gives a stored point the model's codes in place of its own. A failure is shown.
    bool Store(const ODM::PointRefC& oPoint) const;

private:
    UTL::RefPtrC<SurveyModelC> m_poModel;
    std::vector<StringC> m_astrAccepted;
};

/// For `OnKey` of a measuring dialog: whether an input is the trigger, which measures when idle and else stores. That
/// is the Enter key, unless the focus is on a line that it opens.
bool IsTriggerKey(const GUI::InputC& oInput, const GUI::DialogC& oDialog);

} // namespace QAF
