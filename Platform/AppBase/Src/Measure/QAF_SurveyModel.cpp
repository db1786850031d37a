/*
 * Holds what a survey screen works with, and tells observers when it changes. Codes, attributes,
 * extra keys and options sit in one block behind a shared pointer, so that linked models read and
 * write the same values. Most setters write to that block and then notify its subject, which each
 * model observes from its constructor on. The position has a subject of its own and is not part of
 * the block.
 */
#include "Measure/QAF_SurveyModel.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_SurveyTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

void SurveyModelPositionI::SetPosition(const SDI::PositionC& oPosition)
{
    m_oPosition = oPosition;
    m_oPositionSubject.Notify(EV_Position);
}

struct SurveyModelC::SharedC {
    ODM::DbCodeC oCode;
    std::array<StringC, ATTRIBUTE_COUNT> astrAttributes;
    ODM::DbCodeC oFreeCode{.eType = ODM::DbCodeC::CT_Free};
    ODM::PointRefC oLastStoredPoint;
    ODM::DbDatabaseC oTargetPointJob;
    std::array<ExtraKeyC, EXTRA_KEY_COUNT> aoExtraKeys;
    unsigned uOptions = ALL_OPTIONS;
    OBS::SubjectC oSubject;
};

SurveyModelC::SurveyModelC() : m_spShared(std::make_shared<SharedC>())
{
    m_oSharedObserver.Attach(m_spShared->oSubject);
}

SurveyModelC::~SurveyModelC() = default;

// The pointer is replaced first, since the observer has to move to the subject of the new block.
// This model's former shared values are given up, not merged. The point id lies outside the block
// and is copied just once, so the two ids can differ later.
void SurveyModelC::ShareWith(SurveyModelC& oOther)
{
    m_spShared = oOther.m_spShared;
    m_oSharedObserver.MoveTo(m_spShared->oSubject);
    SetPointId(oOther.GetPointId());
    m_oSurveySubject.Notify(EV_CodeChanged);
}

const ODM::DbCodeC& SurveyModelC::GetCode() const
{
    return m_spShared->oCode;
}

void SurveyModelC::SetCode(const ODM::DbCodeC& oCode)
{
    m_spShared->oCode = oCode;
    m_spShared->oSubject.Notify(EV_CodeChanged);
}

void SurveyModelC::SetCode(const StringC& strName)
{
    ODM::DbCodeC oCode{.strName = strName};
    // A listed name brings the stored code with it; an unlisted name, or no job, gives a code with
    // nothing but the name. An empty name skips the search and so clears the code.
    if (!strName.IsEmpty() && GetMeasJob())
        ReadFromJob([&] {
            if (const ODM::CodeRefC oListed = ODM::FindCode(GetMeasJob(), oCode.eType, strName))
                oCode = oListed.Get();
        });
    SetCode(oCode);
}

const StringC& SurveyModelC::GetAttribute(int nIndex) const
{
    return m_spShared->astrAttributes.at(nIndex);
}

void SurveyModelC::SetAttribute(int nIndex, const StringC& strValue)
{
    m_spShared->astrAttributes.at(nIndex) = strValue;
    m_spShared->oSubject.Notify(EV_CodeChanged);
}

// Empty attributes are left out, but the others keep their numbers: values at indexes 0 and 2 are
// labelled with 1 and 3. Without a code name the attributes are dropped too, while a mark is still
// added as a free code.
ODM::CodeSetT SurveyModelC::GetCodeSet() const
{
    ODM::CodeSetT aoCodes;
    if (!GetCode().strName.IsEmpty()) {
        ODM::DbCodeInstanceC& oInstance = aoCodes.emplace_back(ODM::DbCodeInstanceC{.oCode = GetCode()});
        for (int nIndex = 0; nIndex < ATTRIBUTE_COUNT; ++nIndex)
            if (!GetAttribute(nIndex).IsEmpty())
                oInstance.aoAttributes.push_back(
                    {UTL::Format(SurveyTexts::P_ATTRIBUTE, nIndex + 1), GetAttribute(nIndex)});
    }
    if (HasMark())
        aoCodes.push_back({.oCode = {.strName = m_strMark, .eType = ODM::DbCodeC::CT_Free}});
    return aoCodes;
}

const ODM::DbCodeC& SurveyModelC::GetFreeCode() const
{
    return m_spShared->oFreeCode;
}

void SurveyModelC::SetFreeCode(const ODM::DbCodeC& oCode)
{
    m_spShared->oFreeCode = oCode;
    // The stored type stays free, whatever type the caller's code has.
    m_spShared->oFreeCode.eType = ODM::DbCodeC::CT_Free;
    m_spShared->oSubject.Notify(EV_CodeChanged);
}

const ODM::PointRefC& SurveyModelC::GetLastStoredPoint() const
{
    return m_spShared->oLastStoredPoint;
}

void SurveyModelC::SetLastStoredPoint(const ODM::PointRefC& oPoint)
{
    m_spShared->oLastStoredPoint = oPoint;
    m_spShared->oSubject.Notify(EV_PointStored);
}

const ODM::DbDatabaseC& SurveyModelC::GetTargetPointJob() const
{
    return m_spShared->oTargetPointJob;
}

void SurveyModelC::SetTargetPointJob(const ODM::DbDatabaseC& oJob)
{
    m_spShared->oTargetPointJob = oJob;
}

const SurveyModelC::ExtraKeyC& SurveyModelC::GetExtraKey(int nIndex) const
{
    // An index outside the array makes at() throw std::out_of_range.
    return m_spShared->aoExtraKeys.at(nIndex);
}

void SurveyModelC::SetExtraKey(int nIndex, const StringC& strLabel, int nExitCode)
{
    m_spShared->aoExtraKeys.at(nIndex) = {strLabel, nExitCode};
    m_spShared->oSubject.Notify(EV_KeysChanged);
}

unsigned SurveyModelC::GetOptions() const
{
    return m_spShared->uOptions;
}

void SurveyModelC::SetOptions(unsigned uOptions)
{
    m_spShared->uOptions = uOptions;
    m_spShared->oSubject.Notify(EV_KeysChanged);
}

} // namespace QAF
