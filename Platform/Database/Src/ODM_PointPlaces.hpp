#pragma once

#include "ODM_Point.hpp"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace ODM {

class JobFileC;

/// Where a record stands among the job's records that are not flagged as deleted, in the order stored, and among the
/// first-ranking records of their names: what a point list needs to find a record far down without reading the rows
/// before it. It keeps, for the open job, how many such records each block of ids holds, and which of them rank behind
/// another of their name; writes since are taken into account by the records they touched, so that a place costs a
/// few reads once the first has been found.
class PointPlacesC {
public:
    /// The places of that job, kept while it is open.
    static PointPlacesC& Of(JobFileC& oFile);

    /// Takes note of a job just opened for work, so that the writes from then on are all it has to read again: whether
    /// any name has several records, from the job's counts. Nothing that goes wrong here stops the opening.
    static void Start(JobFileC& oFile) noexcept;

    /// The number of records before `nId`, which must be one of them; of the first-ranking only with `bFirstOfNames`.
    /// Empty while a write is open, or where the job keeps no counts.
    std::optional<std::size_t> FindPlace(JobFileC& oFile, UniqueIdT nId, bool bFirstOfNames);

private:
    explicit PointPlacesC(const std::shared_ptr<JobFileC>& spFile) : m_wpFile(spFile) {}

    bool Renew(JobFileC& oFile);
    void ReadSeconds(JobFileC& oFile);
    void RenewName(JobFileC& oFile, const std::string& strKey);
    void ReadRegister(JobFileC& oFile, std::int64_t nLastBlock);
    std::size_t CountBlock(JobFileC& oFile, std::int64_t nBlock);
    std::size_t CountBetween(JobFileC& oFile, UniqueIdT nFrom, UniqueIdT nTo);

    std::weak_ptr<JobFileC> m_wpFile;
    bool m_bSecondsKnown = false;
    bool m_bRegisterRead = false;
    /// Of the names with more than one record not flagged as deleted: those records, the first-ranking first.
    std::map<std::string, std::vector<UniqueIdT>> m_oShared;
    std::unordered_map<UniqueIdT, std::string> m_oNameOf; ///< of each record in m_oShared
    std::vector<UniqueIdT> m_anSeconds;                   ///< those that do not rank first, ascending
    std::map<std::int64_t, std::size_t> m_oBlocks;        ///< records not flagged as deleted, by block of ids
};

} // namespace ODM
