/*
 * Turns the geometry elements of a line into paths of a plan and keeps count of the chainage along
 * them. For each element a SegmentReaderC gives a segment, gives null for one without length, or
 * throws a RefusalC, which ends that element but not the line. PlanBuilderC appends the segments
 * in file order, opens a new path after a gap or a jump of chainage, and records the station at
 * which each path begins. The running station and the current path carry over from one element and
 * one group to the next. A separate check at the end finds lines that reach beyond a job's range.
 */
#include "LandXmlToKbz_Plan.hpp"

#include "GMP_Curves.hpp"
#include "ODM_JobRange.hpp"

namespace LandXmlToKbz {
namespace {

using GMP::Point3DC;

/// Anything shorter is an element of length 0.
constexpr double SHORTEST = 1e-5;

/// Why an element cannot be built.
struct RefusalC {
    // Completes the log line "the ... is left out: ...", so it is a clause without a full stop.
    StringC strReason;
};

// Turns a failed Create into a refusal, so callers get a finished segment or none.
template <class T, class... ArgumentsT>
GMP::SegmentPtrC Make(const ArgumentsT&... aArguments)
{
    const auto spSegment = GMP::MakeCounted<T>();
    if (spSegment->Create(aArguments...) != GMP::GMP_OK)
        throw RefusalC{"its values do not fit together"};
    return spSegment;
}

/// Builds the segment of one element: null for one of length 0. Throws RefusalC.
class SegmentReaderC {
public:
    SegmentReaderC(const ContextC& oContext, const ElementC& oElement, bool bHeights)
        : m_oSource(oContext.oSource), m_oElement(oElement), m_bHeights(bHeights),
          m_dTolerance(oContext.dPlanTolerance), m_dLength(std::abs(m_oSource.GetLength(oElement, "length"))),
          m_oStart(GetPoint("Start")), m_oEnd(GetPoint("End")), m_dChord(m_oStart.GetClosestDistance(m_oEnd))
    {
    }

    GMP::SegmentPtrC Read() const
    {
        const std::string_view strName = m_oElement.GetLocalName();
        // These two kinds carry their own points and so come before the checks of start, end and
        // length.
        if (strName == "IrregularLine")
            return Join(ReadPointList());
        if (strName == "Chain")
            return Join(ReadChain());
        if (strName != "Line" && strName != "Curve" && strName != "Spiral")
            throw RefusalC{"this kind of element is not supported"};
        // Must come before the check for missing points, so that an element of length 0 is skipped
        // quietly rather than refused.
        if (IsPoint())
            return nullptr;
        if (IsUndefined(m_dChord))
            throw RefusalC{"its start or end is missing"};
        // Rounding can put the end of so short a curve behind its start, which would make it a whole circle.
        const bool bTiny = m_dChord < m_dTolerance && !(m_dLength > 2.0 * m_dTolerance);
        // If the tolerance were 0.01, a curve with a chord of 0.005 and a length of 0.015 would
        // become a straight, while one with a length of 0.5 would still be read as a curve.
        if (strName == "Line" || bTiny)
            return JoinTwo(m_oStart, m_oEnd);
        return strName == "Curve" ? ReadArc() : ReadSpiral();
    }

private:
    // A stated length of 0 is not enough: if the points are further apart than the tolerance, the
    // element is still built.
    bool IsPoint() const { return m_dLength < SHORTEST && !(m_dChord > m_dTolerance); }

    Point3DC ToPoint(const GMP::CoordC& oCoord) const
    {
        return {oCoord.dX, oCoord.dY, m_bHeights ? oCoord.dZ : UNDEFINED};
    }

    // A missing child gives a point without a plan position, which callers must test for.
    Point3DC GetPoint(std::string_view strName) const
    {
        const ElementC* poPoint = FindChild(m_oElement, strName);
        return poPoint ? ToPoint(m_oSource.GetPoint(*poPoint)) : Point3DC();
    }

    /// Undefined for a straight end.
    double GetRadius(std::string_view strAttribute) const
    {
        // The sign is dropped, as the direction of turning comes from elsewhere; a radius of 0
        // counts as none.
        const double dRadius = std::abs(m_oSource.GetLength(m_oElement, strAttribute));
        return dRadius > 0.0 ? dRadius : UNDEFINED;
    }

    // Empty means that the file does not say, which callers settle in their own way; an unknown
    // word is refused.
    std::optional<bool> IsClockwise() const
    {
        const StringC strRotation = GetWord(m_oElement, "rot");
        if (strRotation.IsEmpty())
            return std::nullopt;
        if (!strRotation.EqualsNoCase("cw") && !strRotation.EqualsNoCase("ccw"))
            throw RefusalC{"its rotation \"" + strRotation + "\" is unknown"};
        return strRotation.EqualsNoCase("cw");
    }

    /// A curve turns clockwise if its tangents meet to the left of its chord.
    bool IsClockwiseByTangents() const
    {
        const Point3DC oCorner = GetPoint("PI");
        if (!oCorner.HasPlanPosition())
            throw RefusalC{"its rotation is missing"};
        // The sine makes full turns irrelevant: directions of 0.1 and 6.2 differ by -6.1, whose
        // sine is about 0.18, so the corner is to the left.
        return std::sin(m_oStart.GetDirectionTo(oCorner) - m_oStart.GetDirectionTo(m_oEnd)) > 0.0;
    }

    GMP::SegmentPtrC ReadArc() const
    {
        constexpr double GROSS_ERROR = 0.1; // of the length: the rotation or the centre must be wrong
        const bool bClockwise = IsClockwise().value_or(false);
        const Point3DC oCentre = GetPoint("Center");
        // A given centre takes precedence, and the radius is then not read.
        const GMP::SegmentPtrC spArc =
            oCentre.HasPlanPosition() ? Make<GMP::CircularArcC>(m_oStart, m_oEnd, oCentre, bClockwise, m_dTolerance)
                                      : MakeArc(GetRadius("radius"), bClockwise);
        // Skipped when no length is stated. With a stated length of 100, an arc of 115 is refused,
        // while one of 105 is kept and gets the warning in AddElement.
        if (m_dLength > SHORTEST && std::abs(spArc->GetLength() - m_dLength) > GROSS_ERROR * m_dLength + m_dTolerance)
            throw RefusalC{"its length does not fit its points"};
        return spArc;
    }

    GMP::SegmentPtrC MakeArc(double dRadius, bool bClockwise) const
    {
        // Two points and a radius fit a short and a long arc, and a length above half a circle
        // asks for the long one: at radius 100 the limit is about 314.16, so a length of 400 takes
        // the path below. The negated test sends a NaN length to the short arc.
        if (!(m_dLength > std::numbers::pi * dRadius))
            return Make<GMP::CircularArcC>(m_oStart, m_oEnd, dRadius, bClockwise);
        // The longer arc has the centre of the shorter one that turns the other way.
        const auto spOther =
            GMP::DynamicCast<GMP::CircularArcC>(Make<GMP::CircularArcC>(m_oStart, m_oEnd, dRadius, !bClockwise));
        return Make<GMP::CircularArcC>(m_oStart, m_oEnd, spOther->GetCentre(), bClockwise, m_dTolerance);
    }

    GMP::SegmentPtrC ReadSpiral() const
    {
        const double dStartRadius = GetRadius("radiusStart");
        const double dEndRadius = GetRadius("radiusEnd");
        // Without any radius the element can only be straight, which is accepted if its length
        // agrees with its chord.
        if (IsUndefined(dStartRadius) && IsUndefined(dEndRadius)) {
            if (!(std::abs(m_dChord - m_dLength) < m_dTolerance))
                throw RefusalC{"it has no radius"};
            return JoinTwo(m_oStart, m_oEnd);
        }
        // The tangents are consulted only if no rotation is given, so the corner point may be
        // missing otherwise.
        const bool bClockwise = IsClockwise() ? *IsClockwise() : IsClockwiseByTangents();
        // Equal radii mean constant curvature, hence an arc. Two straight ends have been dealt
        // with above.
        if (dStartRadius == dEndRadius)
            return MakeArc(dStartRadius, bClockwise);

        // One list of arguments serves the three curve types, which differ in the template
        // argument alone.
        const auto MakeSpiral = [&]<class T>() {
            return Make<T>(m_oStart, m_oEnd, dStartRadius, dEndRadius, m_dLength, bClockwise, m_dTolerance);
        };
        const StringC strType = GetWord(m_oElement, "spiType");
        // A missing type is accepted here, and NameAssumedClothoid tells the surveyor afterwards.
        if (strType.IsEmpty() || strType.EqualsNoCase("clothoid"))
            return MakeSpiral.operator()<GMP::ClothoidC>();
        if (strType.EqualsNoCase("cubic") || strType.EqualsNoCase("cubicParabola"))
            return MakeSpiral.operator()<GMP::Parabola3C>();
        if (strType.EqualsNoCase("bloss"))
            return MakeSpiral.operator()<GMP::BlossC>();
        throw RefusalC{"the spiral type \"" + strType + "\" is not supported"};
    }

    /// The list may or may not repeat the start and the end.
    std::vector<Point3DC> ReadPointList() const
    {
        const ElementC* poList3d = FindChild(m_oElement, "PntList3D");
        const ElementC* poList = poList3d ? poList3d : FindChild(m_oElement, "PntList2D");
        const std::size_t ulStride = poList3d ? 3 : 2;
        const std::vector<double> adValues = poList ? m_oSource.GetLengths(*poList) : std::vector<double>();
        // An incomplete last group would be read past the end of the list below. An empty list
        // passes, since start and end may be enough.
        if (adValues.size() % ulStride != 0)
            throw RefusalC{"its list of points is incomplete"};

        std::vector<Point3DC> aoPoints;
        if (m_oStart.HasPlanPosition())
            aoPoints.push_back(m_oStart);
        // The second number of a group becomes X and the first Y: 500 200 30 gives X 200, Y 500
        // and, if heights are wanted, Z 30.
        for (std::size_t i = 0; i < adValues.size(); i += ulStride)
            aoPoints.push_back(ToPoint({adValues[i + 1], adValues[i], poList3d ? adValues[i + 2] : UNDEFINED}));
        if (m_oEnd.HasPlanPosition())
            aoPoints.push_back(m_oEnd);
        return aoPoints;
    }

    // The text is a list of point names. If one of them yields no plan position, Join refuses the
    // whole chain.
    std::vector<Point3DC> ReadChain() const
    {
        std::vector<Point3DC> aoPoints;
        for (const std::string_view strName : SplitWords(m_oElement.GetText()))
            aoPoints.push_back(ToPoint(m_oSource.FindPoint(strName)));
        return aoPoints;
    }

    /// Join of the two alone, which is the common case.
    static GMP::SegmentPtrC JoinTwo(const Point3DC& oFrom, const Point3DC& oTo)
    {
        if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition())
            throw RefusalC{"a point of it has no coordinates"};
        if (oFrom.GetClosestDistance(oTo) < SHORTEST)
            return nullptr;
        return Make<GMP::LineC>(oFrom, oTo);
    }

    static GMP::SegmentPtrC Join(const std::vector<Point3DC>& aoGiven)
    {
        // A single point without a position refuses the whole line, since leaving it out would
        // change the line's shape unnoticed.
        if (aoGiven.empty() || !std::ranges::all_of(aoGiven, &Point3DC::HasPlanPosition))
            throw RefusalC{"a point of it has no coordinates"};
        std::vector<Point3DC> aoPoints;
        // Each point is compared with the last one kept, so a closed line keeps its return to the
        // start. Of two points in one place the first stays, but takes the second's height if it
        // has none: a start without a height followed by the same place at 12 gives one point at
        // 12.
        for (const Point3DC& oPoint : aoGiven) {
            if (aoPoints.empty() || aoPoints.back().GetClosestDistance(oPoint) >= SHORTEST)
                aoPoints.push_back(oPoint);
            else if (!aoPoints.back().HasHeight())
                aoPoints.back().SetZ(oPoint.GetZ());
        }
        if (aoPoints.size() < 2)
            return nullptr;
        if (aoPoints.size() == 2)
            return Make<GMP::LineC>(aoPoints.front(), aoPoints.back());
        return Make<GMP::MultipointCurveC>(aoPoints.front(), std::vector(aoPoints.begin() + 1, aoPoints.end() - 1),
                                           aoPoints.back());
    }

    // The order of declaration matters: GetPoint runs while the members are being initialised and
    // needs the source, the element and m_bHeights, and the chord needs both points.
    const SourceC& m_oSource;
    const ElementC& m_oElement;
    bool m_bHeights;
    double m_dTolerance;
    double m_dLength;
    Point3DC m_oStart;
    Point3DC m_oEnd;
    double m_dChord;
};

} // namespace

PlanBuilderC::PlanBuilderC(const ContextC& oContext, StringC strSubject, GMP::PolycurveC& oPlan, bool bHeights)
    : m_oContext(oContext), m_strSubject(std::move(strSubject)), m_oPlan(oPlan), m_bHeights(bHeights)
{
}

// To be called before the first Add. If dStart is undefined, the first element's staStart is taken
// instead, or 0 if it has none.
void PlanBuilderC::CountChainageFrom(double dStart)
{
    m_bAlignment = true;
    m_dStart = m_dStation = dStart;
}

void PlanBuilderC::Add(const ElementC& oCoordGeom)
{
    // One call is one group. The exchange gives true to the first geometry element alone, even if
    // that one is then refused.
    bool bFirstOfGroup = true;
    for (const XML::DocObjectRefT& rElement : oCoordGeom.GetChildren()) {
        if (rElement->GetLocalName() != "Feature" && rElement->GetLocalName() != "Cant")
            AddElement(*rElement, std::exchange(bFirstOfGroup, false));
    }
}

void PlanBuilderC::AddElement(const ElementC& oElement, bool bFirstOfGroup)
{
    double dStated = m_oContext.oSource.GetLength(oElement, "staStart");
    // Warns when the attribute is there but is no usable number; one that is absent is passed over
    // in silence.
    if (const StringC strStated = GetWord(oElement, "staStart");
        IsUndefined(dStated) && oElement.GetAttribute("staStart"))
        m_oContext.oLog.Warn(m_strSubject, "the %s's staStart \"%s\" %s; its chainage is counted on.",
                             oElement.GetLocalName(), strStated, DescribeRefusedNumber(strStated.Utf8()));
    if (IsUndefined(m_dStart))
        m_dStart = m_dStation = IsUndefined(dStated) ? 0.0 : dStated;
    // The station is lost after a gap of unknown length, and the next stated chainage restores it.
    if (IsUndefined(m_dStation))
        m_dStation = dStated;
    // With an alignment that starts at 1000, a first element stating 0 still begins at 1000.
    if (m_dStation == m_dStart)
        dStated = UNDEFINED; // the alignment's own start holds

    try {
        if (m_bAlignment && IsUndefined(m_dStation))
            throw RefusalC{"its chainage is unknown"};
        const GMP::SegmentPtrC spSegment = SegmentReaderC(m_oContext, oElement, m_bHeights).Read();
        // Neither the path nor the station changes, so the next element joins on as if this one
        // were not there.
        if (!spSegment)
            return;
        const double dLength = m_oContext.oSource.GetLength(oElement, "length");
        if (std::abs(spSegment->GetLength() - dLength) > m_oContext.dPlanTolerance)
            m_oContext.oLog.Warn(m_strSubject, "the %s at %.3f is %.3f long by its points, not %.3f as stated.",
                                 oElement.GetLocalName(), m_dStation, spSegment->GetLength(), dLength);
        NameAssumedClothoid(oElement, *spSegment);
        Append(*spSegment, dStated, bFirstOfGroup);
    } catch (const RefusalC& oRefusal) {
        LeaveGap(oElement, oRefusal.strReason);
    }
}

/// A transition without its type could be any; the clothoid is by far the most common, but the surveyor should know.
void PlanBuilderC::NameAssumedClothoid(const ElementC& oElement, const GMP::SegmentC& oSegment) const
{
    // The type of the built segment is tested, so a spiral that came out as a straight or an arc
    // gets no warning.
    if (oSegment.GetGeometryType() == GMP::GeometryBaseC::GT_ClothoidSegment && GetWord(oElement, "spiType").IsEmpty())
        m_oContext.oLog.Warn(m_strSubject, "the Spiral at %.3f gives no spiType; it is taken for a clothoid.",
                             m_dStation);
}

void PlanBuilderC::Append(const GMP::SegmentC& oSegment, double dStatedStation, bool bFirstOfGroup)
{
    const double dTolerance = m_oContext.dPlanTolerance;
    // Without a current path there is nothing to miss, so the element after a refused one does not
    // report the same gap again.
    const double dMiss = m_poPath ? m_poPath->GetToPoint().GetClosestDistance(oSegment.GetFromPoint()) : 0.0;
    const bool bChainageJumps = m_bAlignment && dStatedStation > m_dStation + dTolerance;
    // A group may begin elsewhere, so its first element is not reported.
    if (dMiss > dTolerance && !bFirstOfGroup)
        m_oContext.oLog.Warn(m_strSubject, "there is a gap of %.3f at %.3f.", dMiss, m_dStation);

    // Inside a group, a jump of chainage without a gap in the points does not divide the path. At
    // station 100, a group that joins on but states 150 opens a path at 150; one that lies apart
    // and states 80 opens a path at 100, with a warning, so that chainage never runs backwards.
    if (!m_poPath || dMiss > dTolerance || (bFirstOfGroup && bChainageJumps)) {
        if (bChainageJumps)
            m_dStation = dStatedStation;
        else if (m_bAlignment && dStatedStation < m_dStation - dTolerance)
            m_oContext.oLog.Warn(m_strSubject, "the part stated to begin at %.3f is counted on from %.3f.",
                                 dStatedStation, m_dStation);
        m_poPath = &m_oPlan.AddPath();
        m_adPartStations.push_back(m_dStation);
    }
    m_poPath->AddSegment(oSegment);
    // Counts the length as built, not as stated, so that stations agree with the geometry.
    m_dStation += oSegment.GetLength();
}

void PlanBuilderC::LeaveGap(const ElementC& oElement, const StringC& strReason)
{
    const StringC strPlace = IsUndefined(m_dStation) ? StringC() : UTL::Format(" at %.3f", m_dStation);
    m_oContext.oLog.Warn(m_strSubject, "the %s%s is left out: %s.", oElement.GetLocalName(), strPlace, strReason);
    // Makes the next segment open a new path instead of being joined across the gap.
    m_poPath = nullptr;
    const double dLength = std::abs(m_oContext.oSource.GetLength(oElement, "length"));
    // For an alignment, an unknown length makes the station unknown too, and its elements are
    // refused until one states its chainage. Other lines just keep their station.
    if (m_bAlignment || !IsUndefined(dLength))
        m_dStation += dLength;
}

// True tells the caller to leave the line out; the warning has then been given.
bool LeaveOutBeyondJobRange(const ContextC& oContext, const StringC& strSubject, const GMP::ChainC& oLine)
{
    const GMP::ExtentC oExtent = oLine.GetExtent();
    const auto IsWithin = [](const GMP::CoordC& oCorner) {
        return ODM::IsWithinJobRange(oCorner.dX) && ODM::IsWithinJobRange(oCorner.dY) &&
               (IsUndefined(oCorner.dZ) || ODM::IsWithinJobRange(oCorner.dZ));
    };
    // The two corners stand for the whole line, as they hold the least and greatest value of each
    // coordinate. A line without any extent is kept.
    if (oExtent.IsEmpty() || (IsWithin(oExtent.oMin) && IsWithin(oExtent.oMax)))
        return false;
    oContext.oLog.Warn(strSubject, "it reaches beyond a job's range of %s from the origin and is left out.",
                       ODM::JOB_RANGE_TEXT);
    return true;
}

} // namespace LandXmlToKbz
