#pragma once

#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"
#include "CNV_File.hpp"

#include <array>

namespace GEN {

/// Reads the strings of one GENIO file. Their records have 2 to 5 fields (points), 6 to 11 (points with chainages) or
/// 12 (with codes that tell where lines, arcs and clothoids begin). Format and field count carry over to later strings.
class StringlineReaderC {
public:
    StringlineReaderC(CNV::FileC& oFile, UTL::FileLengthUnitT eUnit) : m_oFile(oFile), m_eUnit(eUnit) {}

    /// From a line such as "001FORMAT(3F10.3)".
    void SetFormat(std::string_view strLine);
    /// Takes the options, such as "MC10,7=3", and gives the label; empty if there is none.
    StringC ReadHeader(std::string_view strOptions);
    /// Reads the records up to the end marker. False if they give no line (logged), or if a value that the line needs
    /// is not a number (logged with its line); throws CNV::ErrorC if the format is bad or the file ends first.
    bool ReadString(CNV::AlignmentElmC& oAlignment);
    /// Whether the string last read was left out, and the log says why: a value that is not a number, or fewer than
    /// two points.
    bool HasSaidWhy() const { return !m_strBadValue.IsEmpty(); }

private:
    static constexpr std::size_t MAX_FIELDS = 12;

    struct SegmentPoint {
        CNV::HzTangent oTangent;
        double dGrade = 0.0;
        bool bInPlan = true;    ///< an element of the plan begins or ends here
        bool bInProfile = true; ///< the same for the profile
    };

    /// The points between two breaks.
    using RunT = std::vector<SegmentPoint>;

    void ApplyFormat();
    /// Throws CNV::ErrorC, naming the format, if a field of the string has no width.
    void CheckWidths(const StringC& strLabel) const;
    /// False for the end marker.
    bool ReadRecord();
    /// Notes the first value of the string that it needs and cannot read.
    void CheckValues(const std::array<int, MAX_FIELDS>& anLines);
    double GetValue(std::size_t ulField) const;
    SegmentPoint GetPoint() const;
    std::vector<RunT> ReadRuns();
    void BuildFromPoints(std::vector<RunT>& aoRuns, CNV::AlignmentElmC& oAlignment) const;
    bool BuildFromElements(const std::vector<RunT>& aoRuns, CNV::AlignmentElmC& oAlignment) const;

    CNV::FileC& m_oFile;
    UTL::FileLengthUnitT m_eUnit;
    std::string m_strFormat;
    std::size_t m_ulFieldCount = 0;
    std::array<std::size_t, MAX_FIELDS> m_aulWidths{};
    std::array<std::string, MAX_FIELDS> m_astrFields;
    GMP::CoordC m_oOrigin; ///< added to the plan; its height is that of records without one
    GMP::CoordC m_oEndMarker;
    StringC m_strBadValue;
    StringC m_strBadOption; ///< of the string's header
};

} // namespace GEN
