/*
 * Packs a geometry into a byte string and rebuilds it, and finds single triangles in a stored
 * terrain model without loading the whole. The bytes are a version, three for the spatial
 * reference, one for the geometry type, then a body whose layout follows from that type. Writing
 * and reading must agree on the order field by field, as nothing in the bytes names a field.
 * Faults are not reported where they occur: the reader remembers the first one, and its callers
 * check at the end.
 */
#include "GMP_Storage.hpp"

#include "GMP_Multipoint.hpp"
#include "GMP_Polycurve.hpp"
#include "GMP_TerrainModel.hpp"

#include <bit>
#include <cstring>

namespace GMP {
namespace {

// Values are copied as they lie in memory, so the byte order of the machine becomes that of the
// format.
static_assert(std::endian::native == std::endian::little, "Stored geometry is little-endian.");

constexpr std::uint8_t FORMAT_VERSION = 1;
// Three doubles for the coordinate and a 64-bit job point id: 24 + 8.
constexpr std::size_t POINT_SIZE = 32;
constexpr std::size_t TRIANGLE_SIZE = StoredTrianglesC::TRIANGLE_SIZE;
/// No coordinate, length, radius or grade comes near this; squares of it still fit a double.
constexpr double LARGEST_VALUE = 1e100;

class WriterC {
public:
    template <class T>
    void Value(const T& oValue)
    {
        // Copies the object's raw bytes, so it suits only plain types without pointers or padding.
        m_strBytes.append(reinterpret_cast<const char*>(&oValue), sizeof oValue);
    }

    template <class EnumT>
    void Code(EnumT eCode)
    {
        Value(static_cast<std::uint8_t>(eCode));
    }

    void Count(std::size_t ulCount) { Value(static_cast<std::uint32_t>(ulCount)); }

    /// Makes room for so many more bytes at once: a terrain model of a million triangles is 84 MB.
    void Reserve(std::size_t ulBytes) { m_strBytes.reserve(m_strBytes.size() + ulBytes); }

    void Point(const Point3DC& oPoint)
    {
        Value(oPoint.GetCoord());
        Value(oPoint.GetJobPointId());
    }

    void Points(const std::vector<Point3DC>& aoPoints)
    {
        Count(aoPoints.size());
        for (const Point3DC& oPoint : aoPoints)
            Point(oPoint);
    }

    // Moves the buffer out, so this must be the last call on a writer.
    std::string Finish() { return std::move(m_strBytes); }

private:
    std::string m_strBytes;
};

/// After a fault it yields zeros, and IsComplete stays false.
class ReaderC {
public:
    explicit ReaderC(std::string_view strBytes) : m_strRest(strBytes) {}

    template <class T>
    T Take()
    {
        T oValue{};
        // Require also fails once an earlier fault is recorded, so from then on nothing more is
        // consumed and the result stays zero.
        if (Require(m_strRest.size() >= sizeof oValue)) {
            std::memcpy(&oValue, m_strRest.data(), sizeof oValue);
            m_strRest.remove_prefix(sizeof oValue);
        }
        return oValue;
    }

    void Value(double& dValue)
    {
        dValue = Take<double>();
        // Infinity and huge values are faults, but NaN passes because its comparison is false.
        // Callers that need finite numbers must test for that themselves.
        Require(!(std::abs(dValue) > LARGEST_VALUE));
    }

    void Value(CoordC& oCoord)
    {
        Value(oCoord.dX);
        Value(oCoord.dY);
        Value(oCoord.dZ);
    }

    void Code(ArcDefinitionE& eCode)
    {
        const auto nCode = Take<std::uint8_t>();
        if (Require(nCode <= AD_LegsAndRadius))
            eCode = static_cast<ArcDefinitionE>(nCode);
    }

    GeometryBaseC::GeometryTypeE TakeType()
    {
        const auto nCode = Take<std::uint8_t>();
        return static_cast<GeometryBaseC::GeometryTypeE>(Require(nCode <= GeometryBaseC::GT_BlossSegment) ? nCode : 0);
    }

    /// A count of things that each take at least so many bytes.
    std::size_t TakeCount(std::size_t ulLeastSize)
    {
        const std::size_t ulCount = Take<std::uint32_t>();
        // Checked against the bytes left before anything is allocated. With 100 bytes left and 32
        // per point, a count above 3 is a fault and yields 0, so a damaged count cannot ask for
        // gigabytes.
        return Require(ulCount <= m_strRest.size() / ulLeastSize) ? ulCount : 0;
    }

    void Point(Point3DC& oPoint)
    {
        CoordC oCoord;
        Value(oCoord);
        oPoint = Point3DC(oCoord);
        oPoint.SetJobPointId(Take<std::int64_t>());
    }

    void Points(std::vector<Point3DC>& aoPoints)
    {
        aoPoints.resize(TakeCount(POINT_SIZE));
        for (Point3DC& oPoint : aoPoints)
            Point(oPoint);
    }

    // The fault is sticky: a later true condition cannot clear it. The argument is evaluated
    // before the call, so its side effects happen even after a fault.
    bool Require(bool bCondition) { return m_bSound = m_bSound && bCondition; }
    // Bytes left over count as a failure as well, not just missing ones.
    bool IsComplete() const { return m_bSound && m_strRest.empty(); }

private:
    std::string_view m_strRest;
    bool m_bSound = true;
};

/// The layout of a segment, for writing and for reading.
template <class StreamT>
void Transfer(StreamT& oStream, SegmentDataC& oData)
{
    // One body serves both directions, which keeps the two orders identical. The type must be set
    // in oData beforehand, since it selects the fields and is not transferred here. A line takes 2
    // * 32 + 2 * 8 = 80 bytes, an arc 80 + 8 + 1 + 32 = 121.
    oStream.Point(oData.oFrom);
    oStream.Point(oData.oTo);
    if (oData.eType == GeometryBaseC::GT_MultipointCurveSegment)
        return oStream.Points(oData.aoInner);
    if (oData.eType == GeometryBaseC::GT_Parabola2Segment) {
        oStream.Value(oData.dStartGrade);
        return oStream.Value(oData.dEndGrade);
    }
    oStream.Value(oData.dDirection);
    oStream.Value(oData.dLength);
    if (oData.eType == GeometryBaseC::GT_LineSegment)
        return;
    oStream.Value(oData.dStartRadius);
    // What remains after the arc are the types with a second radius, which need neither a
    // definition nor a third point.
    if (oData.eType != GeometryBaseC::GT_CircularArcSegment)
        return oStream.Value(oData.dEndRadius);
    oStream.Code(oData.eArcDefinition);
    oStream.Point(oData.oThird);
}

void Write(WriterC& oWriter, const SegmentC& oSegment)
{
    SegmentDataC oData = oSegment.GetData();
    Transfer(oWriter, oData);
}

void Write(WriterC& oWriter, const PathC& oPath)
{
    oWriter.Count(oPath.GetSegmentCount());
    for (const SegmentPtrC& spSegment : oPath.GetSegments()) {
        // The type goes ahead of the segment because the reader must know it before it can choose
        // the layout.
        oWriter.Code(spSegment->GetGeometryType());
        Write(oWriter, *spSegment);
    }
}

void Write(WriterC& oWriter, const PolycurveC& oCurve)
{
    oWriter.Count(oCurve.GetPathCount());
    for (const RefCountPtrC<PathC>& spPath : oCurve.GetPaths())
        Write(oWriter, *spPath);
    // The vertical alignment has no marker of its own. The reader expects it because the stored
    // type makes it create the same class.
    if (const auto* poLine = dynamic_cast<const Polyline3DC*>(&oCurve))
        Write(oWriter, poLine->GetVerticalAlignment());
}

void Write(WriterC& oWriter, const MultipointC& oMultipoint)
{
    oWriter.Count(static_cast<std::size_t>(oMultipoint.GetPointCount()));
    for (int i = 0; i < oMultipoint.GetPointCount(); ++i) {
        oWriter.Point(oMultipoint.GetPoint(i));
        oWriter.Code(oMultipoint.IsEnabled(i));
    }
}

void Write(WriterC& oWriter, const TerrainModelC& oModel)
{
    // The corners and tags below are appended in small pieces, and reserving first avoids repeated
    // copying of a large buffer.
    oWriter.Reserve(sizeof(std::uint32_t) + oModel.GetTriangleCount() * TRIANGLE_SIZE);
    oWriter.Count(oModel.GetTriangleCount());
    for (const TriangleC& oTriangle : oModel.GetTriangles()) {
        oWriter.Value(oTriangle.aoCorners);
        oWriter.Value(oTriangle.aulTags);
    }
}

SegmentPtrC ReadSegment(ReaderC& oReader, GeometryBaseC::GeometryTypeE eType)
{
    SegmentDataC oData;
    oData.eType = eType;
    Transfer(oReader, oData);
    return SegmentC::FromData(oData);
}

void Read(ReaderC& oReader, PathC& oPath)
{
    // Two end points are the least a segment can take, so this bound holds for all layouts.
    for (std::size_t ulLeft = oReader.TakeCount(2 * POINT_SIZE); ulLeft > 0; --ulLeft) {
        const SegmentPtrC spSegment = ReadSegment(oReader, oReader.TakeType());
        // The null test must come first, as FromData may give no segment for the values read.
        // Stopping here keeps a path from growing past the first bad segment.
        if (!oReader.Require(spSegment && oPath.AddSegment(*spSegment) == GMP_OK))
            return;
    }
}

void Read(ReaderC& oReader, PolycurveC& oCurve)
{
    // Even an empty path stores its own 4-byte count.
    for (std::size_t ulLeft = oReader.TakeCount(sizeof(std::uint32_t)); ulLeft > 0; --ulLeft)
        Read(oReader, oCurve.AddPath());
    if (auto* poLine = dynamic_cast<Polyline3DC*>(&oCurve))
        Read(oReader, poLine->GetVerticalAlignment());
}

void Read(ReaderC& oReader, TerrainModelC& oModel)
{
    const std::size_t ulCount = oReader.TakeCount(TRIANGLE_SIZE);
    oModel.Reserve(ulCount);
    for (std::size_t i = 0; i < ulCount; ++i) {
        TriangleC oTriangle;
        for (CoordC& oCorner : oTriangle.aoCorners)
            oReader.Value(oCorner);
        oTriangle.aulTags = oReader.Take<decltype(oTriangle.aulTags)>();
        oReader.Require(oModel.AddTriangle(oTriangle) == GMP_OK);
    }
}

void Read(ReaderC& oReader, MultipointC& oMultipoint)
{
    for (std::size_t ulLeft = oReader.TakeCount(POINT_SIZE + 1); ulLeft > 0; --ulLeft) {
        Point3DC oPoint;
        oReader.Point(oPoint);
        const auto nEnabled = oReader.Take<std::uint8_t>();
        // The flag must be exactly 0 or 1; another value marks the data as damaged.
        oReader.Require(nEnabled <= 1);
        oMultipoint.AddPoint(oPoint, nEnabled == 1);
    }
}

void Read(ReaderC& oReader, Point3DC& oPoint)
{
    oReader.Point(oPoint);
}

// Returns the geometry even if reading it failed, perhaps half filled. Only the reader's
// IsComplete tells whether it may be used.
template <class T>
GeometryPtrC ReadInto(ReaderC& oReader, const RefCountPtrC<T>& spGeometry)
{
    Read(oReader, *spGeometry);
    return spGeometry;
}

GeometryPtrC ReadGeometry(ReaderC& oReader)
{
    const GeometryBaseC::GeometryTypeE eType = oReader.TakeType();
    if (eType == GeometryBaseC::GT_Point)
        return ReadInto(oReader, MakeCounted<Point3DC>());
    if (eType == GeometryBaseC::GT_Multipoint)
        return ReadInto(oReader, MakeCounted<MultipointC>());
    if (eType == GeometryBaseC::GT_Path)
        return ReadInto(oReader, MakeCounted<PathC>());
    if (eType == GeometryBaseC::GT_TerrainModel)
        return ReadInto(oReader, MakeCounted<TerrainModelC>());
    // A null curve means the type is not a polycurve, which leaves the segments.
    if (const RefCountPtrC<PolycurveC> spCurve = PolycurveC::CreateOfType(eType))
        return ReadInto(oReader, spCurve);
    return ReadSegment(oReader, eType);
}

/// Null for the default.
SpatialReferencePtrC ReadReference(ReaderC& oReader)
{
    // The three bytes are taken before any check, so the reader stands at the geometry type
    // afterwards. A bad kind also returns null, and only the reader's state tells it from the
    // default. The projection is not part of the format.
    const int nKind = oReader.Take<std::uint8_t>();
    const bool bLocal = oReader.Take<std::uint8_t>() != 0;
    const int nDimension = oReader.Take<std::uint8_t>();
    if (!oReader.Require(nKind == SpatialReferenceC::SRK_Geographic || nKind == SpatialReferenceC::SRK_Projected))
        return {};
    const SpatialReferencePtrC spDefault = SpatialReferenceC::GetDefault();
    if (nKind == spDefault->GetKind() && bLocal == spDefault->IsLocal() && nDimension == spDefault->GetDimension())
        return {};
    return MakeCounted<SpatialReferenceC>(static_cast<SpatialReferenceC::KindE>(nKind), bLocal, nDimension);
}

} // namespace

std::string Save(const GeometryC& oGeometry)
{
    WriterC oWriter;
    const SpatialReferencePtrC spReference = oGeometry.GetSpatialReference();
    oWriter.Value(FORMAT_VERSION);
    oWriter.Code(spReference->GetKind());
    oWriter.Code(spReference->IsLocal());
    oWriter.Code(spReference->GetDimension());
    oWriter.Code(oGeometry.GetGeometryType());

    if (const auto* poPoint = dynamic_cast<const Point3DC*>(&oGeometry))
        oWriter.Point(*poPoint);
    else if (const auto* poSegment = dynamic_cast<const SegmentC*>(&oGeometry))
        Write(oWriter, *poSegment);
    else if (const auto* poPath = dynamic_cast<const PathC*>(&oGeometry))
        Write(oWriter, *poPath);
    else if (const auto* poCurve = dynamic_cast<const PolycurveC*>(&oGeometry))
        Write(oWriter, *poCurve);
    else if (const auto* poModel = dynamic_cast<const TerrainModelC*>(&oGeometry))
        Write(oWriter, *poModel);
    else if (const auto* poMultipoint = dynamic_cast<const MultipointC*>(&oGeometry))
        Write(oWriter, *poMultipoint);
    return oWriter.Finish();
}

GeometryPtrC Load(std::string_view strBytes)
{
    ReaderC oReader(strBytes);
    oReader.Require(oReader.Take<std::uint8_t>() == FORMAT_VERSION);
    const SpatialReferencePtrC spReference = ReadReference(oReader);
    const GeometryPtrC spGeometry = ReadGeometry(oReader);
    // A wrong version, a short string, a refused value and trailing bytes all end here, so a
    // partly read geometry is never returned.
    if (!spGeometry || !oReader.IsComplete())
        return {};
    spGeometry->SetSpatialReference(spReference);
    return spGeometry;
}

std::optional<StoredTrianglesC> StoredTrianglesC::Locate(std::string_view strHead, std::size_t ulSize)
{
    ReaderC oReader(strHead.substr(0, HEAD_SIZE));
    oReader.Require(oReader.Take<std::uint8_t>() == FORMAT_VERSION);
    ReadReference(oReader);
    oReader.Require(oReader.TakeType() == GeometryBaseC::GT_TerrainModel);
    // TakeCount would not do here: the reader holds only the head, so it would refuse any count
    // above zero.
    const std::size_t ulCount = oReader.Take<std::uint32_t>();
    // The head must be used up exactly: 1 + 3 + 1 + 4 = 9 bytes. Two triangles then need 9 + 2 *
    // 84 = 177 bytes in total. The size is compared with the head first because the unsigned
    // subtraction would otherwise wrap around.
    if (!oReader.IsComplete() || ulSize < HEAD_SIZE || (ulSize - HEAD_SIZE) / TRIANGLE_SIZE != ulCount ||
        (ulSize - HEAD_SIZE) % TRIANGLE_SIZE != 0)
        return std::nullopt;
    return StoredTrianglesC{HEAD_SIZE, ulCount};
}

std::optional<TriangleC> StoredTrianglesC::Read(const char* pcBytes)
{
    // The caller must provide TRIANGLE_SIZE readable bytes. The order is that of the terrain
    // model's writer: three corners, then the tags.
    ReaderC oReader({pcBytes, TRIANGLE_SIZE});
    TriangleC oTriangle;
    for (CoordC& oCorner : oTriangle.aoCorners)
        oReader.Value(oCorner);
    oTriangle.aulTags = oReader.Take<decltype(oTriangle.aulTags)>();
    // As a model refuses it.
    for (const CoordC& oCorner : oTriangle.aoCorners)
        oReader.Require(IsFinite(oCorner.dX) && IsFinite(oCorner.dY) && IsFinite(oCorner.dZ));
    return oReader.IsComplete() ? std::optional(oTriangle) : std::nullopt;
}

} // namespace GMP
