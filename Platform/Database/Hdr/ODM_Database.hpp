#pragma once

#include "CPI_Sensor.hpp"
#include "ODM_Selection.hpp"
#include "ODM_Transaction.hpp"

namespace CVT {
struct CoordinateSystemC;
}

namespace OBS {
class SubjectC;
}

namespace ODM {

/// A job's properties.
struct DbJobC {
    enum SubKindT {
        JSK_Survey = 0,
        JSK_Corvane_Road = 1,
        JSK_Corvane_Rail = 2,
        JSK_Corvane_Tunnel = 3,
        JSK_Terrain = 7,
    };

    /// What the screens let the surveyor type; the store cuts the texts that it writes and reads to so much.
    static constexpr int MAX_NAME_SIZE = 16;
    static constexpr int MAX_DESCRIPTION_SIZE = 63;

    StringC strName;
    SubKindT eSubKind = JSK_Survey;
    StringC strDescription;
    StringC strCreator;
    StringC strVersion;
    int nNumber = 0;
    double dCreationTime = 0; ///< 0 is stored as now
    /// An import fills it: it carries the mark of DbFillingC before it takes its name, so that a kill at any moment
    /// leaves no empty job under that name.
    bool bBeingFilled = false;

    bool operator==(const DbJobC&) const = default;
};

/// The description of a job: where it lies, and a detached copy of its properties. It finds its job by device and file,
/// never by name.
struct DbDatabaseInfoC : DbJobC {
    CPI::DeviceT eDevice = CPI::MD_None;
    StringC strPath;
    /// What the check on opening found wrong, for the surveyor; empty for a sound job. A damaged job is open for
    /// reading only.
    StringC strDamage;
    /// A file that cannot be opened as a job at all; its name is the file's, and strDamage says why.
    bool bUnreadable = false;

    bool IsEmpty() const { return strPath.IsEmpty(); }
    const StringC& GetJobName() const { return strName; }
    /// The job's own folder, beside its file, for images and the like. It need not exist.
    StringC GetFolder() const;
    bool IsSameJob(const DbDatabaseInfoC& oOther) const { return strPath == oOther.strPath; }
};

/// The jobs of one memory device. Names are unique for each kind of job, ignoring case.
class DbConnectionC {
public:
    /// Throws `DE_NoDevice` if the device is absent.
    explicit DbConnectionC(CPI::DeviceT eDevice);

    /// The folder of the job files.
    const StringC& GetPath() const { return m_strPath; }

    /// By name. Files that cannot be read as jobs are traced and left out.
    std::vector<DbDatabaseInfoC> List() const;
    std::vector<DbDatabaseInfoC> List(DbJobC::SubKindT eSubKind) const;
    /// The job files that cannot be opened, so that they are not forgotten, each with the reason.
    std::vector<DbDatabaseInfoC> ListUnreadable() const;

    /// Creates an empty job without a coordinate system, under a safe and unused file name. It never overwrites: throws
    /// `DE_NameTaken`, or `DE_BadName` for a blank name.
    DbDatabaseInfoC Create(const DbJobC& oJob) const;
    /// Deletes the file and the job's folder. References into the job die, and handles on it fail.
    static void Delete(const DbDatabaseInfoC& oInfo);
    /// A new job, as Create makes it, with whatever can still be read of a damaged one: each table up to its first bad
    /// row, less the rows that refer to what was lost. Gives the new job, and how many rows were copied.
    std::pair<DbDatabaseInfoC, int> CopyReadable(const DbDatabaseC& oDamaged, const DbJobC& oJob) const;

private:
    StringC m_strPath;
};

/// Marks a new job that an import is filling. Unless Finish is called, the job goes with this object; and if the
/// program is killed meanwhile, the next list of its device removes it, so that an empty job never takes the name.
class DbFillingC {
public:
    explicit DbFillingC(const DbDatabaseInfoC& oInfo);
    ~DbFillingC();
    DbFillingC(const DbFillingC&) = delete;
    DbFillingC& operator=(const DbFillingC&) = delete;

    /// The job is complete, and stays.
    void Finish();

private:
    DbDatabaseInfoC m_oInfo;
};

/// A rectangle in grid coordinates.
struct ExtentC {
    double dMinEast = 0;
    double dMinNorth = 0;
    double dMaxEast = 0;
    double dMaxNorth = 0;
};

/// A handle on a job; empty by default. Copies are cheap, and all handles on one job share one connection, which closes
/// with the last handle or reference. Handles compare equal when they stand for the same job.
class DbDatabaseC {
public:
    /// Sent once the outermost writing guard has committed. The value is the record's id if just one changed, else 0.
    enum EventT { EV_PointsChanged = 10000, EV_FeaturesChanged, EV_JobChanged };

    DbDatabaseC() = default;
    explicit DbDatabaseC(const DbDatabaseInfoC& oInfo) { Open(oInfo); }
    explicit DbDatabaseC(std::shared_ptr<JobFileC> spFile) : m_spFile(std::move(spFile)) {}

    /// Leaves the handle as it was when it throws. A read-only file opens, and refuses writes.
    void Open(const DbDatabaseInfoC& oInfo) { OpenFile(oInfo.strPath); }
    void OpenFile(const StringC& strPath);
    void Close() { m_spFile.reset(); }
    bool IsOpen() const;
    explicit operator bool() const { return IsOpen(); }
    bool operator==(const DbDatabaseC& oOther) const;

    DbDatabaseInfoC GetInfo() const;
    StringC GetName() const { return GetJob().strName; }
    DbJobC GetJob() const;
    /// Renaming keeps the file. Throws `DE_NameTaken` or `DE_BadName`.
    void SetJob(const DbJobC& oJob) const;

    CVT::CoordinateSystemC GetCoordinateSystem() const;
    /// Stored positions stay as they are; the grid coordinates derived from them are renewed.
    void SetCoordinateSystem(const CVT::CoordinateSystemC& oSystem) const;

    /// Whether the job holds no record of any kind.
    bool IsEmpty() const;

    /// Stores a new record of any kind: `const PointRefC oPoint = oJob.Add(DbPointC{...})`.
    template <class Data>
    typename Data::RefT Add(const Data& oData) const
    {
        return typename Data::RefT(*this, Data::RefT::Insert(*this, oData));
    }

    /// Null unless the job has a record of that kind and id.
    template <class Ref>
    Ref Find(UniqueIdT nId) const
    {
        return DbRefC(*this, nId).As<Ref>();
    }

    /// All records of a kind, in the order stored.
    template <class Ref>
    SelectionC<Ref> SelectAll() const
    {
        return {GetFile(), SelectIds(Ref::KIND)};
    }

    /// The oldest record that equals `oData`, else a new one: for instruments, calibrations and corrections.
    template <class Data>
    typename Data::RefT FindOrAdd(const Data& oData) const
    {
        for (const auto& oRef : SelectAll<typename Data::RefT>())
            if (oRef.Get() == oData)
                return oRef;
        return Add(oData);
    }

    const OBS::SubjectC& GetSubject() const;
    /// Grows with every write or rollback that may have touched points, features or the job's properties; costs no
    /// read.
    std::uint64_t GetRevision(EventT eWhat) const;

    /// Throws `DE_NotOpen`.
    const std::shared_ptr<JobFileC>& GetFile() const;

private:
    std::vector<UniqueIdT> SelectIds(RecordKindT eKind) const;

    mutable std::shared_ptr<JobFileC> m_spFile; ///< replaced when a deleted job has been recreated
};

} // namespace ODM
