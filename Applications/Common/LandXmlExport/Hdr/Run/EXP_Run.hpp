#pragma once

#include "CPI_File.hpp"
#include "CVT_Converter.hpp"
#include "KSN_Layer.hpp"
#include "Run/EXP_Export.hpp"
#include "Run/EXP_ImageCollector.hpp"
#include "Run/EXP_XmlOutput.hpp"

#include <set>
#include <tuple>
#include <unordered_set>

namespace EXP {

/// Thrown to end an export from any depth, so that no step can overlook the failure of another.
struct FailureC {
    ResultT eResult;
    StringC strReason{};
};

/// Throws if a write has failed.
void CheckFile(const CPI::FileWriterC& oFile);
/// Throws unless the device of that path has room for so many bytes, and `MIN_FREE_BYTES` besides.
void CheckFreeSpace(const StringC& strPath, std::uint64_t ulNeeded = 0);

/// What the converters and writers of one file share: the job, the settings, the output and the progress.
/// Reading the job throws `ODM::DbErrorC`.
class RunC {
public:
    RunC(const RequestC& oRequest, ODM::DbDatabaseC oJob, CPI::FileWriterC& oFile, ImageCollectorC& oImages,
         ProgressC& oProgress, ReportC& oReport);

    const ODM::DbDatabaseC& GetJob() const { return m_oJob; }
    const ODM::DbJobC& GetJobInfo() const { return m_oRequest.oJob; }
    const SettingsC& GetSettings() const { return m_oRequest.oSettings; }
    /// Of the exported job's coordinate system, which need not be the active one.
    const CVT::ConverterC& GetConverter() const { return m_oConverter; }
    /// Nothing where that system cannot convert the position.
    std::optional<SDI::PositionC> TryConvert(const SDI::PositionC& oPosition, CVT::TargetE eTarget) const;
    XmlOutputC& GetOutput() { return m_oOutput; }
    ReportC& GetReport() { return m_oReport; }

    /// Whether it is a road, rail or tunnel job.
    bool IsDesignJob() const;
    /// Empty unless it is such a job.
    const KSN::LayerCollectionC& GetLayers() const { return m_aspLayers; }

    /// Each selection starts a new pass of `GetPoint` over the job's rows.
    ODM::SelectionC<ODM::PointRefC> SelectPoints() const;
    /// The name that is unique in the file: all but the first-ranking record of a point id get "@" and their own id.
    StringC GetPointName(ODM::UniqueIdT nId, const StringC& strPointId) const;
    /// The name of a design job's line that is unique in the file: the first of each name keeps it, the others get "@"
    /// and their own id, as points do, so that each layer still lists its own lines.
    StringC GetLineName(const KSN::StringlineC& oLine) const;
    /// See `ImageCollectorC::Collect`. None if images are not exported.
    std::vector<StringC> CollectImages(const ODM::DbRefC& oOwner);
    /// What the export writes of the record: its name, class, time, position and codes, as `Get` reads them; the
    /// position's quality and the record's other fields may be left unread. Codes, generic records and images are asked
    /// of the job only for the records that own any, which one pass over each of their tables finds.
    ODM::DbPointC GetPoint(const ODM::PointRefC& oRef) const;
    ODM::DbGenericResultC GetGenericResult(const ODM::DbRefC& oOwner) const;

    /// How many records the run expects to write.
    void SetTotal(std::size_t nTotal) { m_nTotal = nTotal; }
    /// Counts a record or a vertex towards the next look at the free space.
    void AddWeight(std::size_t nWeight) { m_nWeight += nWeight; }
    /// Counts a record that has been written.
    void AddRecord();
    /// Call it before each record. Throws `FailureC` on a cancel, a failed write or lack of space.
    void CheckContinue();

private:
    const RequestC& m_oRequest;
    ODM::DbDatabaseC m_oJob;
    ODM::DbTransactionC m_oTransaction{ODM::DbTransactionC::TM_Read};
    CVT::ConverterC m_oConverter;
    /// The kinds of position (system, datum, height kind, dimension) and the targets that the system cannot convert
    /// between at all, wherever the position lies.
    mutable std::set<std::tuple<int, int, int, int, int>> m_oImpossible;
    QAF::DMPointFilterSettingC m_oPointFilter;
    /// The names that more than one record of the job carries, as names compare; read at the first need.
    mutable std::optional<std::set<StringC>> m_oSharedNames;
    struct OwnersC {
        std::unordered_set<ODM::UniqueIdT> oCodes, oGenericResults, oImages;
    };
    /// Read at the first need; the run's transaction keeps them true.
    const OwnersC& GetOwners() const;
    mutable std::optional<OwnersC> m_oOwners;
    mutable std::optional<ODM::PointRowReaderC> m_oPointRows;
    /// The points that pass the filter, selected at the first need; the run's transaction keeps them true.
    mutable std::optional<ODM::SelectionC<ODM::PointRefC>> m_oPoints;
    KSN::LayerCollectionC m_aspLayers;
    std::map<KSN::UniqueIdT, StringC> m_oRenamedLines; ///< those that do not keep their own name
    CPI::FileWriterC& m_oFile;
    XmlOutputC m_oOutput;
    ImageCollectorC& m_oImages;
    ProgressC& m_oProgress;
    ReportC& m_oReport;
    std::size_t m_nTotal = 0;
    std::size_t m_nWritten = 0;
    std::size_t m_nWeight = 0;
    std::size_t m_nChecks = 0;
    int m_nPercent = 0;
};

} // namespace EXP
