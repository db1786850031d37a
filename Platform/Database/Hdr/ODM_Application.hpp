#pragma once

#include "ODM_Database.hpp"
#include "SDI_Instrument.hpp"

namespace ODM {

/// One run of an application in a job. Its settings and its log hang on it as generic records.
struct DbApplicationC {
    using RefT = ApplicationRefC;

    /// Application numbers. Any other number may be stored as well.
    enum TypeT : int {
        AT_Stakeout = 10005,
        AT_ReferenceLine = 10010,
        AT_ReferencePlane = 10035,
        AT_Corvane = 10040,
        AT_SetupAzimuth = 10071,
        AT_SetupKnownBacksight = 10072,
        AT_SetupFirst = 10071,
        AT_SetupLast = 10078,
        AT_Survey = 10080,
        AT_Orvensk = 10090,
        AT_RoadEditor = 10120,
        AT_Tunnel = 10130,
        AT_Pellock = 10140,
        AT_Cassimor = 10142,
        AT_HiddenPoint = 10160,
        AT_Rail = 12050,
        AT_XSection = 12100,
        AT_Astoval_NewPolyline = 12302,
        AT_MX_Road_Importer = 14001,
        AT_Noctaris = 14055,
        AT_Glemdar = 16002,
    };

    enum KindT { AK_Tasks = 1, AK_Measuring = 2 };

    StringC strName{};
    KindT eKind = AK_Measuring;
    int nNumber = 0;
    StringC strVersion{};
    SDI::SensorKindT eSensor = SDI::SENSOR_None;
    std::uint32_t nConfigId = 0;
    std::uint32_t nFlags = 0;
    double dCreationTime = 0; ///< 0 is stored as now, here and in every other record's time
    double dChangeTime = 0;
    SetupRefC oSetup{};
};

/// Deleting it deletes its result and free records; the points stored under it stay.
class ApplicationRefC : public RecordRefC<DbApplicationC, RK_Application> {
public:
    using RecordRefC::RecordRefC;

    int GetNumber() const { return Get().nNumber; }
    /// Sets the change time to now.
    void Touch() const;
};

/// The records with one of the numbers, oldest first.
SelectionC<ApplicationRefC> SelectApplications(const DbDatabaseC& oJob, const std::vector<int>& anNumbers);
/// The newest record with one of the numbers, or null.
ApplicationRefC FindApplication(const DbDatabaseC& oJob, const std::vector<int>& anNumbers);

/// An owner of generic records that belongs to an application record, such as a road task.
struct DbFreeRecordC {
    using RefT = FreeRecordRefC;

    ApplicationRefC oOwner{};
    StringC strCode{};
    double dTime = 0;
};

/// The owner's records whose code starts with the prefix, in code order. Case counts.
SelectionC<FreeRecordRefC> SelectFreeRecords(const ApplicationRefC& oOwner, const StringC& strPrefix = {});

/// A named owner of generic records that belongs to the job itself.
struct DbAttachmentC {
    using RefT = AttachmentRefC;

    StringC strName{};
    int nType = 2;
};

/// The oldest attachment of exactly that name, or null.
AttachmentRefC FindAttachment(const DbDatabaseC& oJob, const StringC& strName);

} // namespace ODM
