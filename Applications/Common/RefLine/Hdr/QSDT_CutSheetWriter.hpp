#pragma once

#include "QSDT_StakedData.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

#include <string>

namespace QSDT {

/// Writes the points measured or staked against one reference line to a file: an XML document in ISO-8859-1 that
/// carries the style sheet of a cut sheet, or a table of 31 comma-separated columns with a title line. Characters
/// beyond Latin-1 become blanks.
///
/// Both writes need the caller's read transaction. The file is written aside and replaces an old one only once it is
/// whole. The points of the line are collected at the first write; their texts are read anew for every write.
class CutSheetWriterC {
public:
    /// The points are those of the application's runs (10011 measure, 10012 stake, which includes grid staking) on
    /// the line of the control job; they are read from the measurement job.
    CutSheetWriterC(const ODM::DbDatabaseC& oControlJob, const ODM::DbDatabaseC& oMeasJob, ODM::FeatureRefC oLine,
                    const DistanceFormatC& oFormat, const QAF::AppVersionC& oVersion, int nApplication);
    virtual ~CutSheetWriterC() = default;
    CutSheetWriterC(const CutSheetWriterC&) = delete;
    CutSheetWriterC& operator=(const CutSheetWriterC&) = delete;

    /// True once the file is in place. A database error passes on, and the old file stays.
    bool WriteXmlFile(const StringC& strPath);
    bool WriteCsvFile(const StringC& strPath);
    /// What the file system said of the last failed write; empty if it did not get that far.
    const StringC& GetErrorText() const { return m_strError; }
    bool WasDeviceFull() const { return m_bDeviceFull; }

    /// Every "&" becomes "&amp;", every double quote "&quot;" and every "<" "&lt;"; ">" and "'" stay.
    static StringC EscapeXml(const StringC& strText);
    /// The values joined by ", "; a value with a comma, a double quote or a line break is quoted, its quotes doubled.
    static StringC JoinCsv(const std::vector<StringC>& astrValues);

private:
    bool Write(const StringC& strPath, bool bXml);
    void WriteLine(const StringC& strLine);
    void WriteXmlBody();
    /// The units, the application and the control job.
    void WriteXmlHeading();
    void WriteXmlPoint(StakedPointDataC& oPoint);
    void WriteCsvBody();
    void WriteCsvHeader();
    void WriteCsvPoint(StakedPointDataC& oPoint, const StringC& strLineName);
    void LoadPoints(StakedLineC& oLine);

    ODM::DbDatabaseC m_oControlJob;
    ODM::DbDatabaseC m_oMeasJob;
    std::vector<std::unique_ptr<StakedLineC>> m_apLines;
    DistanceFormatC m_oFormat;
    QAF::AppVersionC m_oVersion;
    int m_nApplication;
    std::string m_strBytes;
    StringC m_strError;
    bool m_bDeviceFull = false;
};

} // namespace QSDT
