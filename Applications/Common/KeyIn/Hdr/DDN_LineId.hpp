#pragma once

#include "DDN_Model.hpp"
#include "GUI_Dialog.hpp"
#include "Points/QAF_IdGenerator.hpp"

namespace DDN {

/// The id of a new line: its line on a page, the running ids and their key, and the checks before a store.
class LineIdC {
public:
    explicit LineIdC(DMDataNewModelC& oModel);

    /// Read-only while segments go to an existing line, whose id it shows.
    GUI::ComboLineCtrlC& AddLine(GUI::DialogC& oPage);
    /// SHIFT F5, while a new line is made: running or individual ids.
    void SetToggleKey(GUI::FunctionKeysC& oKeys);
    /// The id to store under; empty while segments go to an existing line.
    StringC GetId() const;
    /// False, after a message, if the id is empty or a line of the job has it.
    bool Check() const;
    void MarkStored();

private:
    DMDataNewModelC& m_oModel;
    std::unique_ptr<QAF::IdGeneratorC> m_poIds;
    GUI::ComboLineCtrlC* m_poLine = nullptr;
};

/// A line of a page for a typed id of at most so many characters, bound to an id model: a changed id is entered,
/// trimmed.
GUI::ComboLineCtrlC& AddIdLine(GUI::DialogC& oPage, const UTL::TextC& oLabel, QAF::PointIdModelC& oIds, int nMaxChars);

/// Whether an id may be given to a new point; false after a message.
bool CheckNewPointId(const StringC& strId, const StringC& strWhat, const ODM::DbDatabaseC& oJob);

} // namespace DDN
