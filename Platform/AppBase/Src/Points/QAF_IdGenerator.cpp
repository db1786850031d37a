/*
 * Proposes ids for new points and lines and puts them into a point id model. Each kind has a
 * stored sequence holding the next id to try; GetNextPointId starts there and passes over ids
 * already in the job, without advancing the sequence. Storing is bracketed by two calls: the one
 * before fills an empty id, the one after moves the sequence on and proposes the next id. An
 * individual id leaves the sequence untouched, and the generator goes back to running ids after
 * it.
 */
#include "Points/QAF_IdGenerator.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "QAF_Texts.hpp"
#include "SDI_SystemState.hpp"
#include "Settings/QAF_PlatformSets.hpp"

namespace QAF {

namespace {

CPI::ConfigSetArchiveC GetSequence(IdGeneratorC::KindT eKind)
{
    // The kind's enum value is the offset of its setting, so reordering the kinds would swap their
    // stored sequences.
    return {APP_BASE_SETTINGS, SET_FirstIdSequence + static_cast<int>(eKind)};
}

bool IsDigit(char cCharacter)
{
    return cCharacter >= '0' && cCharacter <= '9';
}

} // namespace

// Counts up the last run of digits, wherever it stands: "TPS0099" becomes "TPS0100", "12A" becomes
// "13A" and "ABC" becomes "ABC1". Returns an empty string if the result is longer than a point id
// may be.
StringC IncrementId(const StringC& strId)
{
    std::string strNext = strId.Utf8();
    // With no digit, find_last_of returns npos, and adding 1 wraps it to 0. The number is then
    // appended at the end.
    std::size_t nEnd = strNext.find_last_of("0123456789") + 1;
    if (nEnd == 0)
        nEnd = strNext.size();

    // Carries over trailing nines. For "P9" the 9 turns to 0 and the carry stops at "P", which is
    // no digit, so a 1 is inserted to give "P10".
    while (nEnd > 0 && strNext[nEnd - 1] == '9')
        strNext[--nEnd] = '0';
    if (nEnd > 0 && IsDigit(strNext[nEnd - 1]))
        ++strNext[nEnd - 1];
    else
        strNext.insert(nEnd, 1, '1');

    return StringC(strNext).GetLength() <= ODM::DbPointC::MAX_ID_SIZE ? strNext : StringC();
}

IdGeneratorC::IdGeneratorC(KindT eKind, PointIdModelC* poModel, ODM::DbDatabaseC oJob)
    : m_eKind(eKind), m_poModel(poModel), m_oJob(std::move(oJob))
{
}

void IdGeneratorC::SetMode(ModeT eMode)
{
    m_eMode = eMode;
    if (eMode == GM_Stakeout)
        Refresh();
}

StringC IdGeneratorC::GetNextPointId() const
{
    CPI::ConfigSetArchiveC oSequence = GetSequence(m_eKind);
    StringC strId = oSequence.Load() ? oSequence.ReadString() : StringC();
    // Nothing stored yet, or an id that could not be counted up within the length limit, starts
    // the sequence from the kind's first id.
    if (strId.IsEmpty())
        strId = GetFirstId();

    const ODM::DbDatabaseC oJob = m_oJob ? m_oJob : GetMeasJob();
    const auto fnSkipTaken = [&] {
        // If the sequence holds "TPS0005" and the job has 5 and 6, this ends at "TPS0007".
        while (IsTaken(oJob, strId)) {
            strId = IncrementId(strId);
            if (strId.IsEmpty())
                strId = GetFirstId();
        }
    };
    if (oJob)
        ReadFromJob(fnSkipTaken, MSG_Silent);
    return strId;
}

bool IdGeneratorC::Refresh()
{
    if (!m_poModel)
        return false;
    // An id chosen by the user, or any id in manual mode, is kept unless it is empty.
    const bool bChosen = m_eMode == GM_Manual || m_poModel->IsEntered();
    if (!bChosen || m_poModel->GetPointId().IsEmpty())
        Propose();
    return true;
}

void IdGeneratorC::Reset()
{
    if (IsIndividual())
        ToggleIndividual();
    else if (m_poModel)
        Propose();
}

bool IdGeneratorC::GenerateNextPointIdBeforeStore()
{
    if (m_poModel && m_poModel->GetPointId().IsEmpty())
        Propose();
    return m_poModel != nullptr;
}

bool IdGeneratorC::GenerateNextPointIdAfterStore()
{
    if (!m_poModel)
        return false;
    // Must come before Reset, which may switch individual off and proposes from the sequence.
    if (!IsIndividual())
        MarkAsUsed(m_poModel->GetPointId());
    Reset();
    return true;
}

void IdGeneratorC::MarkAsUsed(const StringC& strId)
{
    if (strId.IsEmpty())
        return;

    // If this cannot be stored, passing over the ids in the job still keeps the next one unique.
    CPI::ConfigSetArchiveC oSequence = GetSequence(m_eKind);
    oSequence.BeginStore();
    oSequence.WriteString(IncrementId(strId));
    oSequence.Store();
}

void IdGeneratorC::ToggleIndividual()
{
    if (!m_poModel)
        return;
    m_poModel->SetIndividual(!IsIndividual());
    // Going individual keeps the present id as a starting point; only the way back replaces it
    // with a running one.
    if (!IsIndividual())
        Propose();
    m_oSubject.Notify(CF_Individual);
}

UTL::TextC IdGeneratorC::GetToggleKeyText() const
{
    return IsIndividual() ? K_RUNNING_ID_TOK : K_INDIVIDUAL_ID_TOK;
}

bool IdGeneratorC::IsTaken(const ODM::DbDatabaseC& oJob, const StringC& strId) const
{
    // Lines are looked up among features and the other kinds among points, so a line and a point
    // may share an id.
    return m_eKind == IK_Lines ? !ODM::FindFeature(oJob, strId).IsNull() : !ODM::FindPoint(oJob, strId).IsNull();
}

StringC IdGeneratorC::GetFirstId() const
{
    switch (m_eKind) {
    case IK_GnssPoints: return "GPS0001";
    case IK_AuxiliaryPoints: return "Aux0001";
    case IK_Lines: return "Line0001";
    default: return "TPS0001";
    }
}

// Callers must have checked that there is a model.
void IdGeneratorC::Propose()
{
    m_poModel->SetPointId(GetNextPointId());
    m_oSubject.Notify(CF_Id);
}

} // namespace QAF
