/*
 * Turns the vertices of an alignment's design profile into lines, arcs and parabolas, with x
 * counted from the start chainage. BuildProfile feeds one builder, which gathers vertices into a
 * run until a step, a vertex it cannot use or the end of the element closes it. The segments are
 * made only when the run closes, because a curve needs the grades on both sides of its vertex.
 * They are laid from left to right behind a cursor that marks how far the profile reaches. A curve
 * that cannot be drawn is logged, and the profile goes on in a new path after a gap.
 */
#include "LandXmlToKbz_Profile.hpp"

#include "GMP_Curves.hpp"

#include <map>

namespace LandXmlToKbz {
namespace {

using GMP::Point3DC;

/// Stations closer than this are one; files have six decimals.
constexpr double SAME_STATION = 5e-6;
/// Grades from rounded heights move the ends of a curve: it may overlap its neighbours by this share of its length.
constexpr double OVERLAP_SHARE = 0.01;

struct VertexC {
    double dX = 0.0;
    double dHeight = 0.0;
    double dLengthIn = 0.0; ///< horizontal; both are 0 for a plain vertex and undefined where they are not given
    double dLengthOut = 0.0;
    bool bCircular = false;
    double dRadius = UNDEFINED;

    // The length test is negated so that a length which fails every comparison, as NaN does, still
    // counts as a curve and does not pass for a plain vertex. Without a radius, one half of zero
    // length is enough to make the vertex plain.
    bool IsCurve() const { return dRadius > 0.0 || !(dLengthIn < SAME_STATION || dLengthOut < SAME_STATION); }
    // Divides by the distance between the vertices, which the strictly rising order of a run keeps
    // above zero.
    double GetGradeTo(const VertexC& o) const { return (o.dHeight - dHeight) / (o.dX - dX); }
    Point3DC GetPointAt(double dAtX, double dGrade) const { return {dAtX, dHeight + dGrade * (dAtX - dX)}; }
};

/// Vertices in strictly rising order, without a gap.
using RunT = std::vector<VertexC>;
using SegmentsT = std::vector<GMP::SegmentPtrC>;

SegmentsT MakeCircle(const VertexC& oVertex, double dGradeIn, double dGradeOut)
{
    // An arc of radius R covers R times the difference of the sines of its end slopes
    // horizontally. Grades of 0.03 and -0.03 over a length of 60 give 60 / 0.05997, a radius of
    // about 1000.5. A stated radius takes precedence over the length. AddCorner keeps nearly equal
    // grades away, since they would make the divisor vanish.
    const double dTurn = std::abs(std::sin(std::atan(dGradeOut)) - std::sin(std::atan(dGradeIn)));
    const double dRadius = oVertex.dRadius > 0.0 ? oVertex.dRadius : (oVertex.dLengthIn + oVertex.dLengthOut) / dTurn;
    const auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    constexpr double LEG = 100.0;
    // The legs are given by points 100 before and after the vertex on its two grades; where the
    // arc really begins and ends is read back from the segment in AddCorner.
    if (spArc->CreateFromLegs(oVertex.GetPointAt(oVertex.dX - LEG, dGradeIn), {oVertex.dX, oVertex.dHeight},
                              oVertex.GetPointAt(oVertex.dX + LEG, dGradeOut), dRadius) != GMP::GMP_OK)
        return {};
    return {spArc};
}

SegmentsT MakeParabolas(const VertexC& oVertex, double dGradeIn, double dGradeOut)
{
    const double dIn = oVertex.dLengthIn;
    const double dOut = oVertex.dLengthOut;
    const Point3DC oBegin = oVertex.GetPointAt(oVertex.dX - dIn, dGradeIn);
    const Point3DC oEnd = oVertex.GetPointAt(oVertex.dX + dOut, dGradeOut);
    const auto spFirst = GMP::MakeCounted<GMP::Parabola2C>();
    // An exact comparison is enough, because ReadVertex gives both halves of a symmetrical curve
    // the same value.
    if (dIn == dOut)
        return spFirst->Create(oBegin, oEnd, dGradeIn, dGradeOut) == GMP::GMP_OK ? SegmentsT{spFirst} : SegmentsT{};

    // Unequal halves need two parabolas that meet below or above the vertex with a common grade,
    // which is that of the chord from begin to end. With grades 0.02 and -0.04, halves 40 and 20
    // and a vertex height of 10, the curve begins at 9.2, the middle grade is 0, the joint lies at
    // 9.6 and the end at 9.2.
    const double dMiddleGrade = (dGradeIn * dIn + dGradeOut * dOut) / (dIn + dOut);
    const Point3DC oJoint(oVertex.dX, oBegin.GetY() + (dGradeIn + dMiddleGrade) / 2.0 * dIn);
    const auto spSecond = GMP::MakeCounted<GMP::Parabola2C>();
    if (spFirst->Create(oBegin, oJoint, dGradeIn, dMiddleGrade) != GMP::GMP_OK ||
        spSecond->Create(oJoint, oEnd, dMiddleGrade, dGradeOut) != GMP::GMP_OK)
        return {};
    return {spFirst, spSecond};
}

class ProfileBuilderC {
public:
    ProfileBuilderC(const ContextC& oContext, StringC strSubject, double dStart, double dEnd,
                    GMP::Polyline2DC& oProfile)
        : m_oContext(oContext), m_strSubject(std::move(strSubject)), m_dStart(dStart), m_dLength(dEnd - dStart),
          m_oProfile(oProfile)
    {
    }

    void Add(const ElementC& oProfAlign)
    {
        for (const XML::DocObjectRefT& rElement : oProfAlign.GetChildren()) {
            // These hold no vertex; passed on to AddVertex they would be reported as unreadable
            // and would break the run.
            if (rElement->GetLocalName() != "Feature" && rElement->GetLocalName() != "Cant")
                AddVertex(*rElement);
        }
        EndRun();
    }

    const GMP::Polyline2DC& GetProfile() const { return m_oProfile; }

private:
    std::optional<VertexC> ReadVertex(const ElementC& oElement) const
    {
        const SourceC& oSource = m_oContext.oSource;
        std::array<double, 2> adValues{};
        // The sum is undefined as soon as one of the two values is, so one test covers both.
        if (oSource.GetFirstLengths(oElement, adValues) < 2 || IsUndefined(adValues[0] + adValues[1]))
            return std::nullopt;

        VertexC oVertex{adValues[0] - m_dStart, adValues[1]};
        const std::string_view strName = oElement.GetLocalName();
        if (strName == "UnsymParaCurve") {
            // Signs are dropped here and below, because the grades alone decide which way a curve
            // bends.
            oVertex.dLengthIn = std::abs(oSource.GetLength(oElement, "lengthIn"));
            oVertex.dLengthOut = std::abs(oSource.GetLength(oElement, "lengthOut"));
        } else if (strName == "ParaCurve" || strName == "CircCurve") {
            oVertex.dLengthIn = oVertex.dLengthOut = std::abs(oSource.GetLength(oElement, "length")) / 2.0;
            oVertex.bCircular = strName == "CircCurve";
            if (oVertex.bCircular)
                oVertex.dRadius = std::abs(oSource.GetLength(oElement, "radius"));
        } else if (strName != "PVI") {
            return std::nullopt;
        }
        return oVertex;
    }

    void AddVertex(const ElementC& oElement)
    {
        const std::optional<VertexC> oVertex = ReadVertex(oElement);
        // Stepping back by no more than the tolerance is accepted as rounding, and the vertex then
        // counts as a repeat of the last one.
        if (!oVertex || oVertex->dX < m_dLastX - m_oContext.dProfileTolerance) {
            m_oContext.oLog.Warn(m_strSubject, "the %s \"%s\" %s; the heights have a gap there.",
                                 oElement.GetLocalName(), oElement.GetText().Trimmed(),
                                 oVertex ? "is out of order" : "cannot be read");
            return EndRun();
        }
        const bool bRepeated = !m_aoRun.empty() && oVertex->dX < m_dLastX + SAME_STATION;
        // Two heights at one station are a step: 5.000 and then 5.250 end the run and begin
        // another, as no grade can join them. A difference of up to 0.001 is taken for the same
        // vertex given twice.
        const bool bStep = bRepeated && std::abs(oVertex->dHeight - m_aoRun.back().dHeight) > 0.001;
        if (bStep)
            EndRun();
        if (!bRepeated || bStep)
            m_aoRun.push_back(*oVertex);
        else if (oVertex->IsCurve())
            m_aoRun.back() = {m_aoRun.back().dX,   oVertex->dHeight,   oVertex->dLengthIn,
                              oVertex->dLengthOut, oVertex->bCircular, oVertex->dRadius};
        m_dLastX = m_aoRun.back().dX;
    }

    void EndRun()
    {
        // The member is emptied first, so the next vertex begins a new run even when this one is
        // too short to draw.
        const RunT aoRun = std::exchange(m_aoRun, {});
        if (aoRun.size() < 2)
            return;
        m_poPath = nullptr;
        const VertexC& oFirst = aoRun.front();
        const VertexC& oLast = aoRun.back();
        m_dCursor = oFirst.dX + GetLostLength(oFirst, oFirst.dLengthOut);
        // Only the cursor moves; AddGrade then takes the height at 0 from the first grade, so the
        // drawn-out piece keeps its slope.
        if (m_dCursor > 0.0 && m_dCursor < m_oContext.dProfileTolerance)
            m_dCursor = 0.0;
        for (std::size_t i = 1; i + 1 < aoRun.size(); ++i)
            AddCorner(aoRun[i - 1], aoRun[i], aoRun[i + 1]);

        double dEnd = oLast.dX - GetLostLength(oLast, oLast.dLengthIn);
        if (dEnd < m_dLength && dEnd > m_dLength - m_oContext.dProfileTolerance)
            dEnd = m_dLength;
        AddGrade(oLast, aoRun[aoRun.size() - 2].GetGradeTo(oLast), dEnd);
    }

    /// A curve at either end of a run lacks one of its grades.
    double GetLostLength(const VertexC& oVertex, double dHalfLength) const
    {
        if (!oVertex.IsCurve())
            return 0.0;
        WarnOfCurve(oVertex, "it lacks a grade");
        return IsUndefined(dHalfLength) ? 0.0 : dHalfLength;
    }

    void AddCorner(const VertexC& oBefore, const VertexC& oVertex, const VertexC& oAfter)
    {
        constexpr double SAME_GRADE = 1e-9;
        const double dGradeIn = oBefore.GetGradeTo(oVertex);
        const double dGradeOut = oVertex.GetGradeTo(oAfter);
        // Between equal grades a curve has no bend, so the line simply goes on to the vertex.
        if (!oVertex.IsCurve() || std::abs(dGradeOut - dGradeIn) < SAME_GRADE)
            return AddGrade(oVertex, dGradeIn, oVertex.dX);

        const SegmentsT aspCurve = (oVertex.bCircular ? MakeCircle : MakeParabolas)(oVertex, dGradeIn, dGradeOut);
        if (aspCurve.empty()) {
            WarnOfCurve(oVertex, "its size is missing");
            // Without a size the end of the curve is unknown, so the grade after it is given up as
            // well, as far as the next vertex.
            return LeaveGapTo(oAfter.dX);
        }
        const double dBegin = aspCurve.front()->GetFromPoint().GetX();
        const double dEnd = aspCurve.back()->GetToPoint().GetX();
        AddGrade(oVertex, dGradeIn, dBegin);
        // For a curve 60 long the share is 0.6, if the tolerance is smaller: one that begins 0.4
        // before the cursor is still drawn, one that begins 1.0 before it is not.
        const double dSlack = std::max(m_oContext.dProfileTolerance, OVERLAP_SHARE * (dEnd - dBegin));
        if (dBegin < m_dCursor - dSlack || dEnd > oAfter.dX + dSlack) {
            WarnOfCurve(oVertex, "it overlaps its neighbour");
            return LeaveGapTo(std::min(dEnd, oAfter.dX));
        }
        for (const GMP::SegmentPtrC& spSegment : aspCurve)
            Append(*spSegment);
    }

    /// From the cursor on. Both ends are taken from the grade through the vertex, so even a short piece has that grade.
    void AddGrade(const VertexC& oVertex, double dGrade, double dToX)
    {
        if (dToX > m_dCursor + GMP::POSITION_TOLERANCE)
            Append(GMP::LineC(oVertex.GetPointAt(m_dCursor, dGrade), oVertex.GetPointAt(dToX, dGrade)));
    }

    void Append(const GMP::SegmentC& oSegment)
    {
        // Paths are opened only when a segment arrives, so a gap at the end of a run leaves no
        // empty path behind.
        if (!m_poPath)
            m_poPath = &m_oProfile.AddPath();
        m_poPath->AddSegment(oSegment);
        m_dCursor = oSegment.GetToPoint().GetX();
    }

    void LeaveGapTo(double dX)
    {
        m_poPath = nullptr;
        m_dCursor = std::max(m_dCursor, dX);
    }

    void WarnOfCurve(const VertexC& oVertex, const char* szReason) const
    {
        m_oContext.oLog.Warn(m_strSubject, "the vertical curve at %.3f is left out: %s.", oVertex.dX + m_dStart,
                             szReason);
    }

    const ContextC& m_oContext;
    StringC m_strSubject;
    double m_dStart;
    double m_dLength;
    GMP::Polyline2DC& m_oProfile;
    GMP::PathC* m_poPath = nullptr;
    RunT m_aoRun;
    double m_dLastX = UNDEFINED; ///< of the last vertex read
    double m_dCursor = 0.0;      ///< how far the profile has been built
};

/// A profile holds its designs and ground profiles: anything else, such as a misspelt ProfAlign, would take the
/// heights of the line with it unseen.
void NameStrangers(const ContextC& oContext, const ElementC& oProfile, const StringC& strSubject)
{
    std::map<std::string_view, int> oStrangers;
    // Strangers are counted by name so that a profile gets one warning, however many of them it
    // holds.
    for (const XML::DocObjectRefT& rChild : oProfile.GetChildren()) {
        const std::string_view strName = rChild->GetLocalName();
        if (strName != "ProfAlign" && strName != "ProfSurf" && strName != "Feature")
            ++oStrangers[strName];
    }
    std::vector<StringC> astrNames;
    for (const auto& [strName, nCount] : oStrangers)
        astrNames.push_back(UTL::Format("%s (%d)", StringC::FromUtf8OrLatin1(strName), nCount));
    if (!astrNames.empty())
        oContext.oLog.Warn(strSubject,
                           "its Profile holds elements that no profile holds, passed over with what they "
                           "hold: %s.",
                           UTL::Join(astrNames, ", "));
}

} // namespace

void BuildProfile(const ContextC& oContext, const ElementC& oAlignment, const StringC& strSubject, double dStart,
                  double dEnd, GMP::Polyline2DC& oProfile)
{
    // One builder serves all Profile elements, so a named design in a second Profile is also a
    // further one once something has been drawn.
    ProfileBuilderC oBuilder(oContext, strSubject, dStart, dEnd, oProfile);
    for (const ElementC* poProfile : GetChildren(oAlignment, "Profile")) {
        for (const ElementC* poProfAlign : GetChildren(*poProfile, "ProfAlign")) {
            // One without a name continues the first; one with a name is another design.
            if (oBuilder.GetProfile().IsEmpty() || GetWord(*poProfAlign, "name").IsEmpty())
                oBuilder.Add(*poProfAlign);
            else
                oContext.oLog.Warn(strSubject, "the further %s is left out.", Describe(*poProfAlign));
        }
        for (const ElementC* poGround : GetChildren(*poProfile, "ProfSurf"))
            oContext.oLog.Warn(strSubject, "the ground profile %s is left out.", Describe(*poGround));
        NameStrangers(oContext, *poProfile, strSubject);
    }
}

} // namespace LandXmlToKbz
