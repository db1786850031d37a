#pragma once

#include "GUI_ListIterator.hpp"
#include "GUI_Model.hpp"
#include "KVT_Ids.hpp"
#include "ODM_Accessor.hpp"
#include "ODM_Database.hpp"

#include <vector>

namespace QTF {
class SurveyModelC;
}

namespace KVT {

/// Folds an angle above π to below 0, so that zenith angles about the zenith compare as one range: π stays, 3π/2
/// becomes −π/2, 2π becomes 0, and negative angles stay as they are.
double NormaliseAngle(double dAngle);

/// A sector of zenith angles in the profile plane that the scan covers with points spaced by an increment. The scan
/// runs down through it: it enters at the start angle, which folded lies above the end angle.
struct AngularSectorC {
    ODM::DbRefC oRecord{}; ///< null until stored
    double dAngleStart = 0.0;
    double dAngleEnd = 0.0;
    bool bMeasure = false; ///< off: kept in the table, but not scanned
    double dDistIncrement = 0.0;
    StringC strLimitId{};
};

/// One sector in the tunnel job: a record of the job that owns the fields below.
class AngularLimitsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    static constexpr const char* RECORD_NAME = "ScanAngLimit";
    static constexpr int RECORD_KIND = 2;
    static constexpr int RECORD_TYPE = APPL_TunnelScan;

    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("ScanAngLimit");
    bool HasDefaults() const override { return false; }

    ODM_FIELD(Text, LimitId, "_LimitId");
    ODM_FIELD(Angle, AngleStart, "_AngleStart", 0.0);
    ODM_FIELD(Angle, AngleEnd, "_AngleEnd", 0.0);
    ODM_FIELD(Bool, MeasStatus, "_MeasStatus");
    ODM_FIELD(Length, DistIncrement, "_DistIncrement", 0.0);

    /// The fields of a sector.
    void WriteSector(const AngularSectorC& oSector);
};

/// The sectors of the open tunnel job, in the order stored, and the values of the one that is being entered or edited.
/// Every change reaches the job first, and the list only once the job has taken it.
class AngularLimitsModelC : public GUI::ModelC {
public:
    enum EditModeT { EM_New = 1, EM_Edit = 2 };

    AngularLimitsModelC() { ResetEditValues(); }

    const std::vector<AngularSectorC>& GetSectors() const { return m_aoSectors; }
    /// Tests and sectors that are not read from a job.
    void SetSectors(std::vector<AngularSectorC> aoSectors) { m_aoSectors = std::move(aoSectors); }

    /// Replaces the list by the job's sectors. A record without an id ends the reading with false; those before it
    /// stay.
    bool ReadAngLimitsFromKbz();
    /// Stores the edit values as a new sector and appends it.
    bool AddAngLimit();
    /// One sector between the physical limits, measured every 0.5: the list holds just that one afterwards.
    bool CreateDefaultAngLimit();
    /// Writes the sector into its record, then into the list at that index. A sector whose record is gone changes
    /// neither.
    bool UpdateAngLimitResult(const AngularSectorC& oSector, std::size_t iIndex);
    bool DeleteAngLimit(std::size_t iIndex);
    /// Deletes every sector's record, then empties the list; nothing changes if the job refuses.
    bool DeleteAllAngularLimits();

    void ResetEditValues();
    void SetEditValues(const AngularSectorC& oSector);
    AngularSectorC& GetEditValues() { return m_oEdit; }
    const AngularSectorC& GetEditValues() const { return m_oEdit; }
    int GetEditMode() const { return m_nEditMode; }
    void SetEditMode(int nMode) { m_nEditMode = nMode; }

    /// The tunnel job, or a closed one.
    static ODM::DbDatabaseC GetTunnelJob();

private:
    static std::vector<ODM::AttachmentRefC> SelectRecords(const ODM::DbDatabaseC& oJob);
    static void WriteNew(const ODM::DbDatabaseC& oJob, AngularSectorC& oSector);

    std::vector<AngularSectorC> m_aoSectors;
    AngularSectorC m_oEdit;
    int m_nEditMode = EM_New;
};

/// Walks the sectors of a model, by their ids.
class AngularLimitsIteratorC : public GUI::ListIteratorC {
public:
    explicit AngularLimitsIteratorC(AngularLimitsModelC& oModel) : m_oModel(oModel) {}

    int GetItemCount() const override { return static_cast<int>(m_oModel.GetSectors().size()); }
    StringC GetElementStr() const override { return GetCurrentSector().strLimitId; }
    /// The nearest search goes to the smallest id that is not below the text, or else to the first.
    bool Search(const StringC& strText, bool bNearest = false) override;
    /// Only with sectors.
    const AngularSectorC& GetCurrentSector() const { return m_oModel.GetSectors()[GetIndex()]; }

private:
    AngularLimitsModelC& m_oModel;
};

} // namespace KVT
