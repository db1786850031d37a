/*
 * Reads a text drawing as pairs of lines, a group code and its value, and hands finished points,
 * lines, arcs, faces, polylines and layers to a processor. Code 0 names the next entity and
 * thereby ends the one before, so values are gathered in m_oGroups and an entity is built only
 * when its successor arrives. Coordinates are scaled as they are stored, so the scale must be set
 * before Read. A POLYLINE spans several entities: its vertices collect in m_aoVertices until
 * SEQEND. A bad value does not stop the reading; it marks the entity, which is then logged and
 * left out.
 */
#include "DXF_DxfReader.hpp"

#include "CNV_Error.hpp"
#include "CNV_File.hpp"
#include "CNV_Texts.hpp"
#include "GUI_Config.hpp"
#include "MAT_Angle.hpp"
#include "ODM_JobRange.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

#include <ranges>

namespace DXF {
namespace {

using GMP::Point3DC;

// The coordinate codes are those of the first point. Adding 1 to 3 gives the further points, so
// 11, 21 and 31 hold the second one.
enum GroupCodeE {
    GC_Entity = 0,
    GC_Name = 2,
    GC_Layer = 8,
    GC_FirstX = 10,
    GC_FirstY = 20,
    GC_FirstZ = 30,
    GC_Elevation = 38,
    GC_Radius = 40,
    GC_Bulge = 42,
    GC_StartAngle = 50,
    GC_EndAngle = 51,
    GC_Colour = 62,
    GC_Flags = 70,
    GC_ExtrusionX = 210,
    GC_ExtrusionY = 220,
    GC_ExtrusionZ = 230,
    GC_ExtendedData = 1001
};

/// Where an entity without a layer of its own is drawn.
constexpr const char* DEFAULT_LAYER = "0";

/// The group codes that a drawing may hold.
constexpr int FIRST_CODE = -5;
constexpr int LAST_CODE = 1071;

// These are bits that may be combined: 9 is a closed polyline in three dimensions.
enum PolylineFlagE { PF_Closed = 1, PF_ThreeDimensional = 8 };
// Both numbers make GetAttributes look up the colour of the entity's layer.
enum ColourNumberE { CN_ByBlock = 0, CN_ByLayer = 256 };

// The name must match exactly, in capitals and without blanks; any other gives EK_None, and
// BeginEntity then passes the entity over.
EntityKindE GetKind(std::string_view strName)
{
    using KindT = std::pair<std::string_view, EntityKindE>;
    static constexpr KindT KINDS[] = {
        {"VERTEX", EK_Vertex},         {"POINT", EK_Point}, {"LINE", EK_Line},     {"POLYLINE", EK_Polyline},
        {"LWPOLYLINE", EK_LwPolyline}, {"3DFACE", EK_Face}, {"INSERT", EK_Insert}, {"ARC", EK_Arc},
        {"CIRCLE", EK_Circle},         {"BLOCK", EK_Block}, {"SEQEND", EK_SeqEnd}, {"LAYER", EK_Layer}};
    const auto it = std::ranges::find(KINDS, strName, &KindT::first);
    return it == std::end(KINDS) ? EK_None : it->second;
}

/// The entities that a drawing may hold, whether a reader takes them or not; a name that is none of these is damage
/// or a misspelling, and may hide what the drawing was meant to give.
bool IsDrawingEntity(std::string_view strName)
{
    static constexpr std::string_view KINDS[] = {"3DFACE",
                                                 "3DSOLID",
                                                 "ACAD_PROXY_ENTITY",
                                                 "ACAD_TABLE",
                                                 "ARC",
                                                 "ARC_DIMENSION",
                                                 "ATTDEF",
                                                 "ATTRIB",
                                                 "BODY",
                                                 "CAMERA",
                                                 "CIRCLE",
                                                 "DGNUNDERLAY",
                                                 "DIMENSION",
                                                 "DWFUNDERLAY",
                                                 "ELLIPSE",
                                                 "EXTRUDEDSURFACE",
                                                 "HATCH",
                                                 "HELIX",
                                                 "IMAGE",
                                                 "INSERT",
                                                 "LEADER",
                                                 "LIGHT",
                                                 "LINE",
                                                 "LOFTEDSURFACE",
                                                 "LWPOLYLINE",
                                                 "MESH",
                                                 "MLEADER",
                                                 "MLINE",
                                                 "MPOLYGON",
                                                 "MTEXT",
                                                 "MULTILEADER",
                                                 "NURBSURFACE",
                                                 "OLE2FRAME",
                                                 "OLEFRAME",
                                                 "PDFUNDERLAY",
                                                 "PLANESURFACE",
                                                 "POINT",
                                                 "POINTCLOUD",
                                                 "POINTCLOUDEX",
                                                 "POLYLINE",
                                                 "RAY",
                                                 "REGION",
                                                 "REVOLVEDSURFACE",
                                                 "RTEXT",
                                                 "SECTION",
                                                 "SEQEND",
                                                 "SHAPE",
                                                 "SOLID",
                                                 "SPLINE",
                                                 "SUN",
                                                 "SURFACE",
                                                 "SWEPTSURFACE",
                                                 "TABLE",
                                                 "TEXT",
                                                 "TOLERANCE",
                                                 "TRACE",
                                                 "UNDERLAY",
                                                 "VERTEX",
                                                 "VIEWPORT",
                                                 "WIPEOUT",
                                                 "XLINE"};
    return std::ranges::find(KINDS, strName) != std::end(KINDS);
}

/// What belongs to the entity before it, or gives the drawing its shape, is no entity of its own to name.
bool IsPartOfAnother(std::string_view strName)
{
    static constexpr std::string_view PARTS[] = {"SECTION", "ENDSEC", "EOF",   "VERTEX", "ATTRIB", "SEQEND",
                                                 "BLOCK",   "ENDBLK", "TABLE", "ENDTAB", "LAYER"};
    return std::ranges::find(PARTS, strName) != std::end(PARTS);
}

/// The codes whose numbers the entities use; any other value is passed over, whatever it holds.
bool IsNumberUsed(int nCode)
{
    constexpr int CORNERS = 4;
    // Accepts 10 to 13, 20 to 23 and 30 to 33. A code such as 14 lies in between but belongs to no
    // corner, so text in it does no harm.
    if ((nCode >= GC_FirstX && nCode <= GC_FirstZ + CORNERS - 1) && nCode % 10 < CORNERS)
        return true;
    switch (nCode) {
    case GC_Elevation:
    case GC_Radius:
    case GC_Bulge:
    case GC_StartAngle:
    case GC_EndAngle:
    case GC_ExtrusionX:
    case GC_ExtrusionY:
    case GC_ExtrusionZ: return true;
    default: return false;
    }
}

/// A positive bulge runs counter-clockwise, and 1 is a half circle. An arc too flat to build is its chord.
GMP::SegmentPtrC MakeSegment(const GMP::CoordC& oFrom, const GMP::CoordC& oTo, double dBulge,
                             const ExtrusionC& oExtrusion)
{
    const Point3DC oStart = oExtrusion.ObjectToWorld(Point3DC(oFrom));
    const Point3DC oEnd = oExtrusion.ObjectToWorld(Point3DC(oTo));
    if (dBulge != 0.0) {
        // The arc's middle lies off the chord's midpoint by the bulge times half the chord. From
        // (0,0) to (2,0) with bulge 1 it is (1,-1), to the right of the direction of travel, which
        // makes the arc counter-clockwise. It is worked out in the entity's own plane and only
        // then turned into the world.
        const Point3DC oMiddle((oFrom.dX + oTo.dX + dBulge * (oTo.dY - oFrom.dY)) / 2.0,
                               (oFrom.dY + oTo.dY - dBulge * (oTo.dX - oFrom.dX)) / 2.0, (oFrom.dZ + oTo.dZ) / 2.0);
        const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
        if (spArc->Create(oStart, oExtrusion.ObjectToWorld(oMiddle), oEnd) == GMP::GMP_OK)
            return spArc;
    }
    return GMP::MakeCounted<GMP::LineC>(oStart, oEnd);
}

/// Editors and other programs often leave empty lines, or lines of blanks, at the end of a drawing.
bool IsBlank(std::string_view strLine)
{
    // The carriage return counts as blank, so an empty line with a Windows line end passes too.
    return strLine.find_first_not_of(" \t\r") == std::string_view::npos;
}

/// The start of a line, for a message: a damaged line may be a whole file long.
StringC Quote(std::string_view strLine)
{
    constexpr int MAX_SHOWN = 40;
    const StringC strText = StringC::FromUtf8OrLatin1(strLine);
    return strText.GetLength() <= MAX_SHOWN ? strText : strText.Left(MAX_SHOWN) + "...";
}

} // namespace

void DxfReaderC::SetUnit(UTL::FileLengthUnitT eUnit)
{
    const double dFactor = CNV::LinearUnitFactor(eUnit);
    const GUI::DisplaySettingsC& oSettings = GUI::ConfigC::Get();
    // A reversed axis gets a negative scale. Reversing one axis mirrors the drawing, reversing
    // both only turns it, so the code below takes the sign of dX times dY as the test for
    // mirroring. The height's scale is not reversed, which is why radii use it.
    SetScale(oSettings.bReverseEasting ? -dFactor : dFactor, oSettings.bReverseNorthing ? -dFactor : dFactor, dFactor);
}

void DxfReaderC::Read(CNV::FileC& oFile, const std::function<bool()>& fnGoOn)
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::optional<std::string_view> oLine = oFile.ReadLine();
    // A binary drawing opens with a line of text that ends in these words, so it can be refused
    // before its bytes are taken for pairs.
    if (oLine && oLine->ends_with("Binary DXF"))
        throw CNV::ErrorC(CNV::ErrorC::EC_General, CNV::M_BINARY_DXF);
    // Left in place, the mark would keep the first line from being read as a number, and a sound
    // drawing would count as damaged.
    if (oLine && oLine->starts_with(BYTE_ORDER_MARK))
        oLine->remove_prefix(BYTE_ORDER_MARK.size());

    for (; oLine; oLine = oFile.ReadLine()) {
        const std::optional<int> oCode = UTL::ScanWholeInteger(*oLine);
        if (!oCode || *oCode < FIRST_CODE || *oCode > LAST_CODE) {
            PassOverBlankEnd(oFile, *oLine);
            break;
        }
        const std::optional<std::string_view> oValue = oFile.ReadLine();
        // A code without a value ends the loop; whether that is damage is decided below, by
        // whether a section is still open.
        if (!oValue)
            break;
        const bool bEnd = *oCode == GC_Entity && *oValue == "EOF";
        // EOF goes through here as well, because it is what finishes the last entity before it.
        ProcessPair(*oCode, *oValue, oFile.GetLineNumber());
        if (bEnd) {
            NamePassedOver();
            return NoteWhatFollows(oFile);
        }
        // A cancelled read returns at once: the entity being gathered is not built, and the kinds
        // passed over are not logged.
        if (!fnGoOn())
            return;
    }
    // Without an EOF the drawing is accepted only if its last section was closed. A file that was
    // cut short inside a section is an error, although the entities before the cut have already
    // gone to the processor.
    if (m_bInSection)
        throw CNV::ErrorC::At(oFile.GetPosition());
    NamePassedOver();
}

void DxfReaderC::PassOverBlankEnd(CNV::FileC& oFile, std::string_view strLine)
{
    // A lost line break puts the pairs out of step: a value comes where a code should, and nothing after it can be
    // trusted. Only blank lines up to the end of the file are no damage.
    const CNV::ErrorC oDamaged = CNV::ErrorC::At(
        oFile.GetPosition(), UTL::Format(CNV::M_NOT_A_GROUP_CODE, oFile.GetLineNumber(), Quote(strLine)));
    if (!IsBlank(strLine))
        throw oDamaged;
    for (std::optional<std::string_view> oLine = oFile.ReadLine(); oLine; oLine = oFile.ReadLine())
        if (!IsBlank(*oLine))
            throw oDamaged;
}

void DxfReaderC::NoteWhatFollows(CNV::FileC& oFile)
{
    try {
        // The first line with text settles the matter, so there is one message however much
        // follows.
        for (std::optional<std::string_view> oLine = oFile.ReadLine(); oLine; oLine = oFile.ReadLine())
            if (!IsBlank(*oLine))
                return UTL::Log::Instance().Info(UTL::Format(CNV::M_AFTER_THE_END, oFile.GetLineNumber()));
    } catch (const CNV::ErrorC&) {
        // What cannot be read after the end is no part of the drawing either.
        UTL::Log::Instance().Info(UTL::Format(CNV::M_AFTER_THE_END, oFile.GetLineNumber() + 1));
    }
}

void DxfReaderC::ProcessPair(int nCode, std::string_view strValue, int nLine)
{
    m_nLine = nLine;
    // The exchange must come first in the condition: it clears the mark with whatever pair follows
    // SECTION, so only a name directly after it can name the section. A code 2 further on, such as
    // a block's name, changes nothing.
    if (std::exchange(m_bSectionOpened, false) && nCode == GC_Name)
        m_bAmongEntities = strValue == "ENTITIES";
    if (nCode != GC_Entity) {
        // What follows SEQEND is ignored, so that its own layer or colour cannot disturb the
        // groups of the polyline about to be finished.
        if (m_eKind != EK_None && m_eKind != EK_Block && m_eKind != EK_SeqEnd)
            ProcessGroup(nCode, strValue);
    } else if (m_bInBlock) {
        // Inside a block every entity is skipped until ENDBLK, so a block's contents reach the
        // processor neither as entities nor as names passed over.
        m_bInBlock = strValue != "ENDBLK";
    } else {
        FinishEntity();
        // Set only after FinishEntity, whose message about a face must still give the line where
        // that face began.
        m_nEntityLine = nLine;
        BeginEntity(strValue);
    }
}

void DxfReaderC::BeginEntity(std::string_view strName)
{
    // A new section does not count as entities until its name says so. Between sections the mark
    // is set, so that a stray name there is counted as well.
    if (strName == "SECTION" || strName == "ENDSEC" || strName == "EOF") {
        m_bInSection = strName == "SECTION";
        m_bSectionOpened = m_bInSection;
        m_bAmongEntities = !m_bInSection;
    }

    EntityKindE eKind = GetKind(strName);
    // m_eKind is still the kind of the entity before. A VERTEX thus counts only in an unbroken run
    // after an accepted POLYLINE; if that was refused, its vertices are passed over with it.
    if (eKind == EK_Vertex && m_eKind != EK_Polyline && m_eKind != EK_Vertex)
        eKind = EK_None;
    // Set before the processor is asked, since the contents of a block must be skipped even if it
    // does not accept blocks.
    m_bInBlock = eKind == EK_Block;
    m_eKind = eKind != EK_None && m_oProcessor.AcceptEntity(eKind) ? eKind : EK_None;
    if (m_eKind == EK_None)
        NotePassedOver(strName);

    // VERTEX and SEQEND carry on the POLYLINE before them, so its name, groups and vertices must
    // stay. An entity that is passed over clears nothing either, and a SEQEND after it still
    // finishes the polyline.
    if (m_eKind == EK_None || m_eKind == EK_Vertex || m_eKind == EK_SeqEnd)
        return;
    m_strEntity = strName;
    m_oGroups = {};
    BeginPolyline();
}

void DxfReaderC::NotePassedOver(std::string_view strName)
{
    // A flood of names made up is counted, but holds no memory.
    constexpr std::size_t KINDS_KEPT = 64;
    constexpr std::size_t LONGEST_NAME = 40;
    if (!m_bAmongEntities || IsPartOfAnother(strName))
        return;
    if (!IsDrawingEntity(strName))
        ++m_nUnknown;
    // Names are cut before they are looked up, so two that agree in their first 40 characters
    // share one count.
    const std::string strKept(strName.substr(0, LONGEST_NAME));
    // Once 64 names are held, these go on being counted, while each entity with another name
    // raises m_nFurtherKinds.
    if (const auto it = m_oPassedOver.find(strKept); it != m_oPassedOver.end())
        ++it->second;
    else if (m_oPassedOver.size() < KINDS_KEPT)
        m_oPassedOver.emplace(strKept, 1);
    else
        ++m_nFurtherKinds;
}

void DxfReaderC::NamePassedOver() const
{
    std::vector<StringC> astrNotUsed;
    std::vector<StringC> astrUnknown;
    for (const auto& [strName, nCount] : m_oPassedOver)
        (IsDrawingEntity(strName) ? astrNotUsed : astrUnknown)
            .push_back(UTL::Format("%s (%d)", StringC::FromUtf8OrLatin1(strName), nCount));
    // The list of known entities is shorter than 64 names, so an overflow means that unknown names
    // are among them; the count therefore belongs in the warning.
    if (m_nFurtherKinds > 0)
        astrUnknown.push_back(UTL::Format(CNV::M_FURTHER_KINDS, m_nFurtherKinds));
    if (!astrNotUsed.empty())
        UTL::Log::Instance().Info(UTL::Format(CNV::M_KINDS_NOT_USED, UTL::Join(astrNotUsed, ", ")));
    if (!astrUnknown.empty())
        UTL::Log::Instance().Warning(UTL::Format(CNV::M_KINDS_UNKNOWN, UTL::Join(astrUnknown, ", ")));
}

/// Also forgets a POLYLINE that never got its SEQEND.
void DxfReaderC::BeginPolyline()
{
    // This runs for faces, lines and the other kinds too, as FinishFace also builds its outline
    // from these members and needs them empty.
    m_oPolyline.SetEmpty();
    m_oPolyline.bClosed = false;
    m_aoVertices.clear();
    m_bTwoDimensional = true;
    // Only POLYLINE waits for a SEQEND; an LWPOLYLINE holds its vertices itself and is complete
    // when the next entity begins.
    m_bPolylineOpen = m_eKind == EK_Polyline;
}

void DxfReaderC::ProcessGroup(int nCode, std::string_view strValue)
{
    switch (nCode) {
    case GC_Name: m_oGroups.oAttributes.strName = StringC::FromUtf8OrLatin1(strValue); break;
    case GC_Layer: m_oGroups.oAttributes.strLayer = StringC::FromUtf8OrLatin1(strValue); break;
    case GC_ExtendedData: m_oGroups.bExtendedData = true; break;
    case GC_Colour:
        if (const std::optional<int> oNumber = TakeInteger(strValue))
            m_oGroups.oAttributes.nColourNumber = static_cast<std::int16_t>(*oNumber);
        break;
    case GC_Flags:
        // Other entities use code 70 for other things. Without this test the flags of a VERTEX
        // would change the polyline that it belongs to.
        if (m_eKind != EK_Polyline && m_eKind != EK_LwPolyline)
            break;
        if (const std::optional<int> oFlags = TakeInteger(strValue)) {
            m_oPolyline.bClosed |= (*oFlags & PF_Closed) != 0;
            m_bTwoDimensional = (*oFlags & PF_ThreeDimensional) == 0;
        }
        break;
    default:
        if (const std::optional<double> oValue = UTL::ScanWholeNumber(strValue)) {
            // The range is checked on the scaled value, the one that the job would hold. The
            // number is stored all the same; it is the mark set by LeaveOut that keeps the entity
            // from being built.
            if (const std::optional<double> oScale = GetCoordinateScale(nCode);
                oScale && !ODM::IsWithinJobRange(*oValue * *oScale))
                LeaveOut(UTL::Format(CNV::M_BEYOND_JOB_RANGE, m_nLine, StringC::FromUtf8OrLatin1(strValue),
                                     ODM::JOB_RANGE_TEXT));
            ProcessNumber(nCode, *oValue);
        } else if (IsNumberUsed(nCode))
            LeaveOut(UTL::Format(CNV::M_NOT_A_NUMBER, m_nLine, StringC::FromUtf8OrLatin1(strValue)));
    }
}

std::optional<double> DxfReaderC::GetCoordinateScale(int nCode) const
{
    // The last digit of a coordinate's code counts the point.
    const int nCorners = static_cast<int>(m_oGroups.aoPoints.size());
    // Gives 21 the scale of Y, and 33 and the elevation that of Z. Radii, bulges and angles get
    // none, so they are not held against the job's range.
    const bool bCorner = nCode >= GC_FirstX && nCode < GC_FirstZ + nCorners && nCode % 10 < nCorners;
    if (!bCorner && nCode != GC_Elevation)
        return std::nullopt;
    return nCode < GC_FirstY ? m_oScale.dX : nCode < GC_FirstZ ? m_oScale.dY : m_oScale.dZ;
}

// A failure also marks the entity to be left out, so a colour that is no whole number costs the
// entity and not just its colour.
std::optional<int> DxfReaderC::TakeInteger(std::string_view strValue)
{
    const std::optional<int> oNumber = UTL::ScanWholeInteger(strValue);
    if (!oNumber)
        LeaveOut(UTL::Format(CNV::M_NOT_A_NUMBER, m_nLine, StringC::FromUtf8OrLatin1(strValue)));
    return oNumber;
}

void DxfReaderC::LeaveOut(StringC strReason)
{
    // The first reason is kept, so that the message points to the line where the trouble began.
    if (m_oGroups.strBadValue.IsEmpty())
        m_oGroups.strBadValue = std::move(strReason);
}

void DxfReaderC::ProcessNumber(int nCode, double dValue)
{
    // Each X of an LWPOLYLINE begins a new vertex, so the one before is complete. At the first X
    // nothing has been gathered yet, and FinishVertex does nothing.
    if (nCode == GC_FirstX && m_eKind == EK_LwPolyline)
        FinishVertex();

    // The last digit of a coordinate's code counts the point.
    const auto ulPoint = static_cast<std::size_t>(nCode % 10);
    // Brings a further point's code back to that of the first: 21 becomes 20 with ulPoint 1. Codes
    // from 38 on stay as they are, and a negative one turns into a huge ulPoint, fails the
    // comparison and ends in the default case.
    switch (ulPoint < m_oGroups.aoPoints.size() && nCode < GC_Elevation ? nCode - nCode % 10 : nCode) {
    case GC_FirstX: m_oGroups.aoPoints[ulPoint].dX = dValue * m_oScale.dX; break;
    case GC_FirstY: m_oGroups.aoPoints[ulPoint].dY = dValue * m_oScale.dY; break;
    case GC_FirstZ: m_oGroups.aoPoints[ulPoint].dZ = dValue * m_oScale.dZ; break;
    case GC_Elevation: m_oGroups.dElevation = dValue * m_oScale.dZ; break;
    case GC_Radius: m_oGroups.dRadius = dValue * m_oScale.dZ; break;
    case GC_Bulge:
        // The groups of a POLYLINE live on into its vertices, so a bulge taken here would bend the
        // first segment. Mirroring turns counter-clockwise into clockwise, hence the changed sign
        // when just one axis is reversed.
        if (m_eKind != EK_Polyline)
            m_oGroups.dBulge = m_oScale.dX * m_oScale.dY < 0.0 ? -dValue : dValue;
        break;
    case GC_StartAngle: m_oGroups.dStartAngle = UTL::DegreesToRadians(dValue); break;
    case GC_EndAngle: m_oGroups.dEndAngle = UTL::DegreesToRadians(dValue); break;
    case GC_ExtrusionX: m_oGroups.oExtrusion.dX = dValue; break;
    case GC_ExtrusionY: m_oGroups.oExtrusion.dY = dValue; break;
    case GC_ExtrusionZ: m_oGroups.oExtrusion.dZ = dValue; break;
    default: break;
    }
}

// More than a question: a marked entity is logged and counted here, and the first such text is
// kept. Clearing the reason then makes sure that it is reported once.
bool DxfReaderC::IsSound()
{
    if (m_oGroups.strBadValue.IsEmpty())
        return true;
    const StringC strText = UTL::Format(CNV::M_ENTITY_LEFT_OUT, m_oGroups.strBadValue, m_strEntity);
    UTL::Log::Instance().Error(strText);
    if (m_nLeftOut++ == 0)
        m_strFirstLeftOut = strText;
    m_oGroups.strBadValue.Clear();
    return false;
}

void DxfReaderC::FinishEntity()
{
    // A POLYLINE and its vertices are not judged yet. A bad value in any of them stays in
    // m_oGroups until SEQEND, where the polyline is left out as a whole, with one message.
    const bool bBuilds = m_eKind != EK_None && m_eKind != EK_Vertex && m_eKind != EK_Polyline && m_eKind != EK_Layer;
    if (bBuilds && !IsSound()) {
        m_bPolylineOpen = false;
        return;
    }
    switch (m_eKind) {
    case EK_Vertex: return FinishVertex();
    case EK_Point: return m_oProcessor.ProcessPoint(MakePoint());
    case EK_Line:
        return m_oProcessor.ProcessLine(
            {GMP::LineC(Point3DC(m_oGroups.aoPoints[0]), Point3DC(m_oGroups.aoPoints[1])), GetAttributes()});
    // Taken now, because the vertices that follow write their own layer and colour into the same
    // groups.
    case EK_Polyline: static_cast<AttributesC&>(m_oPolyline) = GetAttributes(); return;
    case EK_LwPolyline:
        // No further X comes to finish the last vertex, so it is done here.
        FinishVertex();
        static_cast<AttributesC&>(m_oPolyline) = GetAttributes();
        return FinishPolyline(m_oGroups.oExtrusion);
    case EK_SeqEnd:
        // A SEQEND that closes something other than a polyline finds the mark unset and builds
        // nothing. A flat polyline lies in the plane of its extrusion, whereas one in three
        // dimensions already has world coordinates and must not be turned.
        if (std::exchange(m_bPolylineOpen, false))
            FinishPolyline(m_bTwoDimensional ? m_oGroups.oExtrusion : ExtrusionC{});
        return;
    case EK_Face: return FinishFace();
    case EK_Insert:
        if (!m_oGroups.bExtendedData)
            m_oProcessor.ProcessInsert(MakePoint());
        return;
    case EK_Arc:
    case EK_Circle: return FinishArc();
    case EK_Layer: return FinishLayer();
    default: return;
    }
}

void DxfReaderC::FinishVertex()
{
    GMP::CoordC& oPoint = m_oGroups.aoPoints[0];
    // Without an X there is no vertex to add.
    if (IsUndefined(oPoint.dX))
        return;
    // An LWPOLYLINE gives one height for all its vertices, so it is put into each of them.
    if (m_eKind == EK_LwPolyline && !IsUndefined(m_oGroups.dElevation))
        oPoint.dZ = m_oGroups.dElevation;
    // The point and the bulge are reset as they are taken; otherwise a vertex without a bulge
    // would inherit the one before and become an arc.
    m_aoVertices.push_back({std::exchange(oPoint, {}), std::exchange(m_oGroups.dBulge, 0.0)});
}

void DxfReaderC::FinishPolyline(const ExtrusionC& oExtrusion)
{
    if (m_aoVertices.size() < 2)
        return;
    // Repeating the first vertex gives the closing segment, so four corners make four segments.
    // The bulge of the last vertex shapes that segment, as each bulge belongs to the segment that
    // starts at its vertex.
    if (m_oPolyline.bClosed)
        m_aoVertices.push_back(m_aoVertices.front());
    for (std::size_t i = 1; i < m_aoVertices.size(); ++i) {
        const VertexC& oFrom = m_aoVertices[i - 1];
        const GMP::SegmentPtrC spSegment = MakeSegment(oFrom.oPoint, m_aoVertices[i].oPoint, oFrom.dBulge, oExtrusion);
        // One segment that cannot be added gives up the polyline, so the processor receives no
        // partial one.
        if (m_oPolyline.AddSegment(*spSegment) != GMP::GMP_OK)
            return;
    }
    m_oProcessor.ProcessPolyline(m_oPolyline);
}

void DxfReaderC::FinishFace()
{
    std::vector<Point3DC> aoCorners(m_oGroups.aoPoints.begin(), m_oGroups.aoPoints.end());
    // A triangle leaves out its fourth corner or repeats the third. Dropping it avoids a segment
    // without length in the outline.
    if (!aoCorners[3].HasPlanPosition() || aoCorners[3] == aoCorners[2])
        aoCorners.pop_back();
    constexpr int FIRST_CORNERS = 3;
    // Only the first three corners must have heights, and only if the processor asks for them; a
    // position in plan is required of every corner that is left.
    const bool bHasHeights = !m_oProcessor.NeedsFaceHeights() ||
                             std::ranges::all_of(aoCorners | std::views::take(FIRST_CORNERS), &Point3DC::HasHeight);
    if (!std::ranges::all_of(aoCorners, &Point3DC::HasPlanPosition) || !bHasHeights) {
        LeaveOut(
            UTL::Format(bHasHeights ? CNV::M_CORNER_WITHOUT_POSITION : CNV::M_CORNER_WITHOUT_HEIGHT, m_nEntityLine));
        // FinishEntity has already made its check, so this call is what logs and counts the face.
        IsSound();
        return;
    }
    const AttributesC oAttributes = GetAttributes();
    if (m_oProcessor.ProcessFace(oAttributes, aoCorners))
        return;

    // A face that the processor does not take itself becomes a closed polyline along its edges.
    // Its corners are world coordinates already, so no extrusion is applied.
    for (const Point3DC& oCorner : aoCorners)
        m_aoVertices.push_back({oCorner.GetCoord()});
    static_cast<AttributesC&>(m_oPolyline) = oAttributes;
    m_oPolyline.bClosed = true;
    FinishPolyline({});
}

void DxfReaderC::FinishArc()
{
    const GMP::CoordC& oCentre = m_oGroups.aoPoints[0];
    const ExtrusionC& oExtrusion = m_oGroups.oExtrusion;
    // The angles are the drawing's: a reversed axis mirrors every point of the arc, not only its centre.
    const double dRadiusX = m_oScale.dX < 0.0 ? -m_oGroups.dRadius : m_oGroups.dRadius;
    const double dRadiusY = m_oScale.dY < 0.0 ? -m_oGroups.dRadius : m_oGroups.dRadius;
    const auto At = [&](double dAngle) {
        return oExtrusion.ObjectToWorld(
            {oCentre.dX + dRadiusX * std::cos(dAngle), oCentre.dY + dRadiusY * std::sin(dAngle), oCentre.dZ});
    };

    ArcC oArc(GetAttributes());
    const double dStart = m_oGroups.dStartAngle;
    // The difference is negative where an arc passes angle zero: from 350 to 10 degrees it is
    // -340, which wraps to 20. The middle point then lies at 360 and not on the far side.
    const double dSweep = MAT::WrapAngle(m_oGroups.dEndAngle - dStart);
    const bool bMirrored = m_oScale.dX * m_oScale.dY < 0.0;
    // Three points fix an arc's direction by themselves, even when mirrored. A circle starts and
    // ends at the same point, so it needs its centre and a direction: a downward extrusion or one
    // reversed axis turns it round, and both together cancel out.
    const GMP::StatusE eStatus = m_eKind == EK_Circle
                                     ? oArc.Create(At(0.0), At(0.0), oExtrusion.ObjectToWorld(Point3DC(oCentre)),
                                                   (oExtrusion.dZ < 0.0) != bMirrored, GMP::JOIN_TOLERANCE)
                                     : oArc.Create(At(dStart), At(dStart + dSweep / 2.0), At(dStart + dSweep));
    if (eStatus == GMP::GMP_OK)
        m_oProcessor.ProcessArc(oArc);
}

void DxfReaderC::FinishLayer()
{
    const AttributesC& oEntry = m_oGroups.oAttributes;
    if (oEntry.strName.IsEmpty())
        return;
    // GetAttributes looks colours up here while entities are built, so a layer's entry has to come
    // before the entities drawn on it.
    m_oLayerColours.emplace(oEntry.strName, oEntry.nColourNumber);
    m_oProcessor.ProcessLayer(oEntry.strName);
}

PointC DxfReaderC::MakePoint() const
{
    // The position is not turned into the world here; the extrusion goes along with it for the
    // receiver to apply.
    return {m_oGroups.aoPoints[0], GetAttributes(), m_oGroups.oExtrusion};
}

AttributesC DxfReaderC::GetAttributes() const
{
    AttributesC oAttributes = m_oGroups.oAttributes;
    if (oAttributes.strLayer.IsEmpty())
        oAttributes.strLayer = DEFAULT_LAYER;
    // The sign is dropped, so -5 gives the same colour as 5.
    int nNumber = std::abs(oAttributes.nColourNumber);
    if (nNumber == CN_ByBlock || nNumber == CN_ByLayer) {
        const auto it = m_oLayerColours.find(oAttributes.strLayer);
        // A layer without an entry gives 0, for which AciToColour returns 0 as well.
        nNumber = it == m_oLayerColours.end() ? 0 : it->second;
    }
    oAttributes.ulColour = AciToColour(nNumber);
    return oAttributes;
}

} // namespace DXF
