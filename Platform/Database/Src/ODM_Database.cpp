#include "ODM_Database.hpp"

#include "CPI_File.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "ODM_Records.hpp"
#include "UTL_Trace.hpp"

#include <algorithm>
#include <set>
#include <sys/stat.h>

namespace ODM {

namespace {

constexpr const char* JOB_EXTENSION = ".job";
constexpr const char* FOLDER_EXTENSION = ".files";
constexpr const char* JOURNAL_SUFFIX = "-journal";
/// The write-ahead log of an open job, and the index that SQLite keeps of it.
constexpr const char* LOG_SUFFIX = "-wal";
constexpr const char* LOG_INDEX_SUFFIX = "-shm";
constexpr int LONGEST_FILE_STEM = 48;
constexpr const char* FILLING_SUFFIX = ".filling";
/// A description is two lines, as a road job's is typed.
constexpr int MAX_DESCRIPTION_TEXT_SIZE = 2 * DbJobC::MAX_DESCRIPTION_SIZE + 1;

/// The jobs that an import of this program is filling now; a mark without an entry here is a killed import's.
std::set<StringC>& GetJobsBeingFilled()
{
    static auto* const s_poPaths = new std::set<StringC>;
    return *s_poPaths;
}

[[noreturn]] void Throw(DbErrorC::CodeT eCode, const char* szFormat, const StringC& strArgument)
{
    throw DbErrorC(eCode, UTL::Format(szFormat, strArgument).Utf8());
}

/// A journal or a log left beside a file of that name would be played into the next one.
void RemoveJournals(const StringC& strPath)
{
    CPI::RemoveFile(strPath + JOURNAL_SUFFIX);
    CPI::RemoveFile(strPath + LOG_SUFFIX);
    CPI::RemoveFile(strPath + LOG_INDEX_SUFFIX);
}

void RemoveWithJournal(const StringC& strPath)
{
    CPI::RemoveFile(strPath);
    RemoveJournals(strPath);
}

constexpr const char* ASIDE_SUFFIX = ".new";

/// A kill while an import marks its new job may leave the mark without the job, which was still aside, or the part of
/// the mark that the file layer writes aside first. A mark left would be taken for that of the next job of its name,
/// and that job removed as an unfinished import.
void RemoveLeftMarks(const StringC& strFolder)
{
    constexpr const char* ASIDE_OF_FILE = ".part";
    const StringC strMarks = StringC("*") + JOB_EXTENSION + FILLING_SUFFIX;
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, strMarks + ASIDE_OF_FILE))
        CPI::RemoveFile(oFile.strPath);
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, strMarks)) {
        const StringC strJob = oFile.strPath.Left(oFile.strPath.GetLength() - StringC(FILLING_SUFFIX).GetLength());
        if (!CPI::FileExists(strJob) && !GetJobsBeingFilled().contains(strJob)) {
            TRACE_ERROR("Mark of an import without its job removed: %s\n", oFile.strPath);
            CPI::RemoveFile(oFile.strPath);
        }
    }
}

std::vector<DbDatabaseInfoC> ListFolder(const StringC& strFolder, std::vector<DbDatabaseInfoC>* paoUnreadable = nullptr)
{
    // A new job is made aside and renamed within one call: one found aside was cut short by a kill, and was never a
    // job.
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, StringC("*") + JOB_EXTENSION + ASIDE_SUFFIX)) {
        TRACE_ERROR("New job that a kill cut short removed: %s\n", oFile.strPath);
        RemoveWithJournal(oFile.strPath);
    }
    RemoveLeftMarks(strFolder);
    std::vector<DbDatabaseInfoC> aoJobs;
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, StringC("*") + JOB_EXTENSION)) {
        if (CPI::FileExists(oFile.strPath + FILLING_SUFFIX) && !GetJobsBeingFilled().contains(oFile.strPath)) {
            TRACE_ERROR("Job of an unfinished import removed: %s\n", oFile.strPath);
            JobFileC::Abandon(oFile.strPath);
            RemoveWithJournal(oFile.strPath);
            CPI::RemoveFile(oFile.strPath + FILLING_SUFFIX);
            continue;
        }
        try {
            aoJobs.push_back(JobFileC::ReadListEntry(oFile.strPath));
        } catch (const DbErrorC& oError) {
            TRACE_ERROR("Job left out of the list: %s\n", oError.GetText());
            if (paoUnreadable) {
                DbDatabaseInfoC& oEntry = paoUnreadable->emplace_back();
                oEntry.strName = CPI::GetBaseName(oFile.strPath);
                oEntry.strPath = oFile.strPath;
                oEntry.eDevice = CPI::Sensor()->GetDeviceOf(oFile.strPath);
                oEntry.strDamage = oError.GetText();
                oEntry.bUnreadable = true;
            }
        }
    }
    std::ranges::stable_sort(aoJobs, UTL::LessNoCaseC(), &DbJobC::strName);
    return aoJobs;
}

/// The job's texts as it is read back: cut to what can be typed.
DbJobC Bounded(DbJobC oJob)
{
    oJob.strName = oJob.strName.Left(DbJobC::MAX_NAME_SIZE);
    oJob.strDescription = oJob.strDescription.Left(MAX_DESCRIPTION_TEXT_SIZE);
    oJob.strCreator = oJob.strCreator.Left(DbJobC::MAX_NAME_SIZE);
    oJob.strVersion = oJob.strVersion.Left(DbJobC::MAX_NAME_SIZE);
    return oJob;
}

/// `strOwnPath` is the file that may carry the name already.
void CheckName(const DbJobC& oJob, const StringC& strFolder, const StringC& strOwnPath = {})
{
    if (oJob.strName.Trimmed().IsEmpty())
        throw DbErrorC(DbErrorC::DE_BadName, "A job needs a name.");
    for (const DbDatabaseInfoC& oOther : ListFolder(strFolder))
        if (oOther.eSubKind == oJob.eSubKind && oOther.strName.EqualsNoCase(oJob.strName) &&
            oOther.strPath != strOwnPath)
            Throw(DbErrorC::DE_NameTaken, "The job \"%s\" exists already.", oJob.strName);
}

/// Memory cards ignore case, and so do masks.
StringC FindFreePath(const StringC& strFolder, const StringC& strWantedStem)
{
    const StringC strStem = CPI::MakeValidFileName(strWantedStem.Left(LONGEST_FILE_STEM));
    for (int nNumber = 1;; ++nNumber) {
        const StringC strTried = nNumber == 1 ? strStem : UTL::Format("%s-%d", strStem, nNumber);
        if (CPI::FileIteratorC(strFolder, strTried + JOB_EXTENSION).IsEmpty() &&
            CPI::FileIteratorC(strFolder, strTried + FOLDER_EXTENSION).IsEmpty())
            return CPI::JoinPath(strFolder, strTried + JOB_EXTENSION);
    }
}

DbDatabaseInfoC CreateJob(const StringC& strFolder, const StringC& strFileStem, const DbJobC& oJob)
{
    CheckName(oJob, strFolder);
    const StringC strPath = FindFreePath(strFolder, strFileStem);
    const StringC strAside = strPath + ASIDE_SUFFIX;
    // The mode bits count even for a user whom the system would let write, as they do for a job.
    struct stat oFolder {};
    if (stat(strFolder.c_str(), &oFolder) == 0 && (oFolder.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        Throw(DbErrorC::DE_ReadOnly, "The job \"%s\" cannot be created: the folder of jobs is read-only.",
              oJob.strName);
    RemoveWithJournal(strAside);
    try {
        JobFileC::Create(strAside, oJob);
        // A journal left by an earlier file of this name would be played into the new one.
        RemoveJournals(strPath);
        if (oJob.bBeingFilled) {
            GetJobsBeingFilled().insert(strPath);
            if (!CPI::WriteFile(strPath + FILLING_SUFFIX, ""))
                Throw(DbErrorC::DE_ReadOnly, "The job \"%s\" cannot be marked as being filled.", oJob.strName);
        }
        if (!CPI::RenameFile(strAside, strPath))
            Throw(DbErrorC::DE_Failed, "The job \"%s\" cannot be created.", oJob.strName);
    } catch (const DbErrorC& oError) {
        RemoveWithJournal(strAside);
        if (oJob.bBeingFilled) {
            GetJobsBeingFilled().erase(strPath);
            CPI::RemoveFile(strPath + FILLING_SUFFIX);
        }
        // The surveyor knows the job, not the file that it is written in first.
        const StringC strFile = "\"" + CPI::GetFileName(strAside) + "\"";
        throw DbErrorC(oError.GetCode(), StringC(oError.what()).Replaced(strFile, "\"" + oJob.strName + "\"").Utf8());
    }
    return DbDatabaseC(JobFileC::Open(strPath)).GetInfo();
}

} // namespace

DbFillingC::DbFillingC(const DbDatabaseInfoC& oInfo) : m_oInfo(oInfo)
{
    GetJobsBeingFilled().insert(oInfo.strPath);
    if (!CPI::WriteFile(oInfo.strPath + FILLING_SUFFIX, ""))
        Throw(DbErrorC::DE_ReadOnly, "The job \"%s\" cannot be marked as being filled.", oInfo.strName);
}

DbFillingC::~DbFillingC()
{
    if (!GetJobsBeingFilled().erase(m_oInfo.strPath))
        return;
    try {
        DbConnectionC::Delete(m_oInfo);
    } catch (const DbErrorC& oError) {
        TRACE_ERROR("Job of a failed import not removed: %s\n", oError.GetText());
    }
    CPI::RemoveFile(m_oInfo.strPath + FILLING_SUFFIX);
}

void DbFillingC::Finish()
{
    GetJobsBeingFilled().erase(m_oInfo.strPath);
    CPI::RemoveFile(m_oInfo.strPath + FILLING_SUFFIX);
}

StringC DbDatabaseInfoC::GetFolder() const
{
    return IsEmpty() ? StringC() : CPI::JoinPath(CPI::GetFolder(strPath), CPI::GetBaseName(strPath) + FOLDER_EXTENSION);
}

DbConnectionC::DbConnectionC(CPI::DeviceT eDevice)
{
    if (!CPI::Sensor()->IsPresent(eDevice))
        Throw(DbErrorC::DE_NoDevice, "The memory device \"%s\" is not present.", CPI::SensorC::GetDeviceName(eDevice));
    m_strPath = CPI::Sensor()->GetPath(eDevice, CPI::ftPointRelatedDB);
}

std::vector<DbDatabaseInfoC> DbConnectionC::List() const
{
    return ListFolder(m_strPath);
}

std::vector<DbDatabaseInfoC> DbConnectionC::List(DbJobC::SubKindT eSubKind) const
{
    std::vector<DbDatabaseInfoC> aoJobs = List();
    std::erase_if(aoJobs, [&](const DbJobC& oJob) { return oJob.eSubKind != eSubKind; });
    return aoJobs;
}

std::vector<DbDatabaseInfoC> DbConnectionC::ListUnreadable() const
{
    std::vector<DbDatabaseInfoC> aoUnreadable;
    ListFolder(m_strPath, &aoUnreadable);
    return aoUnreadable;
}

DbDatabaseInfoC DbConnectionC::Create(const DbJobC& oJob) const
{
    return CreateJob(m_strPath, oJob.strName, Bounded(oJob));
}

std::pair<DbDatabaseInfoC, int> DbConnectionC::CopyReadable(const DbDatabaseC& oDamaged, const DbJobC& oJob) const
{
    const DbDatabaseInfoC oCopy = Create(oJob);
    const int nRows = oDamaged.GetFile()->CopyRowsTo(oCopy.strPath);
    return {DbDatabaseC(oCopy).GetInfo(), nRows};
}

void DbConnectionC::Delete(const DbDatabaseInfoC& oInfo)
{
    if (!CPI::FileExists(oInfo.strPath))
        Throw(DbErrorC::DE_NoSuchJob, "The job \"%s\" does not exist.", oInfo.strName);
    JobFileC::Abandon(oInfo.strPath);
    if (!CPI::RemoveFile(oInfo.strPath))
        Throw(DbErrorC::DE_ReadOnly, "The job \"%s\" cannot be deleted.", oInfo.strName);
    RemoveJournals(oInfo.strPath);
    CPI::RemoveFolder(oInfo.GetFolder());
}

void DbDatabaseC::OpenFile(const StringC& strPath)
{
    m_spFile = JobFileC::Open(strPath);
}

bool DbDatabaseC::IsOpen() const
{
    return m_spFile && (!m_spFile->IsAbandoned() || CPI::FileExists(m_spFile->GetPath()));
}

const std::shared_ptr<JobFileC>& DbDatabaseC::GetFile() const
{
    if (!IsOpen())
        throw DbErrorC(DbErrorC::DE_NotOpen, "No job is open.");
    if (m_spFile->IsAbandoned())
        m_spFile = JobFileC::Open(m_spFile->GetPath());
    return m_spFile;
}

bool DbDatabaseC::operator==(const DbDatabaseC& oOther) const
{
    return m_spFile == oOther.m_spFile ||
           (m_spFile && oOther.m_spFile && m_spFile->GetPath() == oOther.m_spFile->GetPath());
}

DbDatabaseInfoC DbDatabaseC::GetInfo() const
{
    const StringC& strPath = GetFile()->GetPath();
    return {GetJob(), CPI::Sensor()->GetDeviceOf(strPath), strPath, m_spFile->GetDamage()};
}

DbJobC DbDatabaseC::GetJob() const
{
    // A job from elsewhere may hold texts of any length: they are cut to what can be typed, before they are read.
    auto oRow = GetFile()->Query("SELECT substr(name, 1, ?), kind, substr(description, 1, ?), substr(creator, 1, ?), "
                                 "substr(version, 1, ?), number, creation_time FROM job",
                                 DbJobC::MAX_NAME_SIZE, MAX_DESCRIPTION_TEXT_SIZE, DbJobC::MAX_NAME_SIZE,
                                 DbJobC::MAX_NAME_SIZE);
    if (!oRow.Step())
        Throw(DbErrorC::DE_Damaged, "The job \"%s\" is damaged.", CPI::GetFileName(m_spFile->GetPath()));
    DbJobC oJob;
    oRow.Read(oJob.strName, oJob.eSubKind, oJob.strDescription, oJob.strCreator, oJob.strVersion, oJob.nNumber,
              oJob.dCreationTime);
    return oJob;
}

void DbDatabaseC::SetJob(const DbJobC& oGiven) const
{
    const DbJobC oJob = Bounded(oGiven);
    const DbDatabaseInfoC oOld = GetInfo();
    if (oJob.strName != oOld.strName || oJob.eSubKind != oOld.eSubKind)
        CheckName(oJob, CPI::GetFolder(oOld.strPath), oOld.strPath);
    Transact([&] {
        m_spFile->Execute(
            "UPDATE job SET (name, kind, description, creator, version, number, creation_time) = (?, ?, ?, ?, ?, ?, ?)",
            oJob.strName, oJob.eSubKind, oJob.strDescription, oJob.strCreator, oJob.strVersion, oJob.nNumber,
            oJob.dCreationTime != 0 ? oJob.dCreationTime : oOld.dCreationTime);
        m_spFile->NoteChange(EV_JobChanged);
    });
}

CVT::CoordinateSystemC DbDatabaseC::GetCoordinateSystem() const
{
    const auto strText = GetFile()->Query("SELECT coordinate_system FROM job").First<std::string>();
    const auto oSystem = CVT::CoordinateSystemC::FromText(strText.value_or(""));
    if (!oSystem)
        Throw(DbErrorC::DE_Damaged, "The coordinate system of the job \"%s\" is damaged.", GetName());
    return *oSystem;
}

void DbDatabaseC::SetCoordinateSystem(const CVT::CoordinateSystemC& oSystem) const
{
    Transact([&] {
        GetFile()->Execute("UPDATE job SET coordinate_system = ?", StringC(oSystem.ToText()));
        m_spFile->NoteChange(EV_JobChanged);
        m_spFile->ForgetConverter();
        RenewGridCoordinates(*m_spFile);
    });
}

bool DbDatabaseC::IsEmpty() const
{
    return !GetFile()->Query("SELECT 1 FROM records LIMIT 1").Step();
}

const OBS::SubjectC& DbDatabaseC::GetSubject() const
{
    return GetFile()->GetSubject();
}

std::uint64_t DbDatabaseC::GetRevision(EventT eWhat) const
{
    return GetFile()->GetRevision(eWhat);
}

std::vector<UniqueIdT> DbDatabaseC::SelectIds(RecordKindT eKind) const
{
    return GetFile()->Query(UTL::Format("SELECT id FROM %s ORDER BY id", GetTableName(eKind)).Utf8()).All();
}

} // namespace ODM
