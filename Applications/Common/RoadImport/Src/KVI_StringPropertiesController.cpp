/*
 * Shows the name, start chainage and length of a line and lets the surveyor rename it. On OK a
 * changed name is trimmed and checked. A good one goes into the line and the dialog closes, while
 * a bad one is replaced by the old name and the dialog stays open.
 */
#include "KVI_StringPropertiesController.hpp"

#include "GUI_Message.hpp"
#include "KVI_Texts.hpp"
#include "ODM_Feature.hpp"
#include "UTL_Format.hpp"

namespace KVI {

StringPropertiesController::StringPropertiesController(CNV::AlignmentPtrC spLine,
                                                       const CNV::AlignmentCollectionT& aspAlignments)
    : m_spLine(std::move(spLine)), m_aspAlignments(aspAlignments)
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Main, T_PROPERTIES);
    m_pclName = &oDialog.AddLine(IC_String, P_LINE_NAME)
                     .MaxChars(ODM::DbFeatureC::MAX_FEATURE_ID_SIZE)
                     .Value(m_spLine->GetName());
    oDialog.AddOutput(IC_Chainage, P_START_CHAINAGE).SetValue(m_spLine->FindStation(0).dChainage);
    oDialog.AddOutput(IC_Distance, P_LENGTH).SetValue(m_spLine->GetLength());
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void StringPropertiesController::OnF1Pressed()
{
    // An untouched name is not checked, so a line that came with a name against the rules can
    // still be closed with OK.
    if (m_pclName->GetString() != m_spLine->GetName()) {
        const StringC strName = m_pclName->GetString().Trimmed();
        if (!CheckName(strName)) {
            m_pclName->SetString(m_spLine->GetName());
            return;
        }
        m_spLine->SetName(strName);
    }
    Close(EC_KEY_CONT);
}

/// By another line: the job tells names apart without their case, so "EDGE" takes "Edge" too.
bool StringPropertiesController::IsNameTaken(const StringC& strName) const
{
    // The line itself is left out, so changing only the case of its own name, from "Edge" to
    // "EDGE", is allowed.
    return std::ranges::any_of(m_aspAlignments, [&](const CNV::AlignmentPtrC& spOther) {
        return spOther != m_spLine && spOther->GetName().EqualsNoCase(strName);
    });
}

/// Layers list their lines by name, with commas between them.
bool StringPropertiesController::CheckName(const StringC& strName) const
{
    // The chain stops at the first broken rule, so there is one message at most. The name must be
    // trimmed already, or a single blank would pass.
    if (strName.IsEmpty())
        GUI::ShowNameEmpty(P_LINE_NAME);
    else if (strName.Contains("  "))
        GUI::ShowWarning(UTL::Format(M_TWO_BLANKS, strName), MSG_BadName);
    else if (strName.Contains(","))
        GUI::ShowWarning(UTL::Format(M_COMMA, strName), MSG_BadName);
    else if (IsNameTaken(strName))
        GUI::ShowWarning(UTL::Format(M_NAME_TAKEN, strName), MSG_NameTaken);
    else
        return true;
    return false;
}

} // namespace KVI
