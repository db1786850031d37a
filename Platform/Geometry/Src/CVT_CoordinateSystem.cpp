/*
 * Builds the predefined coordinate systems and turns any system into lines of key=value text and
 * back. One set of Fields functions names the members; ToText runs it with a TextWriterC, FromText
 * with a TextReaderC over entries that SplitEntries has cut apart. Nested parts get dotted keys
 * such as "projection.zone". Damage found at any depth is noted in the one EntriesC that the
 * readers share, and FromText then gives nothing.
 */
#include "CVT_CoordinateSystem.hpp"

#include <charconv>
#include <map>
#include <numbers>
#include <type_traits>

namespace CVT {
namespace {

constexpr double DEGREE = std::numbers::pi / 180.0;
// In radians, as LocalAt expects them: 47° is about 0.8203 and 8° about 0.1396.
constexpr double PLAIN_LATITUDE = 47.0 * DEGREE;
constexpr double PLAIN_LONGITUDE = 8.0 * DEGREE;

// Each Fields names the members of one class once, for the writer and the reader alike. The keys are stored in jobs.
// clang-format off
void Fields(auto& io, EllipsoidC& o)
{
    io("name", o.strName)("a", o.dSemiMajorAxis)("f", o.dFlattening);
}

// A transformation without parameters stores no keys of its own, but std::visit needs a call for
// each alternative.
void Fields(auto&, std::monostate&) {}

void Fields(auto& io, Helmert3dC& o)
{
    io("rx", o.dRotationX)("ry", o.dRotationY)("rz", o.dRotationZ)
      ("x0", o.dOriginX)("y0", o.dOriginY)("z0", o.dOriginZ)
      ("dx", o.dShiftX)("dy", o.dShiftY)("dz", o.dShiftZ)
      ("scale", o.dScale)("heights", o.eHeightKind)("model", o.eModel);
}

void Fields(auto& io, Helmert2dC& o)
{
    io("rotation", o.dRotation)("x0", o.dOriginX)("y0", o.dOriginY)("dx", o.dShiftX)("dy", o.dShiftY)
      ("scale", o.dScale)("model", o.eModel);
}

void Fields(auto& io, Affine2dC& o)
{
    io("a0", o.dA0)("a1", o.dA1)("a2", o.dA2)("b0", o.dB0)("b1", o.dB1)("b2", o.dB2)("x0", o.dX0)("y0", o.dY0);
}

void Fields(auto& io, Approx1dC& o)
{
    io("a", o.dParA)("b", o.dParB)("c", o.dParC)("x0", o.dX0)("y0", o.dY0)("heights", o.eHeightKind);
}

void Fields(auto& io, Hybrid3dC& o)
{
    io("heights", o.eHeightKind)("location", o.oLocation)("height", o.oHeight);
}

void Fields(auto& io, AffineCol3dC& o)
{
    io("a11", o.dA11)("a12", o.dA12)("a21", o.dA21)("a22", o.dA22)("a31", o.dA31)("a32", o.dA32)
      ("lambda0", o.dLambda0)("phi0", o.dPhi0)("x0", o.dX0)("y0", o.dY0)("z0", o.dZ0)
      ("distance", o.dCharacteristicDistance)("sigmaXY", o.dSigmaXY)("sigmaZ", o.dSigmaZ)
      ("observations", o.nObservations)("positions", o.nPositions)("heights", o.eHeightKind);
}

void Fields(auto& io, TransformationC& o)
{
    // The kind has to come before the visit: when reading, it puts the right alternative into the
    // variant, whose members the visit then fills. The parameters share the prefix of the
    // transformation, so none of their keys may be "name" or "kind".
    io("name", o.strName)("kind", o.oParameters);
    std::visit([&](auto& oParameters) { Fields(io, oParameters); }, o.oParameters);
}

void Fields(auto& io, ProjectionC& o)
{
    io("name", o.strName)("kind", o.eKind)("falseEast", o.dFalseEast)("falseNorth", o.dFalseNorth)
      ("lambda0", o.dLambda0)("phi0", o.dPhi0)("scale", o.dScale)("zoneWidth", o.dZoneWidth)
      ("phi1", o.dPhi1)("phi2", o.dPhi2)("angle", o.dAngle)("angleChoice", o.eAngleChoice)("rectify", o.bRectify)
      ("hemisphere", o.eHemisphere)("zone", o.nZone)("customized", o.eCustomized);
}

void Fields(auto& io, GeoidModelC& o)
{
    io("name", o.strName)("file", o.strFileName)("datum", o.eDatum)("system", o.eSystem);
}

void Fields(auto& io, CorrectionModelC& o)
{
    io("name", o.strName)("file", o.strFileName)("kind", o.eKind);
}

void Fields(auto& io, CoordinateSystemC& o)
{
    io("name", o.strName)("type", o.eType)("kind", o.eKind)("residuals", o.eResidualDistribution)
      ("datum", o.oDatumTransformation)("projected", o.oProjectedTransformation)("local", o.oLocalTransformation)
      ("ellipsoid", o.oEllipsoid)("projection", o.oProjection)("geoid", o.oGeoidModel)
      ("correction", o.oCorrectionModel);
}
// clang-format on

/// Numbers are written as they are, enumerations and flags as integers.
template <class T>
using StoredT = std::conditional_t<std::is_floating_point_v<T>, double, int>;

class TextWriterC {
public:
    TextWriterC(std::string& strText, std::string strPrefix) : m_strText(strText), m_strPrefix(std::move(strPrefix)) {}

    TextWriterC& operator()(const char* pszKey, std::string& strValue)
    {
        // Escaping line breaks and backslashes keeps each entry on one line, which SplitEntries
        // relies on. Keys are written as they are and so must contain neither '=' nor a line
        // break.
        m_strText += m_strPrefix + pszKey + '=';
        for (const char c : strValue)
            m_strText += c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
        m_strText += '\n';
        return *this;
    }

    template <class T>
    TextWriterC& operator()(const char* pszKey, T& value)
    {
        char szBuffer[32];
        // Without a precision, to_chars writes the shortest text that from_chars reads back to the
        // same double, whatever the locale. That takes at most 24 characters, so the buffer
        // suffices.
        std::string strValue(szBuffer, std::to_chars(szBuffer, std::end(szBuffer), static_cast<StoredT<T>>(value)).ptr);
        return (*this)(pszKey, strValue);
    }

    template <class T>
    TextWriterC& operator()(const char* pszKey, std::optional<T>& oValue)
    {
        // An empty optional leaves no trace in the text; the reader takes the absence of its
        // prefix to mean just that.
        if (oValue) {
            TextWriterC oInner(m_strText, m_strPrefix + pszKey + '.');
            Fields(oInner, *oValue);
        }
        return *this;
    }

    TextWriterC& operator()(const char* pszKey, TransformationC::ParametersT& oParameters)
    {
        // The position of the alternative in the variant is what gets stored, so reordering the
        // alternatives would change the meaning of stored text.
        size_t nKind = oParameters.index();
        return (*this)(pszKey, nKind);
    }

private:
    std::string& m_strText;
    std::string m_strPrefix;
};

struct EntriesC {
    std::map<std::string, std::string> oValues;
    // Once set it stays set. Reading carries on to the end regardless, and the result is dropped
    // there.
    bool bDamaged = false;
};

class TextReaderC {
public:
    TextReaderC(EntriesC& oEntries, std::string strPrefix) : m_oEntries(oEntries), m_strPrefix(std::move(strPrefix)) {}

    TextReaderC& operator()(const char* pszKey, std::string& strValue)
    {
        const auto it = m_oEntries.oValues.find(m_strPrefix + pszKey);
        // Each key that is asked for must be there. Keys that no Fields asks for are ignored.
        if (it == m_oEntries.oValues.end())
            m_oEntries.bDamaged = true;
        else
            strValue = it->second;
        return *this;
    }

    template <class T>
    TextReaderC& operator()(const char* pszKey, T& value)
    {
        std::string strValue;
        (*this)(pszKey, strValue);
        StoredT<T> stored{};
        const char* pEnd = strValue.data() + strValue.size();
        const auto oResult = std::from_chars(strValue.data(), pEnd, stored);
        // The whole value must be a number: "12x" stops at the x and counts as damaged. So does
        // the empty string left by a missing key.
        if (oResult.ec != std::errc() || oResult.ptr != pEnd)
            m_oEntries.bDamaged = true;
        value = static_cast<T>(stored);
        return *this;
    }

    template <class T>
    TextReaderC& operator()(const char* pszKey, std::optional<T>& oValue)
    {
        const std::string strPrefix = m_strPrefix + pszKey + '.';
        // The map is sorted, so the first key not below the prefix shows whether any key has it.
        // The final dot keeps apart names that merely begin alike. If one key is present, the part
        // is created and all its other required keys must be there too.
        const auto it = m_oEntries.oValues.lower_bound(strPrefix);
        if (it != m_oEntries.oValues.end() && it->first.starts_with(strPrefix)) {
            TextReaderC oInner(m_oEntries, strPrefix);
            Fields(oInner, oValue.emplace());
        }
        return *this;
    }

    TextReaderC& operator()(const char* pszKey, TransformationC::ParametersT& oParameters)
    {
        // In the order of the variant's alternatives, because the writer stores their index: 1
        // gives a Helmert3dC, 6 an AffineCol3dC.
        const TransformationC::ParametersT KINDS[] = {std::monostate{}, Helmert3dC{}, Helmert2dC{},  Affine2dC{},
                                                      Approx1dC{},      Hybrid3dC{},  AffineCol3dC{}};
        size_t nKind = 0;
        (*this)(pszKey, nKind);
        // A negative number is caught here as well, since it becomes a huge value when cast to
        // size_t.
        if (nKind < std::size(KINDS))
            oParameters = KINDS[nKind];
        else
            m_oEntries.bDamaged = true;
        return *this;
    }

private:
    EntriesC& m_oEntries;
    std::string m_strPrefix;
};

std::string Unescape(std::string_view strText)
{
    std::string strResult;
    for (size_t i = 0; i < strText.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept. Before any character but
        // n, the backslash is dropped and the character stands for itself, which turns a doubled
        // one back into one.
        const bool bEscape = strText[i] == '\\' && i + 1 < strText.size();
        i += bEscape;
        strResult += bEscape && strText[i] == 'n' ? '\n' : strText[i];
    }
    return strResult;
}

EntriesC SplitEntries(std::string_view strText)
{
    EntriesC oEntries;
    while (!strText.empty()) {
        const size_t nEnd = strText.find('\n');
        const size_t nEquals = strText.find('=');
        // Each line needs its line break and a '=' before it; without any '=', nEquals is npos and
        // so exceeds nEnd. In "name=UTM 32N" the '=' is at 4 and the break at 12, which leaves 7
        // characters of value. Further '=' signs belong to the value.
        if (nEnd == std::string_view::npos || nEquals > nEnd) {
            oEntries.bDamaged = true;
            break;
        }
        // Of two entries with the same key, emplace keeps the first.
        oEntries.oValues.emplace(strText.substr(0, nEquals), Unescape(strText.substr(nEquals + 1, nEnd - nEquals - 1)));
        strText.remove_prefix(nEnd + 1);
    }
    return oEntries;
}

CoordinateSystemC OnWgs84(const ProjectionC& oProjection)
{
    CoordinateSystemC oSystem;
    oSystem.strName = oProjection.strName;
    oSystem.eType = CST_Named;
    oSystem.eKind = CSK_Classic;
    oSystem.oDatumTransformation = TransformationC{"WGS 1984", Helmert3dC{}};
    oSystem.oEllipsoid = EllipsoidC::Wgs84();
    oSystem.oProjection = oProjection;
    return oSystem;
}

} // namespace

CoordinateSystemC CoordinateSystemC::PlainLocal()
{
    return LocalAt(PLAIN_LATITUDE, PLAIN_LONGITUDE);
}

CoordinateSystemC CoordinateSystemC::LocalAt(double dLatitude, double dLongitude)
{
    CoordinateSystemC oSystem =
        OnWgs84({.strName = "Local grid", .eKind = PK_DoubleStereographic, .dLambda0 = dLongitude, .dPhi0 = dLatitude});
    oSystem.oGeoidModel = GeoidModelC{"Ellipsoid", ""};
    return oSystem;
}

CoordinateSystemC CoordinateSystemC::Wgs84()
{
    CoordinateSystemC oSystem;
    oSystem.strName = "WGS 1984";
    oSystem.eType = CST_Wgs84;
    oSystem.eKind = CSK_Classic;
    oSystem.oEllipsoid = EllipsoidC::Wgs84();
    return oSystem;
}

CoordinateSystemC CoordinateSystemC::Utm(int nZone, HemisphereE eHemisphere)
{
    // The system takes its name from the projection: zone 32 in the south gives "UTM 32S".
    const std::string strName = "UTM " + std::to_string(nZone) + (eHemisphere == HS_South ? "S" : "N");
    return OnWgs84({.strName = strName, .eKind = PK_Utm, .eHemisphere = eHemisphere, .nZone = nZone});
}

std::string CoordinateSystemC::ToText() const
{
    std::string strText;
    // Fields takes its object by non-const reference so that the reader can fill it, hence the
    // copy in this const method.
    CoordinateSystemC oCopy = *this;
    TextWriterC oWriter(strText, "");
    Fields(oWriter, oCopy);
    return strText;
}

std::optional<CoordinateSystemC> CoordinateSystemC::FromText(std::string_view strText)
{
    CoordinateSystemC oSystem;
    // Empty text is not damage: it gives a default-constructed system, whereas damaged text gives
    // no system at all.
    if (strText.empty())
        return oSystem;
    EntriesC oEntries = SplitEntries(strText);
    TextReaderC oReader(oEntries, "");
    Fields(oReader, oSystem);
    if (oEntries.bDamaged)
        return std::nullopt;
    return oSystem;
}

} // namespace CVT
