#pragma once

#include "ODM_Error.hpp"
#include "UTL_String.hpp"

#include <cstdint>
#include <memory>

namespace ODM {

class DbDatabaseC;
class DbGenericResultC;
class JobFileC;

/// Identifies a record within its job, whatever its kind. Ids only grow; 0 is none.
using UniqueIdT = std::uint32_t;

/// An id that no record ever has.
inline constexpr UniqueIdT ID_MATCHING_NOTHING = 2147483647;

/// Stored in the job.
enum RecordKindT {
    RK_None = 0,
    RK_Feature = 1,
    RK_Point = 2,
    RK_Application,
    RK_Result,
    RK_FreeRecord,
    RK_Attachment,
    RK_Code,
    RK_FreeCode,
    RK_Image,
    RK_Instrument,
    RK_Calibration,
    RK_Correction,
    RK_Setup,
    RK_SetupResult,
    RK_Measurement,
    RK_GnssObservation,
    RK_ReferenceStation,
    RK_Layer,
    RK_ProfileAssignment,
    RK_SuperElevation,
};

/// Refers to a record of any kind, or to none. It keeps its job open and survives commits, rollbacks and the record's
/// deletion. Like a pointer, a const reference can write. Using a record that is not there throws `DE_NotFound`.
class DbRefC {
public:
    DbRefC() = default;
    /// Does not look whether the record exists; id 0 or a closed handle gives the null reference.
    DbRefC(const DbDatabaseC& oJob, UniqueIdT nId);
    DbRefC(std::shared_ptr<JobFileC> spFile, UniqueIdT nId);

    bool IsNull() const { return m_nId == 0; }
    explicit operator bool() const { return m_nId != 0; }
    void Reset() { *this = {}; }
    UniqueIdT GetUniqueId() const { return m_nId; }
    /// The id in decimal.
    StringC ToText() const;

    /// Whether the record (still) exists, in its own job or in the given one.
    bool IsInDB() const { return GetRecordKind() != RK_None; }
    bool IsInDB(const DbDatabaseC& oJob) const;
    RecordKindT GetRecordKind() const;
    DbDatabaseC GetDatabase() const;

    /// This reference as a `Ref`; null if the record is gone or of another kind.
    template <class Ref>
    Ref As() const
    {
        return GetRecordKind() == Ref::KIND ? Ref(m_spFile, m_nId) : Ref();
    }

    /// A detached copy of all generic records of this owner.
    DbGenericResultC GetGenericResult() const;
    /// Replaces the records of the tables that `oResult` holds; other tables stay.
    void SetGenericResult(const DbGenericResultC& oResult) const;

    /// Deletes the record with its generic records and whatever cannot exist without it; other records' references to
    /// it become null. Deleting what is gone does nothing.
    void Delete() const;

    bool operator==(const DbRefC&) const = default;

    const std::shared_ptr<JobFileC>& GetFile() const { return m_spFile; }

private:
    std::shared_ptr<JobFileC> m_spFile;
    UniqueIdT m_nId = 0;
};

/// A reference to a record whose content is the value type `Data`. `DbDatabaseC::Add` creates one.
template <class Data, RecordKindT eKind>
class RecordRefC : public DbRefC {
public:
    using DataT = Data;
    static constexpr RecordKindT KIND = eKind;

    using DbRefC::DbRefC;

    /// A copy of the record, which does not write through.
    Data Get() const;
    /// Replaces the record. Its references must be null or lie in the same job.
    void Set(const Data& oData) const;

    /// Reads, changes and writes back: `oRef.Modify([](auto& oData) { oData.strName = "Boundary"; })`.
    template <class Change>
    void Modify(Change fnChange) const
    {
        Data oData = Get();
        fnChange(oData);
        Set(oData);
    }

    static UniqueIdT Insert(const DbDatabaseC& oJob, const Data& oData);
};

struct DbAttachmentC;
struct DbCalibrationC;
struct DbCodeC;
struct DbCorrectionC;
struct DbFreeCodeC;
struct DbFreeRecordC;
struct DbGnssObservationC;
struct DbImgImageInstanceC;
struct DbInstrumentC;
struct DbMeasurementC;
struct DbProfileAssignmentC;
struct DbReferenceStationC;
struct DbResultC;
struct DbRoadSuperElevationC;
struct DbSetupC;
struct DbSetupResultC;

using AttachmentRefC = RecordRefC<DbAttachmentC, RK_Attachment>;
using CalibrationRefC = RecordRefC<DbCalibrationC, RK_Calibration>;
using CodeRefC = RecordRefC<DbCodeC, RK_Code>;
using CorrectionRefC = RecordRefC<DbCorrectionC, RK_Correction>;
using FreeCodeRefC = RecordRefC<DbFreeCodeC, RK_FreeCode>;
using FreeRecordRefC = RecordRefC<DbFreeRecordC, RK_FreeRecord>;
using GnssObservationRefC = RecordRefC<DbGnssObservationC, RK_GnssObservation>;
using ImageRefC = RecordRefC<DbImgImageInstanceC, RK_Image>;
using InstrumentRefC = RecordRefC<DbInstrumentC, RK_Instrument>;
using MeasurementRefC = RecordRefC<DbMeasurementC, RK_Measurement>;
using ProfileAssignmentRefC = RecordRefC<DbProfileAssignmentC, RK_ProfileAssignment>;
using ReferenceStationRefC = RecordRefC<DbReferenceStationC, RK_ReferenceStation>;
using ResultRefC = RecordRefC<DbResultC, RK_Result>;
using SetupRefC = RecordRefC<DbSetupC, RK_Setup>;
using SetupResultRefC = RecordRefC<DbSetupResultC, RK_SetupResult>;
using SuperElevationRefC = RecordRefC<DbRoadSuperElevationC, RK_SuperElevation>;

class ApplicationRefC;
class FeatureRefC;
class LayerRefC;
class PointRefC;

} // namespace ODM
