#pragma once

#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "QSDT_Format.hpp"

#include <array>
#include <memory>
#include <vector>

namespace QSDT {

/// Application numbers whose points the export reads: measured against a line, staked to it, staked in a grid.
enum ApplicationT { AP_Measure = 10011, AP_Stake = 10012, AP_GridStake = 10013 };

/// The job that holds the reference line, as the export names it. Reading needs a current transaction.
class JobInfoC {
public:
    bool Read(const ODM::DbDatabaseC& oJob);

    StringC GetName() const { return m_strName; }
    StringC GetDescription() const { return m_strDescription; }
    StringC GetCreator() const { return m_strCreator; }
    StringC GetDate() const { return m_strDate; }
    StringC GetTime() const { return m_strTime; }

private:
    StringC m_strName;
    StringC m_strDescription;
    StringC m_strCreator;
    StringC m_strDate;
    StringC m_strTime;
};

/// One staked or measured point as the thirty texts of the export, in the order of the CSV columns. A value that the
/// job cannot give is the placeholder "-----", or 0 in the output unit where the format has always written 0.
class StakedPointDataC {
public:
    enum TextT {
        PT_MeasStation,
        PT_DesignStation,
        PT_DeltaStation,
        PT_MeasOffset,
        PT_DesignOffset,
        PT_DeltaOffset,
        PT_MeasOrthoHt,
        PT_MeasEllipHt,
        PT_DesignOrthoHt,
        PT_DesignEllipHt,
        PT_DeltaHt,
        PT_CutFill,
        PT_HzPointType,
        PT_VtPointType,
        PT_VerticalShift,
        PT_PointName,
        PT_CQ3D,
        PT_InstrumentGroup,
        PT_MeasNorth,
        PT_DesignNorth,
        PT_DeltaNorth,
        PT_MeasEast,
        PT_DesignEast,
        PT_DeltaEast,
        PT_Code,
        PT_CodeDescription,
        PT_Annotation1,
        PT_Annotation2,
        PT_Date,
        PT_Time,
        PT_Count
    };

    StakedPointDataC(ODM::PointRefC oPoint, const DistanceFormatC& oFormat) : m_oPoint(oPoint), m_oFormat(oFormat) {}

    /// Fills all thirty texts anew from the point and its result of that application. Grid points are read like
    /// staked ones. False without a current transaction. A database error passes on.
    bool Read(int nApplication);

    const StringC& GetText(int nText) const { return m_astrTexts[nText]; }
    const ODM::PointRefC& GetPoint() const { return m_oPoint; }

private:
    void SetText(int nText, StringC strText) { m_astrTexts[nText] = std::move(strText); }
    /// A station or a distance as the sheet writes it; the mark of a missing value where there is none.
    StringC GetStationText(const std::optional<double>& oValue) const;
    StringC GetDistanceText(double dValue) const;
    /// The texts that the result fills, as they stand without one: missing, empty, or a distance of 0.
    void ClearResultTexts();
    /// The texts of the point's result record; with `bStake`, those that only a staked point has too.
    void ReadResult(int nApplication, bool bStake);
    /// Name, code and its description, annotations, date and time of the point itself.
    void ReadPointTexts();

    ODM::PointRefC m_oPoint;
    DistanceFormatC m_oFormat;
    std::array<StringC, PT_Count> m_astrTexts{};
};

/// A stored reference line and the points that were measured or staked against it, found through the settings
/// records of the application runs in the measurement job.
class StakedLineC {
public:
    StakedLineC(ODM::FeatureRefC oFeature, const DistanceFormatC& oFormat);

    /// Name, start and end station and length from the stored line; false when the end could not be read.
    bool ReadFeature();
    /// Appends the points of every run of the application on this line of the control job, in the order of the runs.
    /// Grid staking counts as staking. A database error passes on.
    bool LoadPoints(const ODM::DbDatabaseC& oControlJob, const ODM::DbDatabaseC& oMeasJob, int nApplication);
    bool IsLoaded() const { return m_bLoaded; }

    const std::vector<std::unique_ptr<StakedPointDataC>>& GetPoints() const { return m_apPoints; }
    const ODM::FeatureRefC& GetFeature() const { return m_oFeature; }
    StringC GetLineName() const { return m_strLineName; }
    StringC GetStartStation() const { return m_strStartStation; }
    StringC GetEndStation() const { return m_strEndStation; }
    StringC GetLineLength() const { return m_strLineLength; }

private:
    ODM::FeatureRefC m_oFeature;
    DistanceFormatC m_oFormat;
    bool m_bLoaded = false;
    std::vector<std::unique_ptr<StakedPointDataC>> m_apPoints;
    StringC m_strLineName;
    StringC m_strStartStation;
    StringC m_strEndStation;
    StringC m_strLineLength;
};

/// The application records whose points belong to a run of that application: staking includes grid staking.
std::vector<int> GetRunNumbers(int nApplication);

} // namespace QSDT
