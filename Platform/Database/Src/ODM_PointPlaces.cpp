#include "ODM_PointPlaces.hpp"

#include "ODM_Error.hpp"
#include "ODM_JobFile.hpp"

#include <algorithm>
#include <list>
#include <set>

namespace ODM {

namespace {

/// Ids to a block: a block is counted in a tenth of a millisecond.
constexpr int BLOCK_BITS = 10;

std::list<std::unique_ptr<PointPlacesC>>& GetAll()
{
    static auto* const s_poAll = new std::list<std::unique_ptr<PointPlacesC>>;
    return *s_poAll;
}

std::int64_t GetBlock(UniqueIdT nId)
{
    return static_cast<std::int64_t>(nId) >> BLOCK_BITS;
}

UniqueIdT GetBlockStart(std::int64_t nBlock)
{
    return static_cast<UniqueIdT>(nBlock << BLOCK_BITS);
}

} // namespace

PointPlacesC& PointPlacesC::Of(JobFileC& oFile)
{
    std::list<std::unique_ptr<PointPlacesC>>& aoAll = GetAll();
    std::erase_if(aoAll, [](const auto& poPlaces) { return poPlaces->m_wpFile.expired(); });
    const std::shared_ptr<JobFileC> spFile = oFile.shared_from_this();
    const auto itFound =
        std::ranges::find_if(aoAll, [&](const auto& poPlaces) { return poPlaces->m_wpFile.lock() == spFile; });
    if (itFound != aoAll.end())
        return **itFound;
    return *aoAll.emplace_back(new PointPlacesC(spFile));
}

void PointPlacesC::Start(JobFileC& oFile) noexcept
{
    try {
        PointPlacesC& oPlaces = Of(oFile);
        std::vector<UniqueIdT> anTouched;
        oFile.TakeTouchedPoints(anTouched);
        oPlaces.m_oBlocks.clear();
        oPlaces.m_bRegisterRead = false;
        // A job as an import leaves it is counted here at once, since the records of this session are written after.
        if (oFile.HasPointCounts())
            oPlaces.ReadRegister(oFile, -1);
        oPlaces.m_bRegisterRead = !oPlaces.m_oBlocks.empty();
        oPlaces.m_oShared.clear();
        oPlaces.m_oNameOf.clear();
        oPlaces.m_anSeconds.clear();
        // Where every name has one record, none ranks behind another; else they are looked for when first needed.
        oPlaces.m_bSecondsKnown = oFile.HasPointCounts() &&
                                  oFile.Query("SELECT names = records FROM point_counts").First<bool>().value_or(false);
    } catch (const DbErrorC&) {
        // A job that cannot be read says so when it is read.
    }
}

std::optional<std::size_t> PointPlacesC::FindPlace(JobFileC& oFile, UniqueIdT nId, bool bFirstOfNames)
{
    if (!oFile.HasPointCounts() || oFile.IsWriting() || !Renew(oFile))
        return std::nullopt;
    const auto nLast = oFile.Query("SELECT max(id) FROM point_records").First<UniqueIdT>().value_or(0);
    if (!m_bRegisterRead)
        ReadRegister(oFile, GetBlock(nLast));
    const std::int64_t nBlock = GetBlock(nId);
    // From the nearer end, as far as the blocks on that side are not counted yet.
    std::size_t nBefore = 0;
    std::size_t nToCount = 0;
    for (std::int64_t n = 0; n < nBlock; ++n)
        nToCount += !m_oBlocks.contains(n);
    std::size_t nAfterToCount = 0;
    for (std::int64_t n = nBlock + 1; n <= GetBlock(nLast); ++n)
        nAfterToCount += !m_oBlocks.contains(n);
    if (nToCount <= nAfterToCount) {
        for (std::int64_t n = 0; n < nBlock; ++n)
            nBefore += CountBlock(oFile, n);
        nBefore += CountBetween(oFile, GetBlockStart(nBlock), nId);
    } else {
        const auto nRecords = oFile.Query("SELECT records FROM point_counts").First<std::size_t>().value_or(0);
        std::size_t nAfter = CountBetween(oFile, nId + 1, GetBlockStart(nBlock + 1));
        for (std::int64_t n = nBlock + 1; n <= GetBlock(nLast); ++n)
            nAfter += CountBlock(oFile, n);
        if (nAfter + 1 > nRecords)
            return std::nullopt;
        nBefore = nRecords - nAfter - 1;
    }
    if (bFirstOfNames)
        nBefore -= static_cast<std::size_t>(std::ranges::lower_bound(m_anSeconds, nId) - m_anSeconds.begin());
    return nBefore;
}

/// Where the job has no record flagged as deleted, every block is counted in its register of records, which is far
/// narrower than the points themselves: a run of blocks at a time, and one block at a time only where the run holds
/// other records too, or lacks some ids. A block whose ids are all points holds as many as it spans.
void PointPlacesC::ReadRegister(JobFileC& oFile, std::int64_t nLastBlock)
{
    constexpr std::int64_t RUN = 32;
    m_bRegisterRead = true;
    const auto nLive = oFile.Query("SELECT records FROM point_counts").First<std::size_t>().value_or(0);
    const auto nFirst = oFile.Query("SELECT min(id) FROM records").First<std::int64_t>().value_or(0);
    const auto nLast = oFile.Query("SELECT max(id) FROM records").First<std::int64_t>().value_or(0);
    // Every id from the first to the last a point not flagged as deleted, as an import leaves a job: each block holds
    // the ids that it spans. Records written later are counted as they are touched.
    if (nLive > 0 && nLast - nFirst + 1 == static_cast<std::int64_t>(nLive)) {
        m_oBlocks.clear();
        for (std::int64_t nBlock = GetBlock(static_cast<UniqueIdT>(nFirst));
             nBlock <= GetBlock(static_cast<UniqueIdT>(nLast)); ++nBlock)
            m_oBlocks.emplace_hint(m_oBlocks.end(), nBlock,
                                   std::min<std::int64_t>(GetBlockStart(nBlock + 1), nLast + 1) -
                                       std::max<std::int64_t>(GetBlockStart(nBlock), nFirst));
        return;
    }
    if (nLastBlock < 0)
        return;
    const auto fnSpanned = [&](std::int64_t nFromBlock, std::int64_t nToBlock) {
        return std::max<std::int64_t>(0, std::min(GetBlockStart(nToBlock) - std::int64_t{0}, nLast + 1) -
                                             std::max<std::int64_t>(GetBlockStart(nFromBlock), nFirst));
    };
    const auto fnCount = [&](std::int64_t nFromBlock, std::int64_t nToBlock) {
        return oFile
            .Query("SELECT count(*) FROM records WHERE id >= ? AND id < ? AND kind = ?", GetBlockStart(nFromBlock),
                   GetBlockStart(nToBlock), RK_Point)
            .First<std::int64_t>()
            .value_or(0);
    };
    std::map<std::int64_t, std::size_t> oBlocks;
    std::size_t nAll = 0;
    for (std::int64_t nRun = 0; nRun <= nLastBlock; nRun += RUN) {
        const std::int64_t nRunEnd = std::min(nRun + RUN, nLastBlock + 1);
        const bool bWhole = fnCount(nRun, nRunEnd) == fnSpanned(nRun, nRunEnd);
        for (std::int64_t nBlock = nRun; nBlock < nRunEnd; ++nBlock) {
            const auto nCount =
                static_cast<std::size_t>(bWhole ? fnSpanned(nBlock, nBlock + 1) : fnCount(nBlock, nBlock + 1));
            oBlocks.emplace_hint(oBlocks.end(), nBlock, nCount);
            nAll += nCount;
        }
    }
    if (nAll == nLive)
        m_oBlocks = std::move(oBlocks);
}

/// Takes in what the writes since the last time have touched. False where the job cannot be told so.
bool PointPlacesC::Renew(JobFileC& oFile)
{
    std::vector<UniqueIdT> anTouched;
    if (!oFile.TakeTouchedPoints(anTouched)) {
        m_oBlocks.clear();
        m_bRegisterRead = false;
        m_bSecondsKnown = false;
    }
    std::set<std::string> oNames;
    for (const UniqueIdT nId : anTouched) {
        m_oBlocks.erase(GetBlock(nId));
        if (const auto itName = m_oNameOf.find(nId); itName != m_oNameOf.end())
            oNames.insert(itName->second);
        if (auto oKey = oFile.Query("SELECT name_key FROM point_records WHERE id = ?", nId).First<std::string>())
            oNames.insert(std::move(*oKey));
    }
    if (m_bSecondsKnown)
        for (const std::string& strKey : oNames)
            RenewName(oFile, strKey);
    auto oCounts = oFile.Query("SELECT names, records FROM point_counts");
    if (!oCounts.Step())
        return false;
    std::size_t nNames = 0;
    std::size_t nRecords = 0;
    oCounts.Read(nNames, nRecords);
    // The records that rank behind another of their name are as many as the job counts more records than names.
    if (!m_bSecondsKnown || m_anSeconds.size() != nRecords - nNames)
        ReadSeconds(oFile);
    return m_anSeconds.size() == nRecords - nNames;
}

void PointPlacesC::ReadSeconds(JobFileC& oFile)
{
    m_oShared.clear();
    m_oNameOf.clear();
    m_anSeconds.clear();
    m_bSecondsKnown = true;
    auto oCounts = oFile.Query("SELECT names = records FROM point_counts");
    if (oCounts.Step() && oCounts.Next<bool>())
        return;
    std::vector<std::string> astrShared;
    auto oNames = oFile.Query("SELECT name_key FROM point_records INDEXED BY point_records_by_name "
                              "GROUP BY name_key HAVING count(*) > 1");
    while (oNames.Step())
        astrShared.push_back(oNames.Next<std::string>());
    for (const std::string& strKey : astrShared)
        RenewName(oFile, strKey);
}

void PointPlacesC::RenewName(JobFileC& oFile, const std::string& strKey)
{
    if (const auto itOld = m_oShared.find(strKey); itOld != m_oShared.end()) {
        for (const UniqueIdT nId : itOld->second)
            m_oNameOf.erase(nId);
        for (auto itId = itOld->second.begin() + 1; itId != itOld->second.end(); ++itId)
            m_anSeconds.erase(std::ranges::lower_bound(m_anSeconds, *itId));
        m_oShared.erase(itOld);
    }
    auto oRows =
        oFile.Query("SELECT id FROM point_records WHERE name_key = ? AND flags & 1 = 0 ORDER BY class, id DESC",
                    std::string_view(strKey));
    std::vector<UniqueIdT> anIds;
    while (oRows.Step())
        anIds.push_back(oRows.Next<UniqueIdT>());
    if (anIds.size() < 2)
        return;
    for (const UniqueIdT nId : anIds)
        m_oNameOf[nId] = strKey;
    for (auto itId = anIds.begin() + 1; itId != anIds.end(); ++itId)
        m_anSeconds.insert(std::ranges::lower_bound(m_anSeconds, *itId), *itId);
    m_oShared.emplace(strKey, std::move(anIds));
}

std::size_t PointPlacesC::CountBlock(JobFileC& oFile, std::int64_t nBlock)
{
    if (const auto itKnown = m_oBlocks.find(nBlock); itKnown != m_oBlocks.end())
        return itKnown->second;
    const std::size_t nCount = CountBetween(oFile, GetBlockStart(nBlock), GetBlockStart(nBlock + 1));
    m_oBlocks.emplace(nBlock, nCount);
    return nCount;
}

/// Of the records not flagged as deleted, those from `nFrom` on and before `nTo`.
std::size_t PointPlacesC::CountBetween(JobFileC& oFile, UniqueIdT nFrom, UniqueIdT nTo)
{
    return oFile.Query("SELECT count(*) FROM point_records WHERE id >= ? AND id < ? AND flags & 1 = 0", nFrom, nTo)
        .First<std::size_t>()
        .value_or(0);
}

} // namespace ODM
