/*
 * Builds the SQL text that lays out a job file in SQLite, and moves single rows between that file
 * and C++ values. A table layout's fnDefine runs once against a ColumnsC in define mode. From the
 * columns it collects come the statements to create, insert, update and select, which GetTableSql
 * then keeps for the life of the process. Reading and writing hand a mapping function a ColumnsC
 * tied to a statement, and values pair with columns purely by position. The mapping must therefore
 * visit the columns in the order in which fnDefine named them.
 */
#include "ODM_Schema.hpp"

#include <cstring>

#include "UTL_Format.hpp"

#include <algorithm>
#include <cmath>

namespace ODM {

namespace {

// A row in records stands for one record of any kind, and AUTOINCREMENT keeps the id of a deleted
// record from being given out again. Fields and code instances hang on that row and go with it by
// cascade; code attributes go with their code instance. The value columns have no declared type,
// so SQLite stores what was bound as it is, and the type column beside them tells how to read it.
constexpr const char* COMMON_TABLES = R"(
CREATE TABLE job (
    name TEXT NOT NULL, kind INTEGER NOT NULL, description TEXT NOT NULL, creator TEXT NOT NULL,
    version TEXT NOT NULL, number INTEGER NOT NULL, creation_time REAL, coordinate_system TEXT NOT NULL DEFAULT '');
CREATE TABLE job_properties (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE records (id INTEGER PRIMARY KEY AUTOINCREMENT, kind INTEGER NOT NULL);
CREATE TABLE fields (
    owner_id INTEGER NOT NULL REFERENCES records ON DELETE CASCADE, table_name TEXT NOT NULL, field TEXT NOT NULL,
    type INTEGER NOT NULL, unit INTEGER NOT NULL, value,
    PRIMARY KEY (owner_id, table_name, field)) WITHOUT ROWID;
CREATE TABLE code_instances (
    owner_id INTEGER NOT NULL REFERENCES records ON DELETE CASCADE, position INTEGER NOT NULL,
    name TEXT NOT NULL, description TEXT NOT NULL, type INTEGER NOT NULL, group_name TEXT NOT NULL,
    linework INTEGER NOT NULL, time REAL,
    PRIMARY KEY (owner_id, position)) WITHOUT ROWID;
CREATE TABLE code_attributes (
    owner_id INTEGER NOT NULL, code_position INTEGER NOT NULL, position INTEGER NOT NULL,
    name TEXT NOT NULL, type INTEGER NOT NULL, unit INTEGER NOT NULL, value,
    PRIMARY KEY (owner_id, code_position, position),
    FOREIGN KEY (owner_id, code_position) REFERENCES code_instances ON DELETE CASCADE) WITHOUT ROWID;
)";

// These tables hold parts of records and so have no id in records of their own. Deleting a feature
// cascades to its stringline and from there to its part stations and equations. A setup slot
// outlives the points it names: the reference turns NULL and the position stays. In layer_lines
// the position is the primary key, so it is unique over all layers together, and a feature can be
// in a layer once.
constexpr const char* DETAIL_TABLES = R"(
CREATE TABLE averages (
    point_id INTEGER PRIMARY KEY REFERENCES point_records ON DELETE CASCADE,
    mode INTEGER NOT NULL, plan_limit REAL, height_limit REAL);
CREATE TABLE geometries (
    feature_id INTEGER PRIMARY KEY REFERENCES features ON DELETE CASCADE, shape INTEGER NOT NULL, data BLOB);
CREATE TABLE stringlines (
    feature_id INTEGER PRIMARY KEY REFERENCES features ON DELETE CASCADE, start_station INTEGER NOT NULL);
CREATE TABLE part_stations (
    feature_id INTEGER NOT NULL REFERENCES stringlines ON DELETE CASCADE, position INTEGER NOT NULL, station REAL,
    PRIMARY KEY (feature_id, position)) WITHOUT ROWID;
CREATE TABLE station_equations (
    feature_id INTEGER NOT NULL REFERENCES stringlines ON DELETE CASCADE, position INTEGER NOT NULL,
    ahead INTEGER NOT NULL, back INTEGER NOT NULL, number INTEGER NOT NULL,
    PRIMARY KEY (feature_id, position)) WITHOUT ROWID;
CREATE TABLE layer_lines (
    position INTEGER PRIMARY KEY, layer_id INTEGER NOT NULL REFERENCES layers ON DELETE CASCADE,
    feature_id INTEGER NOT NULL REFERENCES features ON DELETE CASCADE, flags INTEGER NOT NULL,
    UNIQUE (layer_id, feature_id));
CREATE TABLE setup_slots (
    result_id INTEGER NOT NULL REFERENCES setup_results ON DELETE CASCADE, position INTEGER NOT NULL,
    point_id INTEGER REFERENCES point_records ON DELETE SET NULL,
    backsight_id INTEGER REFERENCES point_records ON DELETE SET NULL,
    PRIMARY KEY (result_id, position)) WITHOUT ROWID;
)";

// The order (name_key, class, id DESC) puts the lowest class and then the newest record of a name
// first, which is the order the block triggers ask for. The triggers keep point_index in step with
// point_records. A sum with NULL is NULL, so a point that lacks either coordinate gets no entry.
// An update removes the old entry and adds one only if both coordinates are there, so clearing a
// coordinate takes the point out of the index.
constexpr const char* INDEXES = R"(
CREATE INDEX point_records_by_name ON point_records (name_key, class, id DESC);
CREATE INDEX features_by_name ON features (name_key);
CREATE INDEX codes_by_name ON codes (type, name_key);
CREATE INDEX applications_by_number ON applications (number);
CREATE INDEX results_by_name ON results (application_id, name);
CREATE INDEX layer_lines_by_feature_id ON layer_lines (feature_id);
CREATE INDEX setup_slots_by_point_id ON setup_slots (point_id);
CREATE INDEX setup_slots_by_backsight_id ON setup_slots (backsight_id);

CREATE VIRTUAL TABLE point_index USING rtree (id, min_east, max_east, min_north, max_north);
CREATE TRIGGER point_index_insert AFTER INSERT ON point_records WHEN new.east + new.north IS NOT NULL BEGIN
    INSERT INTO point_index VALUES (new.id, new.east, new.east, new.north, new.north);
END;
CREATE TRIGGER point_index_update AFTER UPDATE OF east, north ON point_records
WHEN new.east IS NOT old.east OR new.north IS NOT old.north BEGIN
    DELETE FROM point_index WHERE id = old.id;
    INSERT INTO point_index SELECT new.id, new.east, new.east, new.north, new.north
    WHERE new.east + new.north IS NOT NULL;
END;
CREATE TRIGGER point_index_delete AFTER DELETE ON point_records BEGIN
    DELETE FROM point_index WHERE id = old.id;
END;
)";

// The named points and the records of a job that are not flagged as deleted, kept in the transaction of every write,
// so that a list can say how many points it holds without reading them. A name counts while one of its records does.
constexpr const char* POINT_COUNTS = R"(
CREATE TABLE point_counts (names INTEGER NOT NULL, records INTEGER NOT NULL);
CREATE TRIGGER point_counts_insert AFTER INSERT ON point_records WHEN new.flags & 1 = 0 BEGIN
    UPDATE point_counts SET records = records + 1, names = names + (NOT EXISTS (
        SELECT 1 FROM point_records WHERE name_key = new.name_key AND flags & 1 = 0 AND id <> new.id));
END;
CREATE TRIGGER point_counts_delete AFTER DELETE ON point_records WHEN old.flags & 1 = 0 BEGIN
    UPDATE point_counts SET records = records - 1, names = names - (NOT EXISTS (
        SELECT 1 FROM point_records WHERE name_key = old.name_key AND flags & 1 = 0));
END;
CREATE TRIGGER point_counts_update AFTER UPDATE OF name_key, flags ON point_records
WHEN old.name_key IS NOT new.name_key OR old.flags & 1 <> new.flags & 1 BEGIN
    UPDATE point_counts SET records = records - (old.flags & 1 = 0) + (new.flags & 1 = 0), names = names
        - (old.flags & 1 = 0 AND NOT EXISTS (
            SELECT 1 FROM point_records WHERE name_key = old.name_key AND flags & 1 = 0))
        + (new.flags & 1 = 0 AND NOT EXISTS (
            SELECT 1 FROM point_records WHERE name_key = new.name_key AND flags & 1 = 0 AND id <> new.id));
END;
INSERT INTO point_counts SELECT
    (SELECT count(DISTINCT name_key) FROM point_records WHERE flags & 1 = 0),
    (SELECT count(*) FROM point_records WHERE flags & 1 = 0);
)";

// How many of those records each block of 1,024 ids holds, and how many of them rank first of their names (the lowest
// class, then the newest), kept in the transaction of every write, so that a list can tell where a record stands
// without reading the records before it. A change to a record takes out what it was and puts in what it is: the
// record that ranked first of its name among the others then goes down, or up, in its own block.
constexpr const char* POINT_BLOCKS = R"(
CREATE TABLE point_blocks (block INTEGER PRIMARY KEY, records INTEGER NOT NULL, firsts INTEGER NOT NULL);
CREATE TRIGGER point_blocks_insert AFTER INSERT ON point_records WHEN new.flags & 1 = 0 BEGIN
    UPDATE point_blocks SET firsts = firsts - 1 WHERE block = (SELECT id >> 10 FROM (
        SELECT id, class FROM point_records WHERE name_key = new.name_key AND flags & 1 = 0 AND id <> new.id
        ORDER BY class, id DESC LIMIT 1) WHERE class > new.class OR (class = new.class AND id < new.id));
    INSERT INTO point_blocks VALUES (new.id >> 10, 1, NOT EXISTS (
        SELECT 1 FROM point_records WHERE name_key = new.name_key AND flags & 1 = 0 AND id <> new.id
        AND (class < new.class OR (class = new.class AND id > new.id))))
    ON CONFLICT (block) DO UPDATE SET records = records + 1, firsts = firsts + excluded.firsts;
END;
CREATE TRIGGER point_blocks_delete AFTER DELETE ON point_records WHEN old.flags & 1 = 0 BEGIN
    UPDATE point_blocks SET records = records - 1, firsts = firsts - NOT EXISTS (
        SELECT 1 FROM point_records WHERE name_key = old.name_key AND flags & 1 = 0 AND id <> old.id
        AND (class < old.class OR (class = old.class AND id > old.id))) WHERE block = old.id >> 10;
    UPDATE point_blocks SET firsts = firsts + 1 WHERE block = (SELECT id >> 10 FROM (
        SELECT id, class FROM point_records WHERE name_key = old.name_key AND flags & 1 = 0 AND id <> old.id
        ORDER BY class, id DESC LIMIT 1) WHERE class > old.class OR (class = old.class AND id < old.id));
END;
CREATE TRIGGER point_blocks_update AFTER UPDATE OF name_key, class, flags ON point_records
WHEN old.name_key IS NOT new.name_key OR old.class IS NOT new.class OR old.flags & 1 <> new.flags & 1 BEGIN
    UPDATE point_blocks SET records = records - 1, firsts = firsts - NOT EXISTS (
        SELECT 1 FROM point_records WHERE name_key = old.name_key AND flags & 1 = 0 AND id <> old.id
        AND (class < old.class OR (class = old.class AND id > old.id))) WHERE block = old.id >> 10 AND old.flags & 1 = 0;
    UPDATE point_blocks SET firsts = firsts + 1 WHERE old.flags & 1 = 0 AND block = (SELECT id >> 10 FROM (
        SELECT id, class FROM point_records WHERE name_key = old.name_key AND flags & 1 = 0 AND id <> old.id
        ORDER BY class, id DESC LIMIT 1) WHERE class > old.class OR (class = old.class AND id < old.id));
    UPDATE point_blocks SET firsts = firsts - 1 WHERE new.flags & 1 = 0 AND block = (SELECT id >> 10 FROM (
        SELECT id, class FROM point_records WHERE name_key = new.name_key AND flags & 1 = 0 AND id <> new.id
        ORDER BY class, id DESC LIMIT 1) WHERE class > new.class OR (class = new.class AND id < new.id));
    INSERT INTO point_blocks SELECT new.id >> 10, 1, NOT EXISTS (
        SELECT 1 FROM point_records WHERE name_key = new.name_key AND flags & 1 = 0 AND id <> new.id
        AND (class < new.class OR (class = new.class AND id > new.id))) WHERE new.flags & 1 = 0
    ON CONFLICT (block) DO UPDATE SET records = records + 1, firsts = firsts + excluded.firsts;
END;
INSERT INTO point_blocks SELECT id >> 10, count(*), sum(rank = 1) FROM (
    SELECT id, row_number() OVER (PARTITION BY name_key ORDER BY class, id DESC) AS rank
    FROM point_records WHERE flags & 1 = 0) GROUP BY id >> 10;
)";

// Bit 1 of flags marks a deleted record, and both views leave such points out. In point_fields the
// inner union pairs a point id with each record that can carry fields for it: the point itself,
// and the results, measurements and GNSS observations that name it. One point can thus give the
// same field several times, once per owner, ordered by owner id.
constexpr const char* VIEWS = R"(
CREATE VIEW points (name, east, north, height, class) AS
    SELECT name, east, north, height, class FROM point_records WHERE flags & 1 = 0 ORDER BY id;
CREATE VIEW point_fields (name, table_name, field, value) AS
    SELECT p.name, f.table_name, f.field, f.value
    FROM (SELECT id AS point_id, id AS owner_id FROM point_records
          UNION ALL SELECT point_id, id FROM results
          UNION ALL SELECT point_id, id FROM measurements
          UNION ALL SELECT point_id, id FROM gnss_observations) AS o
    JOIN point_records AS p ON p.id = o.point_id
    JOIN fields AS f ON f.owner_id = o.owner_id
    WHERE p.flags & 1 = 0
    ORDER BY p.id, f.owner_id;
)";

/// The statements of one table. In all of them the id is the last parameter.
struct TableSqlC {
    // The table together with its indexes and its trigger, several statements in one text.
    std::string strCreate;
    std::string strInsert;
    std::string strUpdate;
    // QueryRowsById takes this text apart at "SELECT ", ", ", " FROM " and " WHERE id = ?", so a
    // change of its form has to be made there too.
    std::string strSelect;
};

// Gives the table first and what depends on it afterwards. For a table t with an owner column
// point_id, the text creates t, then the index t_by_point_id, then the trigger t_delete.
std::string MakeCreateSql(const char* szTable, const std::vector<ColumnsC::DefinitionC>& aoColumns)
{
    StringC strTable =
        UTL::Format("CREATE TABLE %s (\n    id INTEGER PRIMARY KEY REFERENCES records ON DELETE CASCADE", szTable);
    // Collected apart from the table, because an index or a trigger can only be created once its
    // table exists.
    StringC strExtras;
    for (const auto& oColumn : aoColumns) {
        strTable += UTL::Format(",\n    %s %s", oColumn.strName, oColumn.strType);
        // When a referenced record is deleted, SQLite has to find the rows that point to it; the
        // index spares it a scan of the table. Rows without a reference are left out, which keeps
        // the index small where the column is mostly empty.
        if (oColumn.bReference)
            strExtras += UTL::Format("CREATE INDEX %1$s_by_%2$s ON %1$s (%2$s) WHERE %2$s IS NOT NULL;\n", szTable,
                                     oColumn.strName);
    }
    // A row that goes with its owner must leave the register too, and take its fields along.
    if (std::ranges::any_of(aoColumns, &ColumnsC::DefinitionC::bOwner))
        strExtras += UTL::Format("CREATE TRIGGER %1$s_delete AFTER DELETE ON %1$s BEGIN\n"
                                 "    DELETE FROM records WHERE id = old.id;\nEND;\n",
                                 szTable);
    // The closing bracket comes here, after the last column, and the extras follow it.
    return (strTable + ");\n" + strExtras).Utf8();
}

// Runs the layout's fnDefine without a statement, so that it only records columns. A layout t with
// just Name() gives the columns name and name_key, hence "INSERT INTO t (name, name_key, id)
// VALUES (?, ?, ?)", "UPDATE t SET (name, name_key) = (?, ?) WHERE id = ?" and "SELECT name, NULL
// FROM t WHERE id = ?".
TableSqlC MakeTableSql(const TableLayoutC& oLayout)
{
    ColumnsC oColumns;
    oLayout.fnDefine(oColumns);
    std::vector<StringC> astrNames;
    std::vector<StringC> astrRead; ///< a derived column is read as NULL, which costs SQLite nothing to decode
    // A derived column keeps its place in the read list, since ColumnsC::Derived skips one column
    // when reading. Dropping it instead would shift the columns after it by one.
    for (const auto& oColumn : oColumns.GetDefinitions()) {
        astrNames.emplace_back(oColumn.strName);
        astrRead.emplace_back(oColumn.bDerived ? "NULL" : oColumn.strName);
    }
    const StringC strNames = UTL::Join(astrNames, ", ");
    // One mark for each column; the mark for the id is written into the statements themselves.
    const StringC strMarks = UTL::Join(std::vector<StringC>(astrNames.size(), "?"), ", ");

    return {MakeCreateSql(oLayout.szName, oColumns.GetDefinitions()),
            UTL::Format("INSERT INTO %s (%s, id) VALUES (%s, ?)", oLayout.szName, strNames, strMarks).Utf8(),
            UTL::Format("UPDATE %s SET (%s) = (%s) WHERE id = ?", oLayout.szName, strNames, strMarks).Utf8(),
            UTL::Format("SELECT %s FROM %s WHERE id = ?", UTL::Join(astrRead, ", "), oLayout.szName).Utf8()};
}

// The statements are made on the first call and the map does not change afterwards, so the
// references returned, and views into their strings, stay valid until the process ends. The map is
// never destroyed, so it can still be used while other statics are torn down. A kind without a
// layout makes at() throw std::out_of_range.
const TableSqlC& GetTableSql(RecordKindT eKind)
{
    static const auto* const s_poTables = [] {
        auto* poTables = new std::map<RecordKindT, TableSqlC>;
        for (const TableLayoutC& oLayout : GetTableLayouts())
            poTables->emplace(oLayout.eKind, MakeTableSql(oLayout));
        return poTables;
    }();
    return s_poTables->at(eKind);
}

// Serves INSERT and UPDATE alike, since both take the columns first and the id last. Returns the
// number of rows written directly. SQLite leaves out the changes made by triggers and foreign
// keys, so the bookkeeping on point_records does not add to it.
int WriteRow(JobFileC& oFile, const std::string& strSql, UniqueIdT nId, const MapT& fnMap)
{
    StatementC oStatement = oFile.PrepareWrite(strSql);
    ColumnsC oColumns(ColumnsC::CM_Write, oFile, oStatement);
    fnMap(oColumns);
    // Has to follow the mapping: parameters are numbered in the order in which they are bound.
    oStatement.Bind(nId);
    return oStatement.Finish();
}

} // namespace

// The order of the parts matters. Indexes and triggers need their tables, and the count scripts
// end by reading point_records to fill their own tables. In a new job that leaves one row of zeros
// in point_counts and no row in point_blocks.
std::string GetSchemaSql(int nVersion)
{
    std::string strSql =
        UTL::Format("PRAGMA application_id = %d; PRAGMA user_version = %d;", APPLICATION_ID, nVersion).Utf8();
    strSql += COMMON_TABLES;
    // The layouts can come in any order, because SQLite lets a foreign key name a table that is
    // created later.
    for (const TableLayoutC& oLayout : GetTableLayouts())
        strSql += GetTableSql(oLayout.eKind).strCreate;
    strSql.append(DETAIL_TABLES).append(INDEXES).append(VIEWS);
    // Version 1 gets neither script, version 2 the counts alone, and version 3 the counts and the
    // blocks. The rest of the text differs between versions only in user_version.
    if (nVersion >= COUNTED_VERSION)
        strSql.append(POINT_COUNTS);
    if (nVersion >= BLOCKS_VERSION)
        strSql.append(POINT_BLOCKS);
    return strSql;
}

// Uses the same scripts as GetSchemaSql, so that an upgraded job ends up with the tables and
// triggers of a new one. From version 1 both scripts run, from version 2 only the blocks. Their
// closing INSERT statements count the points already present, and from then on the triggers take
// over.
std::string GetUpgradeSql(int nVersion)
{
    std::string strSql;
    if (nVersion < COUNTED_VERSION)
        strSql.append(POINT_COUNTS);
    if (nVersion < BLOCKS_VERSION)
        strSql.append(POINT_BLOCKS);
    strSql.append(UTL::Format("PRAGMA user_version = %d;", SCHEMA_VERSION).Utf8());
    return strSql;
}

// A kind that has no layout gives "records", the table that the id of every laid out row refers
// to. A reference to such a kind thus still gets a valid foreign key.
const char* GetTableName(RecordKindT eKind)
{
    const auto itLayout = std::ranges::find(GetTableLayouts(), eKind, &TableLayoutC::eKind);
    return itLayout == GetTableLayouts().end() ? "records" : itLayout->szName;
}

// Puts a two-digit length before each run of digits, so that plain text order follows the numbers.
// "P9" becomes "P019" and "P10" becomes "P0210", and 01 sorts before 02. Each key then ends with a
// tab and the upper-case name.
StringC MakeNameKey(const StringC& strName)
{
    constexpr const char* DIGITS = "0123456789";
    // The length has two digits, so longer runs also get 99. Their digits are still kept in full,
    // but among themselves they sort as text and not by value.
    constexpr std::size_t LONGEST_NUMBER = 99;

    const std::string strUpper = strName.ToUpper().Utf8();
    std::string strKey;
    for (std::size_t nAt = 0; nAt < strUpper.size();) {
        // The search gives npos when the digits reach the end of the name, hence the limit to its
        // size.
        const std::size_t nEnd = std::min(strUpper.find_first_not_of(DIGITS, nAt), strUpper.size());
        if (nEnd == nAt) {
            // Anything but a digit is copied byte by byte, which leaves UTF-8 sequences whole.
            strKey += strUpper[nAt++];
            continue;
        }
        // Leading zeros do not count towards the length. A run of nothing but zeros ends up empty
        // and is written as "00", which sorts before every other number.
        nAt = std::min(strUpper.find_first_not_of('0', nAt), nEnd);
        const std::size_t nLength = std::min(nEnd - nAt, LONGEST_NUMBER);
        strKey += {DIGITS[nLength / 10], DIGITS[nLength % 10]};
        strKey.append(strUpper, nAt, nEnd - nAt);
        nAt = nEnd;
    }
    // The name itself keeps "P1" and "P01" apart.
    return strKey + '\t' + strUpper;
}

// Takes the gap to the box along each axis, 0 where the position lies within its range. For a box
// from 0 to 10 both ways, the position (13, 14) has gaps of 3 and 4 and so a distance of 5.
double GetDistance(const ExtentC& oBox, double dEast, double dNorth)
{
    return std::hypot(std::max({oBox.dMinEast - dEast, dEast - oBox.dMaxEast, 0.0}),
                      std::max({oBox.dMinNorth - dNorth, dNorth - oBox.dMaxNorth, 0.0}));
}

// Maps two columns, the name and right after it the key that searches and indexes use. Writing
// both here keeps the key in step with the name.
void ColumnsC::Name(StringC& strName)
{
    (*this)("name", strName);
    // The key is worked out only for a write. A definition needs just the type of the value, and a
    // read skips the column.
    Derived("name_key", m_eMode == CM_Write ? MakeNameKey(strName) : StringC());
}

// The current time is put into the referenced value itself, so the caller's object holds the same
// time as the row. The test is made only when writing; a 0 that is read stays 0.
void ColumnsC::Time(const char* szName, double& dTime)
{
    if (m_eMode == CM_Write && dTime == 0)
        dTime = UTL::ClockC::Now();
    (*this)(szName, dTime);
}

// The column may be NULL even for an owner, because an empty reference is bound as NULL and SET
// NULL needs a column that allows it. The two flags make MakeCreateSql add the index and, for an
// owner, the trigger that clears the register.
void ColumnsC::DefineReference(const char* szName, RecordKindT eTarget, bool bOwner)
{
    const StringC strType =
        UTL::Format("INTEGER REFERENCES %s ON DELETE %s", GetTableName(eTarget), bOwner ? "CASCADE" : "SET NULL");
    m_aoDefinitions.push_back({szName, strType.Utf8(), true, bOwner});
}

// The id is the primary key, so a single step tells whether the record exists. The mapping runs
// while the statement stands on that row, and leaving the function resets it.
void ReadRow(const DbRefC& oRef, RecordKindT eKind, const MapT& fnMap)
{
    StatementC oStatement = FileOf(oRef).Query(GetTableSql(eKind).strSelect, oRef);
    if (!oStatement.Step())
        ThrowNotFound();
    ColumnsC oColumns(ColumnsC::CM_Read, FileOf(oRef), oStatement);
    fnMap(oColumns);
}

// Turns the select of one row into one of the whole table: "SELECT name, NULL FROM t WHERE id = ?"
// becomes "SELECT id, name, NULL FROM t ORDER BY id". The caller has to take the id from each row
// before it runs the mapping. Columns named in astrAsNull keep their place, so the same mapping
// fits; a name that matches no column has no effect.
StatementC QueryRowsById(JobFileC& oFile, RecordKindT eKind, std::initializer_list<std::string_view> astrAsNull)
{
    const std::string_view strSelect = GetTableSql(eKind).strSelect;
    const std::size_t nFrom = strSelect.find(" FROM ");
    std::string strSql = "SELECT id";
    std::string_view strColumns = strSelect.substr(0, nFrom).substr(std::strlen("SELECT "));
    while (!strColumns.empty()) {
        const std::size_t nEnd = std::min(strColumns.find(", "), strColumns.size());
        const std::string_view strColumn = strColumns.substr(0, nEnd);
        strSql.append(", ").append(std::ranges::count(astrAsNull, strColumn) == 0 ? strColumn : "NULL");
        // Steps over the column and the ", " behind it. The last column has none, so the step is
        // limited to what is left.
        strColumns.remove_prefix(std::min(nEnd + 2, strColumns.size()));
    }
    // Keeps the part from " FROM " up to the condition on the id, which would otherwise ask for a
    // parameter.
    return oFile.Query(strSql.append(strSelect.substr(nFrom, strSelect.rfind(" WHERE id = ?") - nFrom)) +
                       " ORDER BY id");
}

// A row that is written with the values it already had still counts as changed, so 0 means that no
// row has this id.
void UpdateRow(const DbRefC& oRef, RecordKindT eKind, const MapT& fnMap)
{
    if (WriteRow(FileOf(oRef), GetTableSql(eKind).strUpdate, oRef.GetUniqueId(), fnMap) == 0)
        ThrowNotFound();
}

// The id is registered first, since the new row's primary key is a foreign key into records.
UniqueIdT InsertRow(JobFileC& oFile, RecordKindT eKind, const MapT& fnMap)
{
    const UniqueIdT nId = oFile.Register(eKind);
    WriteRow(oFile, GetTableSql(eKind).strInsert, nId, fnMap);
    return nId;
}

} // namespace ODM
