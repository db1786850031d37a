#pragma once

#include "CNV_JobProperties.hpp"
#include "DXF_Entities.hpp"

#include <array>
#include <functional>
#include <map>
#include <unordered_map>

namespace CNV {
class FileC;
}

namespace DXF {

/// Takes the entities of a drawing. What it is handed is good only during the call.
class DxfProcessorI {
public:
    virtual ~DxfProcessorI() = default;

    /// Asked when an entity begins; false skips it.
    virtual bool AcceptEntity(EntityKindE /*eKind*/) { return true; }
    virtual void ProcessPoint(const PointC& /*oPoint*/) {}
    virtual void ProcessInsert(const PointC& /*oPoint*/) {}
    virtual void ProcessLine(const LineC& /*oLine*/) {}
    virtual void ProcessArc(const ArcC& /*oArc*/) {}
    virtual void ProcessPolyline(const PolylineC& /*oPolyline*/) {}
    /// Three corners, or four if the fourth is another point. A face that is not taken comes again as a closed
    /// polyline.
    virtual bool ProcessFace(const AttributesC& /*oAttributes*/, const std::vector<GMP::Point3DC>& /*aoCorners*/)
    {
        return false;
    }
    virtual void ProcessLayer(const StringC& /*strName*/) {}
    /// Whether a face whose first three corners are not all given a height is left out, counted and named.
    virtual bool NeedsFaceHeights() const { return false; }
};

/// Assembles the entities of one ASCII DXF file from its pairs of group code and value. Blocks are skipped, and
/// geometry that cannot be built is dropped. An entity with a value that is not a finite number within 1e12 (text,
/// NaN, infinity, a number with text after it), one with a coordinate beyond a job's range in metres, and a face
/// without a corner, are left out, with an error in the log that names the line: they are never read as 0 or as the
/// number that the text begins with. A polyline is left out for any of its vertices. An entity without a layer is on
/// the layer "0".
class DxfReaderC {
public:
    explicit DxfReaderC(DxfProcessorI& oProcessor) : m_oProcessor(oProcessor) {}

    /// Factors for the coordinates; that of z also scales elevations and radii.
    void SetScale(double dX, double dY, double dZ) { m_oScale = {dX, dY, dZ}; }
    /// Scales to metres, and mirrors the axes that the display settings reverse.
    void SetUnit(UTL::FileLengthUnitT eUnit);

    /// An entity is finished by the next pair with the code 0. The line is that of the value, for the log.
    void ProcessPair(int nCode, std::string_view strValue, int nLine = 0);
    /// All pairs of a file up to its EOF, asking after each whether to go on; what follows EOF is no part of the
    /// drawing, and the log names its first line that is not blank. Throws CNV::ErrorC for a binary drawing, for one
    /// that is cut (that ends inside a section), and for one that is damaged: a code line that is not a whole number
    /// from -5 to 1071 is a sign of pairs out of step, unless it and every line after it are blank.
    void Read(CNV::FileC& oFile, const std::function<bool()>& fnGoOn);

    /// Entities left out for a value that is not a number, and what the log says of the first.
    int GetLeftOutCount() const { return m_nLeftOut; }
    const StringC& GetFirstLeftOut() const { return m_strFirstLeftOut; }
    /// The entities among the drawing's that were passed over, by their kind, because the processor does not take
    /// them or no drawing holds such a kind (a misspelt name); what is part of another entity (a vertex, an
    /// attribute) counts with it. Read logs them once at the end: the kinds not taken as information, the unknown
    /// ones as a warning.
    const std::map<std::string, int>& GetPassedOver() const { return m_oPassedOver; }
    int GetUnknownCount() const { return m_nUnknown; }

private:
    struct VertexC {
        GMP::CoordC oPoint;
        double dBulge = 0.0;
    };

    /// The groups of the entity being read. A POLYLINE keeps its own until SEQEND.
    struct GroupsC {
        AttributesC oAttributes;
        ExtrusionC oExtrusion;
        std::array<GMP::CoordC, 4> aoPoints;
        double dBulge = 0.0;
        double dElevation = UNDEFINED;
        double dRadius = UNDEFINED;
        double dStartAngle = UNDEFINED;
        double dEndAngle = UNDEFINED;
        bool bExtendedData = false;
        StringC strBadValue; ///< the first value that is not a number, with its line
    };

    /// Throws the damage of a code line unless it and the rest of the file are blank.
    static void PassOverBlankEnd(CNV::FileC& oFile, std::string_view strLine);
    static void NoteWhatFollows(CNV::FileC& oFile);
    void BeginEntity(std::string_view strName);
    void NotePassedOver(std::string_view strName);
    void NamePassedOver() const;
    void ProcessGroup(int nCode, std::string_view strValue);
    void ProcessNumber(int nCode, double dValue);
    /// The factor to metres of a coordinate's group code, or nothing for a code that gives no coordinate.
    std::optional<double> GetCoordinateScale(int nCode) const;
    /// The whole number of a value, or nothing after marking the entity as bad.
    std::optional<int> TakeInteger(std::string_view strValue);
    /// Marks the entity as bad, unless it already is: only the first reason is named.
    void LeaveOut(StringC strReason);
    void FinishEntity();
    /// False, after logging, if the entity had a bad value.
    bool IsSound();
    void FinishVertex();
    void FinishPolyline(const ExtrusionC& oExtrusion);
    void FinishFace();
    void FinishArc();
    void FinishLayer();
    void BeginPolyline();
    PointC MakePoint() const;
    AttributesC GetAttributes() const;

    DxfProcessorI& m_oProcessor;
    GMP::CoordC m_oScale{1.0, 1.0, 1.0};
    EntityKindE m_eKind = EK_None;
    std::string m_strEntity;
    int m_nLine = 0;
    int m_nEntityLine = 0; ///< where the entity being read begins
    int m_nLeftOut = 0;
    StringC m_strFirstLeftOut;
    GroupsC m_oGroups;
    PolylineC m_oPolyline;
    std::vector<VertexC> m_aoVertices;
    std::unordered_map<StringC, int> m_oLayerColours;
    std::map<std::string, int> m_oPassedOver;
    int m_nFurtherKinds = 0; ///< entities of kinds beyond those that the map holds
    int m_nUnknown = 0;
    /// Whether the entities that begin now are the drawing's: in its ENTITIES section, or in no section at all.
    bool m_bAmongEntities = true;
    bool m_bSectionOpened = false; ///< until the section's name
    bool m_bInSection = false;
    bool m_bInBlock = false;
    bool m_bPolylineOpen = false;
    bool m_bTwoDimensional = true;
};

} // namespace DXF
