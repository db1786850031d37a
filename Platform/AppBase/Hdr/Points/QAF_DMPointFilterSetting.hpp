#pragma once

#include "ODM_Point.hpp"

namespace CPI {
class ConfigSetArchiveC;
}

namespace QAF {

/// Which points the surveyor wants to see or export, and in which order. Only the values of the chosen kind count.
struct DMPointFilterSettingC {
    /// Stored in the settings.
    enum KindT {
        FK_HighestClass = 1, ///< One record for each point id.
        FK_IdRange = 2,
        FK_IdMask = 3,
        FK_All = 4,
        FK_Time = 5,
        FK_Class = 6,
        FK_Instrument = 7,
        FK_Code = 8,
        FK_Radius = 9,
    };

    KindT eKind = FK_HighestClass;
    ODM::PointOrderT eOrder = ODM::PO_OldestFirst;
    StringC strFirstId{}; ///< An empty end of the range is open.
    StringC strLastId{};
    StringC strIdMask = "*";
    double dFirstDay = UNDEFINED; ///< Time stamps; both days count in full, and an undefined one is an open end.
    double dLastDay = UNDEFINED;
    ODM::PointClassT eClass = ODM::PC_Control;
    SDI::SensorKindT eSensor = SDI::SENSOR_Tps;
    StringC strCodeMask = "*";
    StringC strCentreId{}; ///< In a job without that point the radius filter acts as `FK_HighestClass`.
    double dRadius = 100.0;

    void Reset() { *this = {}; }
    /// Whether it leaves out whole points, not just their further records.
    bool IsRestricting() const { return eKind != FK_HighestClass && eKind != FK_All; }

    /// Adds its criterion to a filter. Points flagged as deleted never pass. Throws `ODM::DbErrorC`.
    ODM::PointFilterC GetFilter(const ODM::DbDatabaseC& oJob, ODM::PointFilterC oFilter = {}) const;
    ODM::SelectionC<ODM::PointRefC> Select(const ODM::DbDatabaseC& oJob) const;

    /// All values, as the next ones of an open entry. An entry that does not hold them gives the defaults.
    void Read(CPI::ConfigSetArchiveC& oArchive);
    void Write(CPI::ConfigSetArchiveC& oArchive) const;

    /// The filter of the point lists, which is remembered.
    static DMPointFilterSettingC GetCurrent();
    static void SetCurrent(const DMPointFilterSettingC& oSetting);
};

/// What an application asks of a point list, on top of the surveyor's filter.
struct DMSettingsC {
    ODM::PointFilterC oFilter{};
    std::optional<ODM::PointOrderT> eOrder{}; ///< In place of the surveyor's.
    bool bUseSurveyorFilter = true;
};

} // namespace QAF
