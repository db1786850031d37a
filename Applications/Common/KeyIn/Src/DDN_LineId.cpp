/*
 * Keeps the id of a line that is being keyed in and refuses an id that the job already holds. In a
 * continued feature the constructor shows the last id and creates no generator; otherwise it
 * creates one and refreshes it. The other methods read a missing generator as the sign that the id
 * is fixed. For a new line, Check belongs before the store and MarkStored after it, which moves
 * the field on to the next id.
 */
#include "DDN_LineId.hpp"

#include "DDN_Texts.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"

namespace DDN {

LineIdC::LineIdC(DMDataNewModelC& oModel) : m_oModel(oModel)
{
    if (oModel.m_bContinueFeature) {
        oModel.GetLineIdModel().SetPointId(oModel.m_strLastId, false);
        return;
    }
    m_poIds =
        std::make_unique<QAF::IdGeneratorC>(QAF::IdGeneratorC::IK_Lines, &oModel.GetLineIdModel(), oModel.GetDataJob());
    m_poIds->Refresh();
}

GUI::ComboLineCtrlC& AddIdLine(GUI::DialogC& oPage, const UTL::TextC& oLabel, QAF::PointIdModelC& oIds, int nMaxChars)
{
    return oPage.AddLine(GUI::IC_String, oLabel)
        .MaxChars(nMaxChars)
        .MayBeEmpty()
        .Bind([&oIds] { return GUI::ItemValueC(oIds.GetPointId()); },
              [&oIds](const GUI::ItemValueC& oValue) {
                  // Trimming comes before the comparison, so with A1 in the model an entry of A1
                  // followed by a space counts as unchanged and does not reach EnterPointId.
                  const StringC strId = oValue.GetOr(StringC()).Trimmed();
                  if (strId != oIds.GetPointId())
                      oIds.EnterPointId(strId);
              });
}

GUI::ComboLineCtrlC& LineIdC::AddLine(GUI::DialogC& oPage)
{
    QAF::PointIdModelC& oIds = m_oModel.GetLineIdModel();
    // The control's address is kept because the toggle key and MarkStored change the id behind the
    // field and must then write it there themselves.
    m_poLine = &AddIdLine(oPage, P_LINE_ID, oIds, ODM::DbFeatureC::MAX_FEATURE_ID_SIZE).ReadOnly(!m_poIds);
    return *m_poLine;
}

void LineIdC::SetToggleKey(GUI::FunctionKeysC& oKeys)
{
    if (!m_poIds)
        return;
    oKeys.SetKey(GUI::FK_ShiftF5, m_poIds->GetToggleKeyText(), [this, &oKeys] {
        m_poIds->ToggleIndividual();
        oKeys.SetKeyLabel(GUI::FK_ShiftF5, m_poIds->GetToggleKeyText());
        if (m_poLine)
            m_poLine->SetString(m_oModel.GetLineIdModel().GetPointId());
    });
}

StringC LineIdC::GetId() const
{
    // Empty in a continued feature, although the model still holds the id on display.
    return m_poIds ? m_oModel.GetLineIdModel().GetPointId().Trimmed() : StringC();
}

bool LineIdC::Check() const
{
    if (!m_poIds)
        return true;
    const StringC strId = GetId();
    if (strId.IsEmpty()) {
        GUI::ShowNameEmpty(P_LINE_ID);
        return false;
    }
    ODM::FeatureRefC oNamesake;
    QAF::ReadFromJob([&] { oNamesake = ODM::FindFeature(m_oModel.GetDataJob(), strId); });
    if (!oNamesake)
        return true;
    GUI::ShowNameExists(strId);
    return false;
}

void LineIdC::MarkStored()
{
    if (!m_poIds)
        return;
    m_poIds->GenerateNextPointIdAfterStore();
    if (m_poLine)
        m_poLine->SetString(m_oModel.GetLineIdModel().GetPointId());
}

bool CheckNewPointId(const StringC& strId, const StringC& strWhat, const ODM::DbDatabaseC& oJob)
{
    if (strId.IsEmpty()) {
        GUI::ShowNameEmpty(strWhat);
        return false;
    }
    ODM::PointRefC oNamesake;
    QAF::ReadFromJob([&] { oNamesake = ODM::FindPoint(oJob, strId); });
    if (!oNamesake)
        return true;
    GUI::ShowNameExists(strId);
    return false;
}

} // namespace DDN
