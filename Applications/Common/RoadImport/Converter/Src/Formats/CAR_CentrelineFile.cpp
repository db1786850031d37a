#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"
#include "CNV_Error.hpp"
#include "CNV_File.hpp"
#include "CNV_LogTexts.hpp"
#include "Formats/CAR_Files.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

namespace CAR {
namespace {

using enum GMP::GeometryBaseC::GeometryTypeE;

/// "number, station, type, north, east", and for a spiral point "radius, unused, sense".
struct RecordC {
    double dStation = 0.0;
    std::string strType;
    GMP::Point3DC oPoint;
    double dSpiralRadius = 0.0;
    bool bSpiralTurnsLeft = true;
    bool bEnd = false; ///< "0,0,L,0,0", perhaps with blanks

    CNV::HzTangent Begins(GMP::GeometryBaseC::GeometryTypeE eType, double dRadius = 0.0) const
    {
        return {eType, oPoint, dStation, dRadius};
    }
};

/// Nothing for a line that is no record.
std::optional<RecordC> ParseRecord(std::string_view strLine)
{
    UTL::ScannerC oScanner(strLine);
    const auto Next = [&] { return oScanner.Take(',') ? oScanner.Number() : std::nullopt; };
    const std::optional<int> oNumber = oScanner.Integer();
    const std::optional<double> oStation = oNumber ? Next() : std::nullopt;
    if (!oStation || !oScanner.Take(','))
        return std::nullopt;
    const std::string_view strType = oScanner.TakeAnyOf("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const std::optional<double> oNorth = Next();
    const std::optional<double> oEast = Next();
    if (strType.empty() || strType.size() > 2 || !oNorth || !oEast)
        return std::nullopt;

    RecordC oRecord{*oStation, std::string(strType), {*oEast, *oNorth}, Next().value_or(0.0)};
    Next();
    oRecord.bSpiralTurnsLeft = Next().value_or(0.0) >= 0.0;
    // A field may follow, but nothing may cling to a number: "1000,5" is no easting of 1000.
    if (const std::string_view strRest = oScanner.Rest(); !strRest.empty() && !strRest.starts_with(','))
        return std::nullopt;
    oRecord.bEnd = strType == "L" && *oNumber == 0 && *oStation == 0.0 && *oNorth == 0.0 && *oEast == 0.0;
    return oRecord;
}

bool IsBlank(std::string_view strLine)
{
    return strLine.find_first_not_of(" \t\r") == std::string_view::npos;
}

class CarlsonCentrelineFile {
public:
    CarlsonCentrelineFile(const StringC& strPath, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment)
        : m_oFile(strPath), m_oBuilder(oAlignment, eUnit)
    {
    }

    void Read()
    {
        std::optional<RecordC> oRecord = ReadRecord();
        if (!oRecord || oRecord->bEnd || (oRecord->strType != "L" && oRecord->strType != "PC"))
            return;
        m_oBuilder.AddFirstTangent(oRecord->strType == "L" ? oRecord->Begins(GT_LineSegment) : ReadArc(*oRecord));

        while ((oRecord = ReadRecord()) && !oRecord->bEnd) {
            if (oRecord->strType == "PC")
                m_oBuilder.AddTangent(ReadArc(*oRecord));
            else if (oRecord->strType == "TS")
                AddArcWithSpirals(*oRecord);
            else if (oRecord->strType == "SP")
                AddSpiralTo(*oRecord);
            else
                m_oBuilder.AddTangent(oRecord->Begins(GT_LineSegment));
        }
        if (!oRecord)
            CheckRest();
    }

private:
    /// Nothing at the end of the file, and for a line that is no record, which is kept.
    std::optional<RecordC> ReadRecord()
    {
        const std::optional<std::string_view> oLine = m_oFile.ReadLine();
        m_oLastLine = oLine ? std::optional<std::string>(*oLine) : std::nullopt;
        return oLine ? ParseRecord(*oLine) : std::nullopt;
    }

    /// A line that is no record ends the centreline. Unless nothing follows it, the records after it are lost.
    void CheckRest()
    {
        if (!m_oLastLine)
            return;
        const int nLine = m_oFile.GetLineNumber();
        const StringC strLine = StringC::FromUtf8OrLatin1(*m_oLastLine).Trimmed();
        bool bLost = !IsBlank(*m_oLastLine);
        while (const std::optional<std::string_view> oLine = bLost ? std::nullopt : m_oFile.ReadLine())
            bLost = !IsBlank(*oLine);
        if (bLost)
            UTL::Log::Instance().Error(UTL::Format(CNV::LOG_CENTRELINE_CUT, nLine, strLine));
    }

    /// Of any type if none is given.
    RecordC Expect(std::string_view strType = {})
    {
        const std::optional<RecordC> oRecord = ReadRecord();
        if (!oRecord || (!strType.empty() && oRecord->strType != strType))
            throw CNV::ErrorC::At(m_oFile.GetPosition());
        return *oRecord;
    }

    /// The centre's record follows the start's, and holds the deflection in place of a station: positive to the left.
    CNV::HzTangent ReadArc(const RecordC& oStart)
    {
        const RecordC oCentre = Expect("R");
        m_dLastRadius = oStart.oPoint.GetClosestDistance(oCentre.oPoint);
        return oStart.Begins(GT_CircularArcSegment, oCentre.dStation > 0.0 ? -m_dLastRadius : m_dLastRadius);
    }

    void AddArcWithSpirals(const RecordC& oStart)
    {
        Expect(); // where the tangents meet
        const CNV::HzTangent oArc = ReadArc(Expect("SC"));
        m_oBuilder.AddTangent(oStart.Begins(GT_ClothoidSegment, CNV::STRAIGHT_RADIUS));
        m_oBuilder.AddTangent(oArc);
        m_oBuilder.AddTangent(Expect("CS").Begins(GT_ClothoidSegment, oArc.dRadius));
    }

    /// Only its end tells that the element from the last point is a spiral: with a radius into a curve, else out of
    /// one. The sense is a field of its own, so a radius's sign tells nothing.
    void AddSpiralTo(const RecordC& oEnd)
    {
        constexpr double NO_RADIUS = 1e-5;
        const double dSign = oEnd.bSpiralTurnsLeft ? -1.0 : 1.0;
        if (std::abs(oEnd.dSpiralRadius) < NO_RADIUS) {
            m_oBuilder.ChangeLastTangent(GT_ClothoidSegment, dSign * m_dLastRadius);
            m_oBuilder.AddTangent(oEnd.Begins(GT_LineSegment));
        } else {
            m_dLastRadius = std::abs(oEnd.dSpiralRadius);
            m_oBuilder.ChangeLastTangent(GT_ClothoidSegment, 0.0);
            m_oBuilder.AddTangent(oEnd.Begins(GT_CircularArcSegment, dSign * m_dLastRadius));
        }
    }

    CNV::FileC m_oFile;
    CNV::HorizontalAlignmentBuilderC m_oBuilder;
    std::optional<std::string> m_oLastLine;
    double m_dLastRadius = 0.0;
};

} // namespace

void ReadCentrelineFile(const StringC& strPath, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment)
{
    CarlsonCentrelineFile(strPath, eUnit, oAlignment).Read();
    UTL::Log::Instance().Info(UTL::Format(CNV::LOG_SEGMENT_COUNT, oAlignment.GetSegmentCount()));
}

} // namespace CAR
