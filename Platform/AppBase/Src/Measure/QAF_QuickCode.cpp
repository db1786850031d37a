#include "Measure/QAF_QuickCode.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_SurveyModel.hpp"

#include <algorithm>

namespace QAF {
namespace {

QuickCodeC::KindT KindOf(ODM::DbCodeC::TypeT eType)
{
    switch (eType) {
    case ODM::DbCodeC::CT_Free: return QuickCodeC::QK_FreeCode;
    case ODM::DbCodeC::CT_LineOrArea: return QuickCodeC::QK_LineCode;
    default: return QuickCodeC::QK_PointCode;
    }
}

} // namespace

QuickCodeProcessorC::QuickCodeProcessorC(SurveyModelC& oModel) : m_oModel(oModel) {}

void QuickCodeProcessorC::Activate()
{
    Reset();
    m_aoCodes.clear();
    m_bActive = false;
    const ODM::DbDatabaseC oJob = GetMeasJob();
    if (!oJob)
        return;
    m_bActive = ReadFromJob([&] {
        for (const ODM::DbCodeC::TypeT eType :
             {ODM::DbCodeC::CT_Point, ODM::DbCodeC::CT_LineOrArea, ODM::DbCodeC::CT_Free})
            for (const ODM::CodeRefC& oRef : ODM::SelectCodes(oJob, eType)) {
                ODM::DbCodeC oCode = oRef.Get();
                const bool bNamed = std::ranges::any_of(
                    m_aoCodes, [&](const ODM::DbCodeC& oHeld) { return oHeld.strName.EqualsNoCase(oCode.strName); });
                if (!oCode.strName.IsEmpty() && !bNamed)
                    m_aoCodes.push_back(std::move(oCode));
            }
    });
}

bool QuickCodeProcessorC::IsReady() const
{
    return m_bActive && !m_aoCodes.empty();
}

std::vector<const ODM::DbCodeC*> QuickCodeProcessorC::Match(const StringC& strTyped) const
{
    std::vector<const ODM::DbCodeC*> apoMatches;
    for (const ODM::DbCodeC& oCode : m_aoCodes)
        if (oCode.strName.StartsWithNoCase(strTyped))
            apoMatches.push_back(&oCode);
    return apoMatches;
}

bool QuickCodeProcessorC::OnKey(const StringC& strCharacter, bool& bGoOn)
{
    if (!IsReady() || strCharacter.GetLength() != 1)
        return false;
    if (strCharacter == " ") {
        // A space ends a quick code that is a whole name and the start of others.
        const auto itWhole = std::ranges::find_if(
            m_aoCodes, [&](const ODM::DbCodeC& oCode) { return oCode.strName.EqualsNoCase(m_strTyped); });
        if (m_strTyped.IsEmpty() || itWhole == m_aoCodes.end())
            return false;
        bGoOn = false;
        Complete(*itWhole);
        return true;
    }
    StringC strTyped = m_strTyped + strCharacter;
    std::vector<const ODM::DbCodeC*> apoMatches = Match(strTyped);
    if (apoMatches.empty() && !m_strTyped.IsEmpty()) {
        // A character that no code goes on with may begin another quick code.
        strTyped = strCharacter;
        apoMatches = Match(strTyped);
    }
    if (apoMatches.empty()) {
        m_strTyped.Clear();
        return false;
    }
    bGoOn = false;
    if (apoMatches.size() == 1) {
        Complete(*apoMatches.front());
        return true;
    }
    m_strTyped = strTyped;
    return false;
}

void QuickCodeProcessorC::Complete(const ODM::DbCodeC& oCode)
{
    const QuickCodeC oQuick{.oCode = oCode, .eKind = KindOf(oCode.eType)};
    m_strTyped.Clear();
    if (oQuick.eKind != QuickCodeC::QK_FreeCode)
        m_oModel.SetCode(oCode);
    m_oModel.SetQuickCode(oQuick);
}

void QuickCodeProcessorC::Reset()
{
    m_strTyped.Clear();
    m_oModel.SetQuickCode(std::nullopt);
}

} // namespace QAF
