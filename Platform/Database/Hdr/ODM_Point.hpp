#pragma once

#include "ODM_Accessor.hpp"
#include "ODM_Application.hpp"
#include "ODM_Code.hpp"
#include "SDI_Position.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ODM {

/// Among the records of one name, the lowest class ranks first, and then the newest.
enum PointClassT {
    PC_Control = 15,
    PC_Adjusted = 20,
    PC_Reference = 25,
    PC_Averaged = 30,
    PC_Measured = 35,
    PC_Navigated = 40,
    PC_Estimated = 45,
    PC_AnglesOnly = 50, ///< no coordinates
};

/// The bit of a class in a filter: 2 control, 8 reference, 32 measured, 64 navigated.
constexpr std::uint32_t ToMask(PointClassT eClass)
{
    return eClass < PC_Control ? 1U : 1U << (eClass - 10) / 5;
}

inline constexpr std::uint32_t ALL_CLASSES = 0xFFFFFFFF;

enum PointFlagT : std::uint32_t {
    PF_Deleted = 1, ///< the record stays and references resolve; lists skip it
    PF_AwaitingStakeout = 4,
    PF_Staked = 8,
    PF_UsedByCogo = 0x40,
    PF_NotAveraged = 0x100, ///< left out of its name's average
};

/// What made a point. Any other number may be stored as well.
enum PointSourceT : int {
    PS_Unknown = 0,
    PS_Keyed = 1,
    PS_Imported = 2,
    PS_Computed = 3,
    PS_Staked = 10,
    PS_SetupFirst = 90,
    PS_SetupLast = 97,
    PS_Survey = 100,
};

/// A point record. The records that share a name, ignoring case, make one named point.
struct DbPointC {
    using RefT = PointRefC;

    static constexpr int MAX_ID_SIZE = 16; ///< for typed ids; the store cuts nothing

    StringC strName;
    SDI::PositionC oPosition; ///< kept as it is handed over, in its own system
    PointClassT eClass = PC_Control;
    PointSourceT eSource = PS_Unknown;
    std::uint32_t nFlags = 0;
    double dTime = 0; ///< 0 is stored as now
    StringC strInformation;
    ApplicationRefC oApplication;
    CodeSetT aoCodes;
};

/// What lists, maps and searches need of a point; one row of the job.
struct PointSummaryC {
    UniqueIdT nId = 0;
    StringC strName;
    double dEast = UNDEFINED; ///< grid coordinates in the job's own system; each may be undefined
    double dNorth = UNDEFINED;
    double dHeight = UNDEFINED;
    PointClassT eClass = PC_Control;
    PointSourceT eSource = PS_Unknown;
    std::uint32_t nFlags = 0;
    double dTime = 0;
    StringC strCode; ///< the first one

    /// False for what is never proposed as a target: staked points, averages and the points of set-ups.
    bool IsTargetCandidate() const;
};

/// Deleting it deletes its measurements and its GNSS observation, and renews the average of its name.
class PointRefC : public RecordRefC<DbPointC, RK_Point> {
public:
    using RecordRefC::RecordRefC;

    PointSummaryC GetSummary() const;
    StringC GetName() const { return GetSummary().strName; }
    PointClassT GetClass() const { return GetSummary().eClass; }
    std::uint32_t GetFlags() const { return GetSummary().nFlags; }
    bool IsDeleted() const { return (GetFlags() & PF_Deleted) != 0; }
    /// As stored.
    SDI::PositionC GetPosition() const { return Get().oPosition; }
    /// In the grid of the job's own coordinate system; empty where it cannot be converted.
    SDI::PositionC GetGridPosition() const;

    void SetFlags(std::uint32_t nSet, std::uint32_t nClear = 0) const;
    void SetCodes(const CodeSetT& aoCodes) const;
    /// Renames the named point: every record of this name. `Modify` renames one alone.
    void Rename(const StringC& strName) const;
};

/// Every criterion that is set must hold. The default admits all records, even those flagged as deleted.
struct PointFilterC {
    struct CircleC {
        double dEast = 0;
        double dNorth = 0;
        double dRadius = 0;
    };

    std::optional<StringC> strName;
    std::optional<StringC> strNameMask;  ///< with * and ?
    std::optional<StringC> strFirstName; ///< a range of names, ends included, in the order of `PO_Name`
    std::optional<StringC> strLastName;
    std::optional<StringC> strCodeMask; ///< any of its codes, with * and ?
    std::uint32_t nClassMask = ALL_CLASSES;
    std::uint32_t nRequiredFlags = 0;
    std::uint32_t nExcludedFlags = 0; ///< lists give `PF_Deleted`
    std::optional<ApplicationRefC> oApplication;
    SDI::SensorKindT eSensor = SDI::SENSOR_None; ///< it has a measurement, or a GNSS observation
    std::optional<SDI::DatumT> eDatum;           ///< of the stored position
    bool bNeedsPlan = false;
    bool bNeedsHeight = false;
    std::optional<double> dFirstTime;
    std::optional<double> dLastTime;
    std::optional<ExtentC> oExtent;
    std::optional<CircleC> oCircle;
    bool bOnePerName = false; ///< only the first-ranking record of each name, among those not flagged as deleted
};

enum PointOrderT {
    PO_OldestFirst, ///< the order stored, also within one tick of the clock
    PO_NewestFirst,
    PO_Name, ///< ignoring case, runs of digits by their value; the records of one name by rank
    PO_NameDescending,
};

SelectionC<PointRefC> SelectPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter = {},
                                   PointOrderT eOrder = PO_OldestFirst);
/// How many records `SelectPoints` gives. The job keeps the count of its named points and of its records that are not
/// flagged as deleted, so that a filter asking for nothing else costs nothing; any other takes a pass.
std::size_t CountPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter = {});
/// A page of what `SelectPoints` gives, through the job's indexes: at most `nMost` ids that follow the record `nFrom`
/// in the order (0: from the first), or with `bBackward` that precede it (0: from the last), the nearest first. It
/// costs what the records passed on the way cost. `nFrom` must be a record of the job.
std::vector<UniqueIdT> SelectPointPage(const DbDatabaseC& oJob, const PointFilterC& oFilter, PointOrderT eOrder,
                                       UniqueIdT nFrom, std::size_t nMost, bool bBackward = false);
/// How many records `SelectPoints` gives before `nId`, which it must give, without reading them: for a filter that the
/// job counts as it is written, in the order stored either way, from the job's register of its records by block of
/// ids. Empty for any other, while the job is being written, and for a job of an earlier version that has not been
/// opened for writing since.
std::optional<std::size_t> FindPlaceOfPoint(const DbDatabaseC& oJob, const PointFilterC& oFilter, PointOrderT eOrder,
                                            UniqueIdT nId);
/// Whether `SelectPoints` gives the record.
bool IsSelected(const DbDatabaseC& oJob, const PointFilterC& oFilter, UniqueIdT nId);
/// The records that `SelectPoints` gives of that name, ignoring case; with `SM_Nearest`, failing that of the name that
/// follows in the order of names. In no order.
std::vector<UniqueIdT> SelectPointsOfName(const DbDatabaseC& oJob, const PointFilterC& oFilter, const StringC& strName,
                                          SearchModeT eMode = SM_Exact);
/// The same records in one pass, for whoever needs them all at once.
std::vector<PointSummaryC> ReadPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter = {},
                                      PointOrderT eOrder = PO_OldestFirst);

/// A record of `ReadPoints` with some of its own fields under one table name.
struct PointFieldsC : PointSummaryC {
    std::vector<std::optional<DbValueC>> aoFields; ///< in the order asked for; empty where the record lacks one

    /// The field at `iField` as an accessor's `Find` gives it.
    template <class Field>
    std::optional<typename Field::ValueT> Find(std::size_t iField, const Field&) const
    {
        const std::optional<DbValueC>& oValue = aoFields.at(iField);
        return oValue ? std::optional(Field::Unpack(*oValue)) : std::nullopt;
    }

    /// The same as its `Read` gives it: what the field reads while absent, where it is.
    template <class Field>
    typename Field::ValueT Read(std::size_t iField, const Field& oField) const
    {
        const std::optional<DbValueC>& oValue = aoFields.at(iField);
        return oValue ? Field::Unpack(*oValue) : oField.GetMissing();
    }
};

/// The records of `ReadPoints`, each with the fields `aszFields` that it holds itself under `szTable`, as an accessor
/// of that table attached to the record reads them: all in one statement, for whoever reads the same few fields of
/// many points.
std::vector<PointFieldsC> ReadPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter, const char* szTable,
                                     const std::vector<const char*>& aszFields, PointOrderT eOrder = PO_OldestFirst);

/// A record as a map shows it.
struct PlacedPointC : PointSummaryC {
    /// It ranks first among the records of its name that have a place on the plan and are not flagged as deleted.
    bool bFirstOfName = false;
};

/// Cells laid over the plan, in columns and rows. Cell (c, r) takes the places whose (east - dEast) / dWidth lies in
/// [c, c + 1) and (north - dNorth) / dHeight in [r, r + 1); a place beyond the outermost cells counts to them. A size
/// is negative where the columns run west or the rows south.
struct PlanGridC {
    double dEast = 0;
    double dNorth = 0;
    double dWidth = 1;
    double dHeight = 1;
    int nColumns = 1;
    int nRows = 1;
};

/// The records with a place in the box, those flagged as deleted among them, in no order. Nothing if the point index
/// has more than `nMost` records there.
std::optional<std::vector<PlacedPointC>> ReadPlacedPoints(const DbDatabaseC& oJob, const ExtentC& oBox,
                                                          std::size_t nMost = SIZE_MAX);

/// The records of those ids that have a place, those flagged as deleted among them, in no order.
std::vector<PlacedPointC> ReadPlacedPoints(const DbDatabaseC& oJob, const std::vector<UniqueIdT>& anIds);

/// What a map too crowded to show every point shows of a box.
struct SpreadPointsC {
    /// At most one record in each cell, the first of its name and not flagged as deleted.
    std::vector<PlacedPointC> aoPoints;
    /// The records that the index places within the cells, those flagged as deleted or outranked included.
    std::size_t nInGrid = 0;
};

/// Costs what the nodes of the index that reach into the box cost to read, and a row for each cell shown.
SpreadPointsC ReadSpreadPoints(const DbDatabaseC& oJob, const ExtentC& oBox, const PlanGridC& oGrid);

/// The box round the places of the records that are not flagged as deleted, found through the index; nothing if no
/// such record has a place.
std::optional<ExtentC> GetPlacedExtent(const DbDatabaseC& oJob);

/// The first-ranking record of that name that is not flagged as deleted, or null.
PointRefC FindPoint(const DbDatabaseC& oJob, const StringC& strName, std::uint32_t nClassMask = ALL_CLASSES);
/// The names of the point records that share their name with another record, as names compare: a record of any other
/// name is the first-ranking record of it, unless it is flagged as deleted. One pass over the index of names.
std::vector<StringC> FindSharedPointNames(const DbDatabaseC& oJob);
/// Whether no two records that are not flagged as deleted share a name (as names compare), from the job's counts,
/// without reading the records. False also where the job keeps no counts.
bool IsEachNameOneRecord(const DbDatabaseC& oJob);
/// The record without its codes, which `Get` reads besides: for a reader that knows the record has none.
DbPointC GetWithoutCodes(const PointRefC& oRef);
/// Reads point records as `GetWithoutCodes` does, in one pass over the table in the order of ids, for a reader that
/// asks for them in that order. A record asked for out of that order is read on its own.
class PointRowReaderC {
public:
    /// What the pass reads of each record: all of it, or its name, class, time and position without the position's
    /// quality, on whose columns SQLite then spends nothing: the rest of the record reads as 0, undefined or empty.
    enum PartsT { RP_Whole, RP_NameAndPlace };

    explicit PointRowReaderC(const DbDatabaseC& oJob, PartsT eParts = RP_Whole);
    PointRowReaderC(const PointRowReaderC&) = delete;
    PointRowReaderC& operator=(const PointRowReaderC&) = delete;
    ~PointRowReaderC();

    DbPointC Read(const PointRefC& oRef);

private:
    struct PassC;
    std::unique_ptr<PassC> m_upPass;
};
/// The records of any kind that own codes, generic records or images: one pass over each table, in no order.
struct DetailOwnersC {
    std::vector<UniqueIdT> anCodes;
    std::vector<UniqueIdT> anGenericResults;
    std::vector<UniqueIdT> anImages;
};
DetailOwnersC ListDetailOwners(const DbDatabaseC& oJob);
/// The record stored last, averages and records flagged as deleted aside.
PointRefC FindLastPoint(const DbDatabaseC& oJob);

/// Answers true to take the point.
using PointTestT = std::function<bool(const PointSummaryC&)>;
/// Answers true to give up.
using AbortTestT = std::function<bool()>;

/// The nearest point in plan that passes the filter and the test and is not flagged as deleted; the older at equal
/// distances. Points of either datum compete in the job's grid; where the position cannot be brought there, the points
/// of its own datum do. The tests must not use the job.
PointRefC FindNearestPoint(const DbDatabaseC& oJob, const SDI::PositionC& oFrom, const PointFilterC& oFilter = {},
                           const PointTestT& fnAccept = {}, const AbortTestT& fnAbort = {});

/// Copies a record with its codes and generic records into any job, under a new name. Its application record, its
/// measurements and its marks of having been staked or used stay behind.
PointRefC CopyTechPoint(const PointRefC& oPoint, const DbDatabaseC& oTarget, const StringC& strName);

/// The annotations and the linework flag of a point, which lie under the empty table name.
class DbTechnicalPointGenResultAccessorC : public DbGenericResultAccessorC {
public:
    enum ResultCodeT { RARC_OK, RARC_BadIndex };
    static constexpr int ANNOTATION_COUNT = 4;

    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_FIELD(Text, LineworkFlag, "_LineworkFlag");

    std::optional<StringC> GetPointAnnotation(int nIndex) const;
    ResultCodeT SetPointAnnotation(int nIndex, const StringC& strText);
};

} // namespace ODM
