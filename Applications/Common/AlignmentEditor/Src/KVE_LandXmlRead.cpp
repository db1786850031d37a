// The document objects of a read: one class for each element that the editor takes from a LandXML file.

#include "KVE_LandXml.hpp"

#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "GMP_TransitionCurve.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "ODM_JobRange.hpp"
#include "QPX_Reference.hpp"
#include "UTL_Format.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"
#include "XML_Controller.hpp"
#include "XML_Error.hpp"

#include <algorithm>
#include <cmath>
#include <deque>

namespace KVE {
namespace {

// Less what the six decimals of a written coordinate may take from an element of just that length.
constexpr double MIN_ELEMENT_LENGTH = LEAST_ELEMENT_LENGTH - 0.00001;
// Passed to CircularArcC::Create with start, end and centre, which ReadPlanPoint has already
// converted to metres.
constexpr double ARC_TOLERANCE = 0.001;
constexpr double SPIRAL_TOLERANCE = 0.005;
// Compared with the radius as it stands in the file, before the unit factor is applied.
constexpr double ZERO_RADIUS = 1e-6;
// Compared as a whole with the code attribute of a Feature, so case and blanks count.
const StringC VERTEX_NAME_CODE = "KVX Vertex Name";

XMLManagerC& Manager()
{
    return *XMLManagerC::Instance();
}

// Metres for one unit of the file. Numbers are multiplied as soon as their element is read, so
// Units must come before the elements that carry lengths or stations; a factor set later does not
// change what has already been converted.
double Factor()
{
    return Manager().GetUnitFactor();
}

/// A number of the file, NaN when the text holds none.
double ReadNumber(const StringC& strText)
{
    return UTL::ParseDouble(strText.Trimmed().Utf8()).value_or(GetNullValue());
}

/// A file whose numbers are not numbers is refused with the reason, which the surveyor reads under "cannot be read".
[[noreturn]] void Refuse(const StringC& strReason)
{
    throw XML::XmlErrorC(strReason.Utf8());
}

/// A number that a file gives, which must be one when it is there; the text is kept for the message.
struct GivenNumberC {
    double dValue = GetNullValue();
    StringC strText;
    bool bGiven = false;

    /// A blank value says no more than an absent one.
    void Read(const StringC& strValue, double dFactor)
    {
        if (strValue.Trimmed().IsEmpty())
            return;
        // From here on the value counts as given, even if it turns out not to be a number. That
        // keeps three states apart: absent ("" or blanks), good ("12.5") and bad ("abc", which
        // leaves NaN in dValue and makes IsBad true).
        bGiven = true;
        strText = strValue;
        dValue = ReadNumber(strValue) * dFactor;
    }
    // Does not throw by itself: the owner asks when its own name is known, so that the message can
    // name the section or alignment.
    bool IsBad() const { return bGiven && !std::isfinite(dValue); }
};

/// The numbers of a text separated by blanks, read one by one up to the first that is not a number, which goes
/// into pstrBad.
std::vector<double> ReadNumbers(const StringC& strText, StringC* pstrBad = nullptr)
{
    std::vector<double> adNumbers;
    const std::string& strBytes = strText.Utf8();
    std::size_t ulPos = 0;
    while (true) {
        // A comma separates like a blank, so "1,2 3" gives 1, 2 and 3, and a run of separators
        // yields no empty piece.
        ulPos = strBytes.find_first_not_of(" \t\r\n,", ulPos);
        if (ulPos == std::string::npos)
            break;
        const std::size_t ulEnd = strBytes.find_first_of(" \t\r\n,", ulPos);
        // When the last piece runs to the end of the text, ulEnd is npos and the difference is a
        // huge count, which substr cuts down to what is left.
        const std::string_view strPiece = std::string_view(strBytes).substr(ulPos, ulEnd - ulPos);
        const auto oValue = UTL::ParseDouble(strPiece);
        // The finite test stops at values such as an infinity or NaN too, even where the parser
        // accepts them as numbers.
        if (!oValue || !std::isfinite(*oValue)) {
            // Copied, because strPiece only points into the bytes of the text. The piece holds at
            // least one character, so a caller can take an empty pstrBad to mean that the whole
            // text was read.
            if (pstrBad != nullptr)
                *pstrBad = StringC(std::string(strPiece));
            break;
        }
        adNumbers.push_back(*oValue);
        if (ulEnd == std::string::npos)
            break;
        ulPos = ulEnd;
    }
    // Holds the numbers before the bad piece: "1 2 x 4" gives 1 and 2. Callers that pass no
    // pstrBad see a short list and have to check its size.
    return adNumbers;
}

/// A point beyond a job's range is a digit too many, not a place: the design is refused with the point's text.
void RefuseBeyondJobRange(std::initializer_list<double> adMetres, const StringC& strText)
{
    // The message names the alignment being read and quotes the text as the file has it, in file
    // units, while the test itself is made in metres.
    if (!std::ranges::all_of(adMetres, ODM::IsWithinJobRange))
        Refuse(UTL::Format(M_BEYOND_JOB_RANGE, Manager().GetAlignmentName(), ODM::JOB_RANGE_TEXT, strText.Trimmed()));
}

/// "northing easting" in file units; empty without two numbers.
GMP::Point3DC ReadPlanPoint(const StringC& strText)
{
    const std::vector<double> adNumbers = ReadNumbers(strText);
    // The empty point has no plan position, which the geometry elements test with HasPlanPosition
    // before they build anything. Numbers after the second, such as a height, are ignored.
    if (adNumbers.size() < 2)
        return {};
    // The file gives northing first, the point takes easting as X: "1000 2000" in metres becomes X
    // 2000, Y 1000.
    const GMP::Point3DC oPoint(adNumbers[1] * Factor(), adNumbers[0] * Factor());
    RefuseBeyondJobRange({oPoint.GetX(), oPoint.GetY()}, strText);
    return oPoint;
}

/// "cw" is 1, "ccw" 2; anything else throws the text given.
int ReadRotation(const StringC& strValue, const char* szError)
{
    if (strValue == "cw")
        return 1;
    if (strValue == "ccw")
        return 2;
    throw std::runtime_error(szError);
}

// Appends an element to the plan of the centre line, in the order in which the elements end in the
// file. Outside an alignment, and for an element that is empty or too short, it does nothing;
// errors in the geometry have to be thrown by the caller beforehand.
void AddHorizontal(const GMP::SegmentC& oSegment)
{
    QPX::QpxReference3DC* poCenterLine = Manager().GetReadCenterLine();
    // Written as a negated >= so that a length of NaN is dropped as well; with a plain < it would
    // pass.
    if (!Manager().IsReadingAlignment() || oSegment.IsEmpty() || !(oSegment.GetLength() >= MIN_ELEMENT_LENGTH))
        return;
    if (!VERIFY(poCenterLine != nullptr))
        return;
    VERIFY(poCenterLine->AddSegment(&oSegment) == 0);
}

// The counterpart of AddHorizontal for the profile: X is the distance from the alignment's start
// and Y the elevation. Pieces that are too short are left out quietly, which ProfAlignDocObjectC
// counts on when two curves touch and the grade between them has no length.
void AddVertical(const GMP::SegmentC& oSegment)
{
    QPX::QpxReference3DC* poCenterLine = Manager().GetReadCenterLine();
    if (!Manager().IsReadingAlignment() || oSegment.IsEmpty() || !(oSegment.GetLength() >= MIN_ELEMENT_LENGTH))
        return;
    if (!VERIFY(poCenterLine != nullptr))
        return;
    VERIFY(poCenterLine->GetVerticalAlignment()->AddSegment(&oSegment) == 0);
}

// Sets the unit factor that Factor() hands to the other elements. The unit is an attribute of the
// Metric or Imperial child, and the child's class decides which unit names are known.
class UnitsDocObjectC : public XML::DocObjectC {
public:
    class MetricDocObjectC : public XML::DocObjectC {
    protected:
        void OnAttribute(const StringC& strName, const StringC& strValue) override
        {
            if (strName != "linearUnit")
                return DocObjectC::OnAttribute(strName, strValue);
            // "meter" needs no branch, it keeps the factor 1.
            double dFactor = 1.0;
            if (strValue == "millimeter")
                dFactor = 0.001;
            else if (strValue == "centimeter")
                dFactor = 0.01;
            else if (strValue == "kilometer")
                dFactor = 1000.0;
            Manager().SetUnitFactor(dFactor);
        }
    };

    class ImperialDocObjectC : public XML::DocObjectC {
    protected:
        void OnAttribute(const StringC& strName, const StringC& strValue) override
        {
            if (strName != "linearUnit")
                return DocObjectC::OnAttribute(strName, strValue);
            double dFactor = 1.0;
            // The two feet differ by about two parts in a million. On a coordinate of 1,000,000
            // feet that is some 0.6 m, so they must not be merged.
            if (strValue == "foot")
                dFactor = 1.0 / 3.280839895;
            else if (strValue == "USSurveyFoot")
                dFactor = 1.0 / 3.28083333333;
            else if (strValue == "inch")
                dFactor = 0.0254;
            else if (strValue == "mile")
                dFactor = 1609.347219;
            Manager().SetUnitFactor(dFactor);
        }
    };

protected:
    void OnElementBegin() override
    {
        RegisterChildCreator("Metric", XML::Create<MetricDocObjectC>);
        RegisterChildCreator("Imperial", XML::Create<ImperialDocObjectC>);
    }
};

// Takes name and description of the project. In header mode it also ends the parsing, since
// nothing after the project is wanted then.
class ProjectDocObjectC : public XML::DocObjectC {
public:
    explicit ProjectDocObjectC(bool bHeaderMode = false) : m_bHeaderMode(bHeaderMode) {}

protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        if (strName == "desc")
            Manager().SetProjectDesc(strValue);
        DocObjectC::OnAttribute(strName, strValue);
        if (strName == "name")
            Manager().SetProjectName(strValue);
    }
    void OnElementEnd() override
    {
        // Called at the end of the element, when its attributes have been delivered to the
        // manager.
        if (m_bHeaderMode)
            Stop();
    }

private:
    bool m_bHeaderMode;
};

class ApplicationDocObjectC : public XML::DocObjectC {
protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        DocObjectC::OnAttribute(strName, strValue);
        if (strName == "name")
            Manager().SetFileApplicationName(strValue);
    }
};

class AuthorDocObjectC : public XML::DocObjectC {
protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        if (strName == "createdBy")
            Manager().SetAuthor(strValue);
        DocObjectC::OnAttribute(strName, strValue);
    }
};

/// "Start", "End", "Center": a point of the element's text.
class PointDocObjectC : public XML::DocObjectC {
public:
    // Parses the text anew at each call, so it belongs after the end of the element, when the text
    // is complete. Throws when the point lies beyond the job's range.
    GMP::Point3DC GetPoint() const { return ReadPlanPoint(GetText()); }
};

// Reads a straight, and is the base of the curve and the spiral, which share its Start and End
// points but replace OnElementEnd to build their own geometry.
class LineDocObjectC : public XML::DocObjectC {
protected:
    void OnElementBegin() override
    {
        // Start and End share one class; OnChildEnd tells them apart by their tag.
        RegisterChildCreator("Start", XML::Create<PointDocObjectC>);
        RegisterChildCreator("End", XML::Create<PointDocObjectC>);
    }
    void OnChildEnd(const XML::DocObjectRefT& rChild) override
    {
        if (const XML::RGCRefC<PointDocObjectC> rPoint = rChild) {
            // A point child that is not "Start" is taken for the end. A derived class that
            // registers a further point must therefore catch it before calling this method, as the
            // curve does with its centre.
            if (rChild->GetTag() == "Start")
                m_oStart = rPoint->GetPoint();
            else
                m_oEnd = rPoint->GetPoint();
        }
    }
    void OnElementEnd() override
    {
        // A missing child and a text with fewer than two numbers both leave the point without a
        // plan position, and both end here.
        if (!m_oStart.HasPlanPosition() || !m_oEnd.HasPlanPosition())
            throw std::runtime_error(READ_ERROR::EMPTY_LINE);
        GMP::LineC oLine;
        // A line whose ends coincide is an error of the file, whereas one that has a length below
        // the minimum goes on to AddHorizontal and is dropped there without a message.
        if (oLine.Create(m_oStart, m_oEnd) != GMP::GMP_OK || oLine.IsEmpty())
            throw std::runtime_error(READ_ERROR::EMPTY_LINE);
        AddHorizontal(oLine);
    }

    GMP::Point3DC m_oStart;
    GMP::Point3DC m_oEnd;
};

// Builds an arc from start, end, centre and sense of rotation. The radius is not taken from an
// attribute; it follows from the three points.
class CurveDocObjectC : public LineDocObjectC {
protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        if (strName == "rot")
            m_nRotation = ReadRotation(strValue, READ_ERROR::CURVE_ROT);
        else
            DocObjectC::OnAttribute(strName, strValue);
    }
    void OnElementBegin() override
    {
        // The base registers Start and End; without this call neither point would be read and the
        // arc would be refused at its end.
        LineDocObjectC::OnElementBegin();
        RegisterChildCreator("Center", XML::Create<PointDocObjectC>);
    }
    void OnChildEnd(const XML::DocObjectRefT& rChild) override
    {
        // Must come before the base's handling, which would store the centre as the end point.
        if (rChild->GetTag() == "Center") {
            if (const XML::RGCRefC<PointDocObjectC> rPoint = rChild)
                m_oCentre = rPoint->GetPoint();
            return;
        }
        LineDocObjectC::OnChildEnd(rChild);
    }
    void OnElementEnd() override
    {
        GMP::CircularArcC oArc;
        // The points are tested first, so Create is not called with an empty one. Create itself
        // has to find them consistent with one circle within ARC_TOLERANCE.
        if (!m_oStart.HasPlanPosition() || !m_oEnd.HasPlanPosition() || !m_oCentre.HasPlanPosition() ||
            oArc.Create(m_oStart, m_oEnd, m_oCentre, m_nRotation == 1, ARC_TOLERANCE) != GMP::GMP_OK)
            throw std::runtime_error(READ_ERROR::INVALID_CURVE);
        AddHorizontal(oArc);
    }

private:
    GMP::Point3DC m_oCentre;
    int m_nRotation = 2; // counter-clockwise unless the file says
};

// Builds a transition curve of one of three types from its end points, radii, length and rotation.
// Attributes are gathered in whatever order they come; the geometry is made at the end of the
// element.
class SpiralDocObjectC : public LineDocObjectC {
protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        if (strName == "spiType") {
            // Cleared first, so that an unknown type leaves no spiral behind and OnElementEnd
            // refuses the element with SPIRAL_TYPE.
            m_poSpiral.reset();
            if (strValue == "clothoid")
                m_poSpiral = std::make_unique<GMP::ClothoidC>();
            else if (strValue == "cubic")
                m_poSpiral = std::make_unique<GMP::Parabola3C>();
            else if (strValue == "bloss")
                m_poSpiral = std::make_unique<GMP::BlossC>();
            else
                DocObjectC::OnAttribute(strName, strValue);
        } else if (strName == "radiusStart") {
            m_dStartRadius = ReadRadius(strValue);
        } else if (strName == "radiusEnd") {
            m_dEndRadius = ReadRadius(strValue);
        } else if (strName == "length") {
            m_dLength = ReadNumber(strValue) * Factor();
        } else if (strName == "rot") {
            m_nRotation = ReadRotation(strValue, READ_ERROR::SPIRAL_ROT);
        } else {
            DocObjectC::OnAttribute(strName, strValue);
        }
    }
    void OnElementEnd() override
    {
        if (!m_poSpiral)
            throw std::runtime_error(READ_ERROR::SPIRAL_TYPE);
        // Unlike a curve, a spiral has no default rotation: 0 means that the file gave none, and
        // the element is refused.
        if (m_nRotation == 0 || !m_oStart.HasPlanPosition() || !m_oEnd.HasPlanPosition() ||
            m_poSpiral->Create(m_oStart, m_oEnd, m_dStartRadius, m_dEndRadius, m_dLength, m_nRotation == 1,
                               SPIRAL_TOLERANCE) != GMP::GMP_OK)
            throw std::runtime_error(READ_ERROR::INVALID_SPIRAL);
        AddHorizontal(*m_poSpiral);
    }

private:
    /// An infinite radius is the null value: "INF", any number that is not finite, and zero.
    static double ReadRadius(const StringC& strValue)
    {
        const double dRadius = ReadNumber(strValue);
        // "INF" ends here whether the parser turns it into an infinity or rejects it as text,
        // which ReadNumber makes NaN. The absolute value lets a negative radius through with its
        // sign; -300 is not taken for zero.
        if (!std::isfinite(dRadius) || std::fabs(dRadius) < ZERO_RADIUS)
            return GetNullValue();
        return dRadius * Factor();
    }

    std::unique_ptr<GMP::TransitionCurveC> m_poSpiral;
    // Null until the file says otherwise, so a spiral without this attribute is straight at its
    // start. The same holds for the end radius.
    double m_dStartRadius = GetNullValue();
    double m_dEndRadius = GetNullValue();
    double m_dLength = 0.0;
    int m_nRotation = 0;
};

// Throws at its end, so that an alignment holding such an element is refused and not read with a
// gap between its neighbours.
class IrregularLineDocObjectC : public XML::DocObjectC {
protected:
    void OnElementEnd() override { throw std::runtime_error(READ_ERROR::UNSUPPORTED_ELEMENT); }
};

// Has no geometry of its own: the children add themselves to the centre line as they end, so their
// order in the file is the order of the alignment.
class CoordGeomDocObjectC : public XML::DocObjectC {
protected:
    void OnElementBegin() override
    {
        RegisterChildCreator("Line", XML::Create<LineDocObjectC>);
        RegisterChildCreator("Curve", XML::Create<CurveDocObjectC>);
        RegisterChildCreator("Spiral", XML::Create<SpiralDocObjectC>);
        RegisterChildCreator("IrregularLine", XML::Create<IrregularLineDocObjectC>);
    }
};

/// A profile element: its PVI as (station from the alignment's start, elevation), in metres.
class AnyProfAlignChildDocObjectC : public XML::DocObjectC {
public:
    // The kind is fixed by the tag that created the object and decides which size attribute is
    // read and which checks apply.
    enum KindE { PK_Pvi, PK_Circular, PK_Parabola, PK_Unsymmetrical };

    explicit AnyProfAlignChildDocObjectC(KindE eKind) : m_eKind(eKind) {}

    KindE GetKind() const { return m_eKind; }
    const GMP::Point3DC& GetPviPoint() const { return m_oPvi; }
    double GetRadius() const { return m_dRadius; }
    double GetLength() const { return m_dLength; }
    double GetLengthIn() const { return m_dLengthIn; }
    double GetLengthOut() const { return m_dLengthOut; }

protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        // Each size is tied to its kind: a "length" on a circular curve, for example, goes to the
        // base class and does not become the length of a parabola.
        if (m_eKind == PK_Circular && strName == "radius")
            m_dRadius = std::fabs(ReadNumber(strValue) * Factor());
        else if (m_eKind == PK_Parabola && strName == "length")
            m_dLength = ReadNumber(strValue) * Factor();
        else if (m_eKind == PK_Unsymmetrical && strName == "lengthIn")
            m_dLengthIn = ReadNumber(strValue) * Factor();
        else if (m_eKind == PK_Unsymmetrical && strName == "lengthOut")
            m_dLengthOut = ReadNumber(strValue) * Factor();
        else
            DocObjectC::OnAttribute(strName, strValue);
    }
    void OnElementEnd() override
    {
        // Sizes are checked before the text, and null values are not finite, so an absent
        // attribute fails like an unreadable one.
        if (m_eKind == PK_Unsymmetrical && (!std::isfinite(m_dLengthIn) || !std::isfinite(m_dLengthOut)))
            throw std::runtime_error(READ_ERROR::INVALID_UNSYM_PARABOLA);
        // A curve without its size would give a broken profile.
        if (m_eKind == PK_Circular && !(std::isfinite(m_dRadius) && m_dRadius > 0.0))
            throw std::runtime_error(READ_ERROR::INVALID_CURVE);
        // A length of 0 is let through here, unlike a radius of 0, and it is left to
        // Parabola2C::Create to accept it or not.
        if (m_eKind == PK_Parabola && !(std::isfinite(m_dLength) && m_dLength >= 0.0))
            throw std::runtime_error(READ_ERROR::INVALID_PARABOLA);
        const std::vector<double> adNumbers = ReadNumbers(GetText());
        if (adNumbers.size() < 2)
            throw std::runtime_error(m_eKind == PK_Parabola   ? READ_ERROR::INVALID_PARABOLA
                                     : m_eKind == PK_Circular ? READ_ERROR::INVALID_CURVE
                                                              : READ_ERROR::INVALID_UNSYM_PARABOLA);
        // With a start station of 1000 and metres, "1100 52.5" becomes (100, 52.5). The start
        // station must be set by then, which AlignmentDocObjectC does when it begins, before its
        // Profile child is read.
        m_oPvi = GMP::Point3DC(adNumbers[0] * Factor() - Manager().GetReadStartStation(), adNumbers[1] * Factor());
        RefuseBeyondJobRange({m_oPvi.GetY()}, GetText());
    }

private:
    KindE m_eKind;
    GMP::Point3DC m_oPvi;
    double m_dRadius = GetNullValue();
    double m_dLength = GetNullValue();
    double m_dLengthIn = GetNullValue();
    double m_dLengthOut = GetNullValue();
};

using ProfRefT = XML::RGCRefC<AnyProfAlignChildDocObjectC>;

/// Turns the PVIs and the curves between them into straight grades, vertical arcs and parabolas.
class ProfAlignDocObjectC : public XML::DocObjectC {
protected:
    void OnElementBegin() override
    {
        using KindE = AnyProfAlignChildDocObjectC::KindE;
        // Gives back a creator that carries the kind by value, as the creator is called long after
        // this method has returned.
        const auto fnCreator = [](KindE eKind) {
            return [eKind] { return XML::DocObjectRefT(new AnyProfAlignChildDocObjectC(eKind)); };
        };
        RegisterChildCreator("PVI", fnCreator(KindE::PK_Pvi));
        RegisterChildCreator("CircCurve", fnCreator(KindE::PK_Circular));
        RegisterChildCreator("ParaCurve", fnCreator(KindE::PK_Parabola));
        RegisterChildCreator("UnsymParaCurve", fnCreator(KindE::PK_Unsymmetrical));
    }
    void OnChildEnd(const XML::DocObjectRefT& rChild) override
    {
        const ProfRefT rElement = rChild;
        // Profile elements outside an alignment are ignored, as there is no centre line to take
        // them.
        if (!rElement || !Manager().IsReadingAlignment())
            return;
        // The list is a window on the elements not yet finished. Its front is the previous vertex,
        // and between calls it holds that one alone or that one and a curve waiting for its
        // successor.
        m_lstPvi.push_back(rElement);
        // True just for the first element of the profile, since later steps leave at least one
        // entry behind. Its PVI is where the first grade starts.
        if (m_lstPvi.size() == 1) {
            m_oLastPoint = rElement->GetPviPoint();
            return;
        }
        const ProfRefT rSecond = m_lstPvi[1];
        const bool bCurve = rSecond->GetKind() != AnyProfAlignChildDocObjectC::PK_Pvi;
        // A curve needs the vertex after it for its outgoing grade. With PVI A, curve C and PVI B,
        // nothing is drawn for C until B has arrived.
        if (bCurve && m_lstPvi.size() < 3)
            return;
        const ProfRefT rFirst = m_lstPvi[0];
        // If the element after the curve is a plain PVI, the grade up to it can be finished at
        // once. If it is another curve, the grade must end where that curve begins, which is known
        // only when that curve's own successor arrives.
        const bool bEndsAtPvi = rElement->GetKind() == AnyProfAlignChildDocObjectC::PK_Pvi;
        switch (rSecond->GetKind()) {
        case AnyProfAlignChildDocObjectC::PK_Pvi: AddStraight(rSecond->GetPviPoint()); break;
        case AnyProfAlignChildDocObjectC::PK_Circular: {
            GMP::CircularArcC oArc;
            // The legs run from vertex to vertex, not from the end of the previous curve, because
            // the PVIs define the grades.
            if (oArc.CreateFromLegs(rFirst->GetPviPoint(), rSecond->GetPviPoint(), rElement->GetPviPoint(),
                                    rSecond->GetRadius()) != GMP::GMP_OK)
                throw std::runtime_error(READ_ERROR::INVALID_CURVE);
            AddCurve(oArc, rElement, bEndsAtPvi);
            break;
        }
        case AnyProfAlignChildDocObjectC::PK_Parabola: {
            GMP::Parabola2C oParabola;
            if (oParabola.Create(rFirst->GetPviPoint(), rSecond->GetPviPoint(), rElement->GetPviPoint(),
                                 rSecond->GetLength()) != GMP::GMP_OK)
                throw std::runtime_error(READ_ERROR::INVALID_PARABOLA);
            AddCurve(oParabola, rElement, bEndsAtPvi);
            break;
        }
        case AnyProfAlignChildDocObjectC::PK_Unsymmetrical:
            AddUnsymmetrical(*rFirst, *rSecond, *rElement);
            // Same ending as in AddCurve: the grade is closed at the PVI and one entry more is
            // removed.
            if (bEndsAtPvi) {
                AddStraight(rElement->GetPviPoint());
                m_lstPvi.pop_front();
            }
            break;
        }
        // Drops the previous vertex. From A, C, B with a PVI B, one entry has gone already and B
        // alone remains; with a curve B, C and B remain and C serves as the first vertex for B.
        m_lstPvi.pop_front();
    }
    void OnElementEnd() override { m_lstPvi.clear(); }

private:
    // Draws the grade from the end of the last piece to the given point and moves the end there.
    // The end moves even if no line could be made or it was too short, so the next piece starts
    // from the right place.
    void AddStraight(const GMP::Point3DC& oTo)
    {
        GMP::LineC oLine;
        if (oLine.Create(m_oLastPoint, oTo) == GMP::GMP_OK)
            AddVertical(oLine);
        m_oLastPoint = oTo;
    }

    // Adds the grade that leads to the curve, then the curve, and leaves m_oLastPoint at its end.
    // The order matters, as the vertical alignment receives its pieces by rising station.
    void AddCurve(const GMP::SegmentC& oCurve, const ProfRefT& rCurrent, bool bEndsAtPvi)
    {
        AddStraight(oCurve.GetFromPoint());
        AddVertical(oCurve);
        m_oLastPoint = oCurve.GetToPoint();
        if (bEndsAtPvi) {
            AddStraight(rCurrent->GetPviPoint());
            // The first of two removals; OnChildEnd makes the second, after which the PVI that
            // ended the curve is the front of the list.
            m_lstPvi.pop_front();
        }
    }

    // The point of a straight grade at a station, by linear interpolation: from (100, 10) to (200,
    // 20), station 150 has share 0.5 and elevation 15. A station outside the two points is
    // refused, so a curve longer than its legs allow ends the read.
    static GMP::Point3DC PointAtStation(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double dStation)
    {
        const double dRun = oTo.GetX() - oFrom.GetX();
        const double dShare = (dStation - oFrom.GetX()) / dRun;
        // Checked after the division: a run of 0 makes the share infinite or NaN, and the negated
        // comparisons catch both.
        if (!(dRun > 0.0) || !(dShare >= 0.0 && dShare <= 1.0)) {
            VERIFY(false);
            throw std::runtime_error(READ_ERROR::INVALID_UNSYM_PARABOLA);
        }
        return GMP::Point3DC(dStation, oFrom.GetY() + dShare * (oTo.GetY() - oFrom.GetY()));
    }

    // Replaces the unsymmetrical curve by two ordinary parabolas that meet at the station of its
    // PVI with a common tangent. For P (0, 10), V (100, 20), N (300, 10) and lengths 60 and 100,
    // the halves cover stations 40 to 100 and 100 to 200.
    void AddUnsymmetrical(const AnyProfAlignChildDocObjectC& oFirst, const AnyProfAlignChildDocObjectC& oCurve,
                          const AnyProfAlignChildDocObjectC& oNext)
    {
        const GMP::Point3DC& oP = oFirst.GetPviPoint();
        const GMP::Point3DC& oV = oCurve.GetPviPoint();
        const GMP::Point3DC& oN = oNext.GetPviPoint();
        const double dIn = oCurve.GetLengthIn();
        const double dOut = oCurve.GetLengthOut();
        // The vertex of the first half lies half its length before V. In the example that is
        // station 70, elevation 17; the one of the second half is at station 150, elevation 17.5.
        const GMP::Point3DC oA = PointAtStation(oP, oV, oV.GetX() - dIn / 2.0);
        const GMP::Point3DC oB = PointAtStation(oV, oN, oV.GetX() + dOut / 2.0);
        // The joint lies on the straight from oA to oB, here (100, 17.1875). Because that straight
        // is the outgoing leg of the first half and the incoming leg of the second, the grade does
        // not jump there.
        const GMP::Point3DC oJ = PointAtStation(oA, oB, oV.GetX());
        GMP::Parabola2C oFirstHalf;
        GMP::Parabola2C oSecondHalf;
        if (oFirstHalf.Create(oP, oA, oJ, dIn) != GMP::GMP_OK || oSecondHalf.Create(oJ, oB, oN, dOut) != GMP::GMP_OK) {
            VERIFY(false);
            throw std::runtime_error(READ_ERROR::INVALID_UNSYM_PARABOLA);
        }
        AddStraight(oFirstHalf.GetFromPoint());
        AddVertical(oFirstHalf);
        m_oLastPoint = oFirstHalf.GetToPoint();
        // The halves touch, so this straight has practically no length and AddVertical drops it;
        // the call keeps the pieces joined to m_oLastPoint.
        AddStraight(oSecondHalf.GetFromPoint());
        AddVertical(oSecondHalf);
        m_oLastPoint = oSecondHalf.GetToPoint();
    }

    std::deque<ProfRefT> m_lstPvi;
    // End of what has been drawn so far. After a curve it is the curve's end, not its PVI.
    GMP::Point3DC m_oLastPoint;
};

// Registers the design profile alone; other children of a Profile, such as a ground surface, get
// no creator here.
class ProfileDocObjectC : public XML::DocObjectC {
protected:
    void OnElementBegin() override { RegisterChildCreator("ProfAlign", XML::Create<ProfAlignDocObjectC>); }
};

// Reads a jump in the chainage. Both values stay in the file's stationing, converted to metres;
// the start station is not subtracted as it is for the PVIs.
class StationEquationDocObjectC : public XML::DocObjectC {
protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        if (strName == "staAhead")
            m_dAhead = ReadNumber(strValue) * Factor();
        else if (strName == "staInternal")
            m_dInternal = ReadNumber(strValue) * Factor();
        else
            DocObjectC::OnAttribute(strName, strValue);
    }
    void OnElementEnd() override
    {
        // Without a list the equation is passed over, and so are its checks.
        StationEquationListT* paList = Manager().GetEquationList(false);
        if (paList == nullptr || !Manager().IsReadingAlignment())
            return;
        // Without both it would shift every chainage after it by an unknown amount.
        if (!std::isfinite(m_dAhead) || !std::isfinite(m_dInternal))
            Refuse(UTL::Format(M_BAD_EQUATION, Manager().GetAlignmentName()));
        AddReadEquation(*paList, m_dInternal, m_dAhead);
    }

private:
    double m_dAhead = GetNullValue();
    double m_dInternal = GetNullValue();
};

class PntList2DDocObjectC : public XML::DocObjectC {
public:
    /// Offset and height pairs; a last number without its pair is dropped.
    std::vector<std::pair<double, double>> GetPoints(const StringC& strSurface) const
    {
        StringC strBad;
        const std::vector<double> adNumbers = ReadNumbers(GetText(), &strBad);
        // Cut short there, the surface would lose the points after it.
        if (!strBad.IsEmpty())
            Refuse(UTL::Format(M_BAD_POINT_LIST, strSurface, strBad));
        std::vector<std::pair<double, double>> aoPoints;
        // Stepping by two with a look at the next index: five numbers give two points, and an
        // empty list gives none, as the size is compared with ulIndex + 1 and nothing is
        // subtracted from it.
        for (std::size_t ulIndex = 0; ulIndex + 1 < adNumbers.size(); ulIndex += 2)
            aoPoints.emplace_back(adNumbers[ulIndex] * Factor(), adNumbers[ulIndex + 1] * Factor());
        return aoPoints;
    }
};

// A Feature can carry anything; it counts as a list of vertex names only with the right code. The
// owner has to ask IsVertexNames before it uses GetNames.
class FeatureVertexNameDocObjectC : public XML::DocObjectC {
public:
    bool IsVertexNames() const { return m_bVertexNames; }
    std::vector<StringC> GetNames() const
    {
        std::vector<StringC> astrNames;
        for (const StringC& strPiece : GetText().Split(','))
            astrNames.push_back(strPiece.Trimmed());
        return astrNames;
    }

protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        if (strName == "code" && strValue == VERTEX_NAME_CODE)
            m_bVertexNames = true;
        else
            DocObjectC::OnAttribute(strName, strValue);
    }

private:
    bool m_bVertexNames = false;
};

// Makes one layer of a cross section from a point list and an optional list of names. Both
// children are kept until the end of the element, so they may come in either order.
class CrossSectSurfDocObjectC : public XML::DocObjectC {
public:
    const XSectLayerC& GetLayer() const { return m_oLayer; }

protected:
    void OnElementBegin() override
    {
        RegisterChildCreator("PntList2D", XML::Create<PntList2DDocObjectC>);
        RegisterChildCreator("Feature", XML::Create<FeatureVertexNameDocObjectC>);
    }
    void OnChildEnd(const XML::DocObjectRefT& rChild) override
    {
        if (const XML::RGCRefC<PntList2DDocObjectC> rList = rChild)
            m_rPntList = rList;
        else if (const XML::RGCRefC<FeatureVertexNameDocObjectC> rFeature = rChild;
                 rFeature && rFeature->IsVertexNames())
            m_rFeature = rFeature;
    }
    void OnElementEnd() override
    {
        m_oLayer.m_strName = GetNameOrEmpty();
        // Without a point list the layer keeps its name but has no vertices, and the section still
        // takes it.
        if (!VERIFY(0 != m_rPntList))
            return;
        const auto aoPoints = m_rPntList->GetPoints(m_oLayer.m_strName);
        std::vector<StringC> astrNames;
        if (m_rFeature)
            astrNames = m_rFeature->GetNames();
        for (std::size_t ulIndex = 0; ulIndex < aoPoints.size(); ++ulIndex) {
            XSectVertexC oVertex;
            oVertex.m_dCLHOffset = aoPoints[ulIndex].first;
            oVertex.m_dHeight = aoPoints[ulIndex].second;
            // Equal to the height for now. For a template it stays so; for a section
            // MakeOffsetsRelative later subtracts the height of the centre line.
            oVertex.m_dCLVOffset = aoPoints[ulIndex].second;
            // Names are matched by position, so they are used only when there are as many as
            // points. With 4 names for 5 points it is unknown which one is missing, and the
            // vertices stay without names from the file.
            if (astrNames.size() == aoPoints.size())
                oVertex.m_strName = astrNames[ulIndex];
            m_oLayer.m_vecXSectsVertices.push_back(oVertex);
        }
    }

private:
    XML::RGCRefC<PntList2DDocObjectC> m_rPntList;
    XML::RGCRefC<FeatureVertexNameDocObjectC> m_rFeature;
    XSectLayerC m_oLayer;
};

/// A "CrossSect", or with bTemplate a "Template" of the private element, which has no station.
class CrossSectDocObjectC : public XML::DocObjectC {
public:
    explicit CrossSectDocObjectC(bool bTemplate = false) : m_bTemplate(bTemplate) {}
    const XSecTemplateC& GetXSecTemplate() const { return m_oSection; }

protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        // On a template the attribute goes to the base class, so m_oStation stays not given and
        // cannot be bad.
        if (strName == "sta" && !m_bTemplate)
            m_oStation.Read(strValue, Factor());
        else if (strName == "fiorantRefHeight")
            m_oRefHeight.Read(strValue, Factor());
        else if (strName == "fiorantRefHeightUse" && (strValue == "yes" || strValue == "no"))
            m_bRefHeightUse = strValue == "yes";
        else
            DocObjectC::OnAttribute(strName, strValue);
    }
    void OnElementBegin() override { RegisterChildCreator("CrossSectSurf", XML::Create<CrossSectSurfDocObjectC>); }
    void OnChildEnd(const XML::DocObjectRefT& rChild) override
    {
        if (const XML::RGCRefC<CrossSectSurfDocObjectC> rSurface = rChild)
            m_oSection.AddLayer(rSurface->GetLayer());
    }
    void OnElementEnd() override
    {
        m_oSection.m_strName = GetNameOrEmpty();
        // Refused here, since a station of NaN would otherwise reach the table as the place of an
        // assignment.
        if (m_oStation.IsBad())
            Refuse(UTL::Format(M_BAD_SECTION_STATION, m_oSection.m_strName, m_oStation.strText));
        if (m_oRefHeight.IsBad())
            Refuse(UTL::Format(M_BAD_REFERENCE_HEIGHT, m_oSection.m_strName, m_oRefHeight.strText));
        // A section without a station stands at 0, a template has none.
        m_oSection.m_dStation = m_bTemplate || !m_oStation.bGiven ? 0.0 : m_oStation.dValue;
        m_oSection.SetRefHeight(m_oRefHeight.bGiven ? m_oRefHeight.dValue : 0.0, false);
        m_oSection.m_bRefHeightUse = m_bRefHeightUse;
    }

private:
    bool m_bTemplate;
    GivenNumberC m_oStation;
    GivenNumberC m_oRefHeight;
    bool m_bRefHeightUse = false;
    XSecTemplateC m_oSection;
};

// Puts the private templates into the table as they end. BuildXSectTable looks at their number to
// choose its way, so they must have been read before the end of CrossSects.
class TemplatesDocObjectC : public XML::DocObjectC {
protected:
    void OnElementBegin() override
    {
        RegisterChildCreator("Template", [] { return XML::DocObjectRefT(new CrossSectDocObjectC(true)); });
    }
    void OnChildEnd(const XML::DocObjectRefT& rChild) override
    {
        if (const XML::RGCRefC<CrossSectDocObjectC> rTemplate = rChild)
            Manager().GetXSectTable().AddTemplate(rTemplate->GetXSecTemplate());
    }
};

// Collects the sections and turns them into templates and assignments when the element ends. A
// template is a shape, an assignment says at which station it begins to apply.
class CrossSectsDocObjectC : public XML::DocObjectC {
protected:
    void OnElementBegin() override { RegisterChildCreator("CrossSect", XML::Create<CrossSectDocObjectC>); }
    void OnChildEnd(const XML::DocObjectRefT& rChild) override
    {
        if (const XML::RGCRefC<CrossSectDocObjectC> rSection = rChild)
            m_aoSections.push_back(rSection->GetXSecTemplate());
    }
    void OnElementEnd() override
    {
        if (Manager().IsReadingAlignment())
            BuildXSectTable();
        m_aoSections.clear();
    }

private:
    // With private templates in the table, sections are resolved by name. Otherwise templates are
    // made from the sections: one equal to a template already there shares it, and one whose name
    // is taken by a different shape is renamed.
    void BuildXSectTable()
    {
        XSectTableC& oTable = Manager().GetXSectTable();
        oTable.m_strName = GetNameOrEmpty();
        if (oTable.GetTemplateCount() > 0) {
            // The private templates hold the design; a section only says where one applies.
            for (const XSecTemplateC& oSection : m_aoSections) {
                XSecTemplateC* pTemplate = oTable.FindTemplate(oSection.m_strName);
                // A section whose name has no template is reported by VERIFY and skipped; the
                // others are still assigned.
                if (VERIFY(pTemplate != nullptr))
                    oTable.AddAssignment(oSection.m_dStation, pTemplate);
            }
            return;
        }
        // Must precede the comparison below, because the offsets are part of what is stored as a
        // template.
        MakeOffsetsRelative();
        for (XSecTemplateC& oSection : m_aoSections) {
            const StringC strRead = oSection.m_strName;
            XSecTemplateC* pUsed = nullptr;
            // Each pass looks through the whole table for the current name and ends with a
            // template in pUsed or with a new name to try.
            for (int nCounter = 0; pUsed == nullptr;) {
                bool bClash = false;
                for (unsigned unIndex = 0; unIndex < oTable.GetTemplateCount(); ++unIndex) {
                    XSecTemplateC* pTemplate = oTable.GetTemplate(unIndex);
                    // Tested before the name, so that a section repeated with the same name and
                    // shape is recognised and not treated as a clash.
                    if (pTemplate->Equals(oSection)) {
                        pUsed = pTemplate;
                        break;
                    }
                    if (pTemplate->m_strName == oSection.m_strName) {
                        bClash = true;
                        break;
                    }
                }
                if (pUsed != nullptr)
                    break;
                if (!bClash) {
                    // AddTemplate gives back the index, from which the pointer for the assignment
                    // is fetched.
                    pUsed = oTable.GetTemplate(oTable.AddTemplate(oSection));
                    break;
                }
                // Bounds the search for a free name. On giving up, the read is marked as failed
                // and parsing stops, leaving the table half built.
                if (++nCounter > XMLManagerC::MAX_RENAMINGS) {
                    VERIFY(false);
                    Manager().SetReadFailed();
                    Stop();
                    return;
                }
                // Built from the name as read, so a second and third shape called "A" become "A1"
                // and "A2", not "A1" and "A12".
                oSection.m_strName = strRead + UTL::Format("%d", nCounter);
            }
            oTable.AddAssignment(oSection.m_dStation, pUsed);
        }
        oTable.NameAllVertices();
    }

    // Turns heights into offsets from the centre line: a vertex at 102.5 where the profile stands
    // at 100 gets 2.5. It needs the profile to be in the centre line already.
    void MakeOffsetsRelative()
    {
        const QPX::QpxReference3DC* poCenterLine = Manager().GetReadCenterLine();
        if (!VERIFY(poCenterLine != nullptr))
            return;
        for (XSecTemplateC& oSection : m_aoSections) {
            double dHeight = 0.0;
            // The station is in the file's stationing, hence the start station beside it. Where
            // the profile gives no height, the section keeps its heights as offsets.
            if (!poCenterLine->GetHeight(Manager().GetReadStartStation(), oSection.m_dStation, &dHeight))
                continue;
            for (XSectLayerC& oLayer : oSection.m_vecLayers)
                for (XSectVertexC& oVertex : oLayer.m_vecXSectsVertices)
                    oVertex.m_dCLVOffset = oVertex.m_dHeight - dHeight;
        }
    }

    std::vector<XSecTemplateC> m_aoSections;
};

// Opens the alignment in the manager, registers the readers of its parts and closes it at the end.
// The parts ask IsReadingAlignment, so they take effect only between these two calls.
class AlignmentDocObjectC : public XML::DocObjectC {
protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        if (strName == "staStart")
            m_oStartStation.Read(strValue, Factor());
        else if (strName != "length")
            DocObjectC::OnAttribute(strName, strValue);
    }
    void OnElementBegin() override
    {
        // An Alignment that begins while another is being read registers no children, and its end
        // does not close the outer one.
        m_bFirst = !Manager().IsReadingAlignment();
        if (!m_bFirst)
            return;
        // The attributes have been delivered by now. The check comes before BeginAlignment, so a
        // refused file leaves no alignment open.
        if (m_oStartStation.IsBad())
            Refuse(UTL::Format(M_BAD_START_STATION, GetNameOrEmpty(), m_oStartStation.strText));
        // Without a start station the stationing starts at 0.
        Manager().BeginAlignment(GetNameOrEmpty());
        Manager().SetReadStartStation(m_oStartStation.bGiven ? m_oStartStation.dValue : 0.0);
        RegisterChildCreator("CoordGeom", XML::Create<CoordGeomDocObjectC>);
        RegisterChildCreator("Profile", XML::Create<ProfileDocObjectC>);
        RegisterChildCreator("StaEquation", XML::Create<StationEquationDocObjectC>);
        RegisterChildCreator("CrossSects", XML::Create<CrossSectsDocObjectC>);
    }
    void OnElementEnd() override
    {
        if (!m_bFirst)
            return;
        Manager().EndAlignment();
        // Only the first alignment of a file is read.
        Stop();
    }

private:
    GivenNumberC m_oStartStation;
    bool m_bFirst = false;
};

class AlignmentsDocObjectC : public XML::DocObjectC {
protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        DocObjectC::OnAttribute(strName, strValue);
        if (strName == "name")
            Manager().SetAlignmentName(strValue);
    }
    void OnElementBegin() override { RegisterChildCreator("Alignment", XML::Create<AlignmentDocObjectC>); }
};

} // namespace

// Creators for reading a whole design. Alignment is registered here as well as under Alignments,
// and the private templates have a creator of their own at this level.
void RegisterDocumentCreators(XML::ControllerC& oController)
{
    oController.RegisterCreator("Author", XML::Create<AuthorDocObjectC>);
    oController.RegisterCreator("Project", [] { return XML::DocObjectRefT(new ProjectDocObjectC(false)); });
    oController.RegisterCreator("Units", XML::Create<UnitsDocObjectC>);
    oController.RegisterCreator("TarquilTemplates", XML::Create<TemplatesDocObjectC>);
    oController.RegisterCreator("Alignments", XML::Create<AlignmentsDocObjectC>);
    oController.RegisterCreator("Alignment", XML::Create<AlignmentDocObjectC>);
}

// Creators for a look at the head of a file: application and project. The project is made in
// header mode and stops the parsing at its end, so the geometry is not read.
void RegisterHeaderCreators(XML::ControllerC& oController)
{
    oController.RegisterCreator("Application", XML::Create<ApplicationDocObjectC>);
    oController.RegisterCreator("Project", [] { return XML::DocObjectRefT(new ProjectDocObjectC(true)); });
}

} // namespace KVE
