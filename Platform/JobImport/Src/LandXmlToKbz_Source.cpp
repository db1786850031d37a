#include "LandXmlToKbz_Source.hpp"

#include "UTL_FileUnits.hpp"
#include "UTL_Units.hpp"
#include "XML_Constants.hpp"
#include "XML_Controller.hpp"

#include <limits>
#include <map>
#include <optional>

namespace LandXmlToKbz {
namespace {

/// Processing it reads its whole branch into memory.
class BranchC : public ElementC {
public:
    BranchC() { KeepChildren(); }
};

XML::DocObjectRefT NextChild(const ElementC& oParent)
{
    return oParent.GetController()->GetNextChild(oParent);
}

/// From "northing easting [height]"; what is missing is undefined, and what follows is not read.
GMP::CoordC ToCoord(const StringC& strText)
{
    std::array<double, 3> adValues{UNDEFINED, UNDEFINED, UNDEFINED};
    std::size_t ulCount = 0;
    ForEachWord(strText.Utf8(), [&](std::string_view strWord) {
        adValues[ulCount++] = ToNumber(strWord);
        return ulCount < adValues.size();
    });
    return {adValues[1], adValues[0], adValues[2]};
}

/// The places of a surface's points by their ids. Most files number their points 1, 2, 3..., so an id that is a plain
/// decimal not far beyond the count is looked up by its value, and only the others are hashed. An id is a name:
/// "7" and "07" are two points.
class PointIdsC {
public:
    /// The place of the id, which is ulNext if it is new.
    std::pair<std::size_t, bool> Find(std::string_view strId, std::size_t ulNext)
    {
        const std::optional<std::uint64_t> olNumber = ToPlainNumber(strId);
        if (!olNumber)
            return Note(m_oOthers.try_emplace(std::string(strId), ulNext));
        if (*olNumber >= m_aulByNumber.size() && *olNumber < GetNumberLimit())
            Widen(*olNumber + 1);
        if (*olNumber >= m_aulByNumber.size())
            return Note(m_oFarNumbers.try_emplace(*olNumber, ulNext));
        std::size_t& ulPlace = m_aulByNumber[*olNumber];
        const bool bNew = ulPlace == NONE;
        if (bNew) {
            ulPlace = ulNext;
            ++m_ulCount;
        }
        return {ulPlace, bNew};
    }

private:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();

    /// Digits without a leading zero, short enough to be exact.
    static std::optional<std::uint64_t> ToPlainNumber(std::string_view strId)
    {
        constexpr std::size_t LONGEST = 18;
        if (strId.empty() || strId.size() > LONGEST || (strId.size() > 1 && strId.front() == '0'))
            return std::nullopt;
        std::uint64_t lValue = 0;
        for (const char c : strId) {
            if (c < '0' || c > '9')
                return std::nullopt;
            lValue = lValue * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return lValue;
    }

    /// The table of numbers never holds more than twice as many places as there are ids.
    std::size_t GetNumberLimit() const { return 2 * m_ulCount + 1024; }

    void Widen(std::uint64_t lSize)
    {
        const std::uint64_t lDoubled = 2 * m_aulByNumber.size();
        m_aulByNumber.resize(std::min<std::uint64_t>(std::max(lSize, lDoubled), GetNumberLimit()), NONE);
        const auto itBeyond = m_oFarNumbers.lower_bound(m_aulByNumber.size());
        for (auto it = m_oFarNumbers.begin(); it != itBeyond; ++it)
            m_aulByNumber[it->first] = it->second;
        m_oFarNumbers.erase(m_oFarNumbers.begin(), itBeyond);
    }

    template <class IteratorT>
    std::pair<std::size_t, bool> Note(const std::pair<IteratorT, bool>& oFound)
    {
        m_ulCount += oFound.second;
        return {oFound.first->second, oFound.second};
    }

    std::vector<std::size_t> m_aulByNumber;             ///< NONE where no point has that number
    std::map<std::uint64_t, std::size_t> m_oFarNumbers; ///< in order, so that widening moves only what it reaches
    std::unordered_map<std::string, std::size_t> m_oOthers;
    std::size_t m_ulCount = 0;
};

class SurfaceReaderC {
public:
    SourceSurfaceC Read(const ElementC& oSurface)
    {
        m_oSurface.strName = GetWord(oSurface, "name");
        Walk(oSurface);
        return std::move(m_oSurface);
    }

private:
    void Walk(const ElementC& oParent)
    {
        while (const XML::DocObjectRefT rChild = NextChild(oParent)) {
            const std::string_view strName = rChild->GetLocalName();
            if (strName == "P") {
                if (rChild->Process())
                    DefinePoint(*rChild);
            } else if (strName == "F") {
                if (rChild->Process())
                    AddFace(*rChild);
            } else if (strName == "Definition" || strName == "Pnts" || strName == "Faces") {
                Walk(*rChild);
            } else if (strName == "SourceData") {
                while (const XML::DocObjectRefT rData = NextChild(*rChild))
                    Count(m_oSurface.oNotConverted, rData->GetLocalName());
            } else if (strName == "Watersheds" && oParent.GetLocalName() == "Surface") {
                Count(m_oSurface.oNotConverted, strName);
            } else if (strName == "Feature") {
                // A program's own properties, passed over as an alignment's are.
            } else if (!Count(m_oSurface.oUnknown, UTL::Format("%s in %s", strName, oParent.GetLocalName()).Utf8())) {
                ++m_oSurface.nFurtherUnknown;
            }
        }
    }

    /// False for a name that comes after so many others that it is only counted.
    static bool Count(std::map<std::string, int>& oCounts, std::string_view strName)
    {
        constexpr std::size_t NAMES_KEPT = 16;
        if (const auto it = oCounts.find(std::string(strName)); it != oCounts.end())
            ++it->second;
        else if (oCounts.size() < NAMES_KEPT)
            oCounts.emplace(strName, 1);
        else
            return false;
        return true;
    }

    /// The first definition of an id holds: faces already read may use it, and a later one would move them.
    void DefinePoint(const ElementC& oPoint)
    {
        constexpr std::size_t NAMED = 5;
        const std::string_view strId = GetWordView(oPoint, "id");
        const std::size_t ulIndex = GetIndex(strId);
        if (m_abDefined[ulIndex]) {
            if (m_oSurface.astrRepeatedIds.size() < NAMED)
                m_oSurface.astrRepeatedIds.push_back(StringC::FromUtf8OrLatin1(strId));
            ++m_oSurface.nRepeatedIds;
            return;
        }
        m_abDefined[ulIndex] = true;
        m_oSurface.aoPoints[ulIndex] = ToCoord(oPoint.GetText());
        if (HasValueOutOfRange(oPoint.GetText()))
            m_oSurface.oBeyondRange.insert(ulIndex);
    }

    static bool HasValueOutOfRange(const StringC& strText)
    {
        bool bOut = false;
        std::size_t ulCount = 0;
        ForEachWord(strText.Utf8(), [&](std::string_view strWord) {
            bOut = bOut || IsOutOfRange(strWord);
            return ++ulCount < 3;
        });
        return bOut;
    }

    void AddFace(const ElementC& oFace)
    {
        const std::string_view strInvisible = GetWordView(oFace, "i");
        const bool bInvisible = strInvisible == "1" || strInvisible == "true";
        if (bInvisible)
            return;
        // One more than a face may have, to tell those with too many.
        std::array<std::string_view, 5> astrIds;
        std::size_t ulCount = 0;
        ForEachWord(oFace.GetText().Utf8(), [&](std::string_view strId) {
            astrIds[ulCount++] = strId;
            return ulCount < astrIds.size();
        });
        if (ulCount != 3 && ulCount != 4) {
            ++m_oSurface.nBadFaces;
            return;
        }
        for (std::size_t i = 2; i < ulCount; ++i)
            m_oSurface.aaulFaces.push_back({GetIndex(astrIds[0]), GetIndex(astrIds[i - 1]), GetIndex(astrIds[i])});
    }

    std::size_t GetIndex(std::string_view strId)
    {
        const auto [ulIndex, bNew] = m_oIds.Find(strId, m_oSurface.aoPoints.size());
        if (bNew) {
            m_oSurface.aoPoints.emplace_back();
            m_abDefined.push_back(false);
        }
        return ulIndex;
    }

    SourceSurfaceC m_oSurface;
    std::vector<bool> m_abDefined; ///< by a P element, for each place
    PointIdsC m_oIds;
};

double ToMetresPerUnit(const StringC& strUnit)
{
    // Both spellings of the metre are met in files; the platform's table knows LandXML's only.
    if (strUnit.EqualsNoCase("meter") || strUnit.EqualsNoCase("metre"))
        return 1.0;
    if (const std::optional<UTL::FileLengthUnitT> oUnit = UTL::FindLandXmlUnit(strUnit.Utf8()))
        return UTL::GetMetresPerUnit(*oUnit);
    throw std::runtime_error("The unit of length \"" + strUnit.Utf8() + "\" is unknown.");
}

/// 10.3015 is 10°30'15".
double PackedToDegrees(double dPacked)
{
    // Rounded first, or 10.30 might be taken for 10°29'100".
    constexpr double RESOLUTION = 1e12;
    const double dUnits = std::round(std::abs(dPacked) * RESOLUTION);
    const double dDegrees = std::floor(dUnits / RESOLUTION);
    const double dMinutes = std::floor(std::fmod(dUnits, RESOLUTION) / (RESOLUTION / 100.0));
    const double dSeconds = std::fmod(dUnits, RESOLUTION / 100.0) / (RESOLUTION / 10000.0);
    return std::copysign(dDegrees + dMinutes / 60.0 + dSeconds / 3600.0, dPacked);
}

double ToRadians(double dValue, const StringC& strUnit)
{
    if (strUnit == "radians")
        return dValue;
    if (strUnit == "grads")
        return UTL::GonToRadians(dValue);
    if (strUnit == "decimal degrees")
        return UTL::DegreesToRadians(dValue);
    return strUnit == "decimal dd.mm.ss" ? UTL::DegreesToRadians(PackedToDegrees(dValue)) : UNDEFINED;
}

} // namespace

SourceC::SourceC(const StringC& strPath, ConverterI::KindE eKind, LogC& oLog) : m_strPath(strPath), m_eKind(eKind)
{
    XML::ControllerC oController(strPath);
    oController.SetDefaultCreator(XML::Create<BranchC>);
    Walk(*oController.GetRoot(), false);
    oController.ReadNext(); // a fault after the root's end is one too

    NameStrangers(oLog);
    if (IsUndefined(m_dMetresPerUnit)) {
        oLog.Warn("Units", "the file names no unit of length; metres are assumed.");
        m_dMetresPerUnit = 1.0;
    }
    // Without points a reference finds nothing, wherever it stands.
    if (!m_bHasPoints)
        return;
    for (const KeptT* parKept : {&arLines, &arAreas, &arAlignments, &arMakerAlignments, &arLayers}) {
        for (const XML::DocObjectRefT& rElement : *parKept)
            NoteReferences(*rElement);
    }
    ReadReferencedPoints();
}

bool SourceC::ForEachPoint(const PointVisitorT& fnVisit) const
{
    XML::ControllerC oController(m_strPath);
    oController.SetDefaultCreator(XML::Create<BranchC>);
    return WalkPoints(*oController.GetRoot(), false, fnVisit);
}

void SourceC::ReleaseElements()
{
    for (KeptT* parKept : {&arLines, &arAreas, &arAlignments, &arMakerAlignments, &arLayers})
        KeptT().swap(*parKept);
    std::vector<SourceSurfaceC>().swap(aoSurfaces);
}

SourceC::PartE SourceC::Classify(const ElementC& oChild, const ElementC& oParent, bool bInMakerBlock) const
{
    const std::string_view strName = oChild.GetLocalName();
    if (m_eKind != ConverterI::CK_Terrain && !bInMakerBlock && strName == "CgPoint")
        return PT_Point;
    if (FindPlaceFor(oChild, bInMakerBlock))
        return PT_Kept;
    if (oParent.GetLocalName() == "Units")
        return PT_Unit;
    if (strName == "Surface" && m_eKind == ConverterI::CK_Terrain)
        return PT_Surface;
    return strName == "Surface" || strName == "Survey" ? PT_Skipped : PT_Container;
}

void SourceC::Walk(const ElementC& oParent, bool bInMakerBlock)
{
    while (const XML::DocObjectRefT rChild = NextChild(oParent)) {
        switch (Classify(*rChild, oParent, bInMakerBlock)) {
        case PT_Point:
            rChild->Process();
            NoteReferences(*rChild);
            m_bHasPoints = true;
            break;
        case PT_Kept:
            rChild->Process();
            (this->*FindPlaceFor(*rChild, bInMakerBlock)).push_back(rChild);
            break;
        case PT_Unit: ReadUnits(*rChild); break;
        case PT_Surface: aoSurfaces.push_back(SurfaceReaderC().Read(*rChild)); break;
        case PT_Container:
            if (!bInMakerBlock)
                NoteStranger(*rChild, oParent);
            Walk(*rChild, bInMakerBlock || rChild->GetLocalName() == XML::MAKER_ROOT);
            break;
        case PT_Skipped: break;
        }
    }
}

bool SourceC::WalkPoints(const ElementC& oParent, bool bInMakerBlock, const PointVisitorT& fnVisit) const
{
    while (const XML::DocObjectRefT rChild = NextChild(oParent)) {
        const PartE ePart = Classify(*rChild, oParent, bInMakerBlock);
        if (ePart == PT_Point) {
            rChild->Process();
            if (!fnVisit(*rChild))
                return false;
        }
        if (ePart == PT_Container &&
            !WalkPoints(*rChild, bInMakerBlock || rChild->GetLocalName() == XML::MAKER_ROOT, fnVisit))
            return false;
    }
    return true;
}

void SourceC::NoteStranger(const ElementC& oChild, const ElementC& oParent)
{
    // The collections that this kind reads, and what each holds besides the members it is read for, which the
    // reading takes before they come here; a program's own Feature may stand in any.
    constexpr std::size_t KEPT = 16;
    const std::string_view strParent = oParent.GetLocalName();
    const std::string_view strName = oChild.GetLocalName();
    const bool bRead = m_eKind == ConverterI::CK_PointsAndLines
                           ? strParent == "CgPoints" || strParent == "PlanFeatures" || strParent == "Parcels"
                       : m_eKind == ConverterI::CK_Terrain ? strParent == "Surfaces"
                                                           : strParent == "Alignments";
    if (!bRead || strName == "Feature" || (strParent == "CgPoints" && strName == "CgPoints"))
        return;
    const std::pair<std::string, std::string> oKey{strParent, strName};
    if (const auto it = m_oStrangers.find(oKey); it != m_oStrangers.end())
        ++it->second;
    else if (m_oStrangers.size() < KEPT)
        m_oStrangers.emplace(oKey, 1);
    else
        ++m_nFurtherStrangers;
}

void SourceC::NameStrangers(LogC& oLog) const
{
    std::map<std::string, std::vector<StringC>> oByCollection;
    for (const auto& [oKey, nCount] : m_oStrangers)
        oByCollection[oKey.first].push_back(UTL::Format("%s (%d)", StringC::FromUtf8OrLatin1(oKey.second), nCount));
    if (m_nFurtherStrangers > 0) // only once a few are kept
        oByCollection.rbegin()->second.push_back(UTL::Format("%d more", m_nFurtherStrangers));
    for (const auto& [strCollection, astrNames] : oByCollection)
        oLog.Warn(StringC::FromUtf8OrLatin1(strCollection),
                  "elements that it holds none of are passed over with what they hold: %s.",
                  UTL::Join(astrNames, ", "));
}

SourceC::PlaceT SourceC::FindPlaceFor(const ElementC& oElement, bool bInMakerBlock) const
{
    const std::string_view strName = oElement.GetLocalName();
    if (m_eKind == ConverterI::CK_Terrain)
        return nullptr;
    if (m_eKind == ConverterI::CK_PointsAndLines) {
        if (bInMakerBlock)
            return nullptr;
        return strName == "PlanFeature" ? &SourceC::arLines : strName == "Parcel" ? &SourceC::arAreas : nullptr;
    }
    if (strName == "Alignment")
        return bInMakerBlock ? &SourceC::arMakerAlignments : &SourceC::arAlignments;
    return strName == "KVXStringLineLayer" || IsFeature(oElement, "KVX Stringline Layer") ? &SourceC::arLayers
                                                                                          : nullptr;
}

void SourceC::NoteReferences(const ElementC& oElement)
{
    if (oElement.GetAttribute("pntRef"))
        m_oReferenced.insert(GetWord(oElement, "pntRef"));
    if (oElement.GetLocalName() == "Chain") {
        for (const std::string_view strName : SplitWords(oElement.GetText()))
            m_oReferenced.insert(StringC(strName));
    }
    for (const XML::DocObjectRefT& rChild : oElement.GetChildren())
        NoteReferences(*rChild);
}

void SourceC::ReadReferencedPoints()
{
    if (m_oReferenced.empty())
        return;
    ForEachPoint([&](const ElementC& oPoint) {
        const StringC strName = GetWord(oPoint, "name");
        if (m_oReferenced.contains(strName))
            m_oPointsByName.try_emplace(strName, GetOwnPoint(oPoint));
        return true;
    });
    std::unordered_set<StringC>().swap(m_oReferenced);
}

void SourceC::ReadUnits(const ElementC& oUnits)
{
    if (!IsUndefined(m_dMetresPerUnit) || !oUnits.GetAttribute("linearUnit"))
        return;
    m_dMetresPerUnit = ToMetresPerUnit(GetWord(oUnits, "linearUnit"));
    if (oUnits.GetAttribute("angularUnit"))
        m_strAngleUnit = GetWord(oUnits, "angularUnit");
    if (oUnits.GetAttribute("latLongAngularUnit"))
        m_strLatitudeUnit = GetWord(oUnits, "latLongAngularUnit");
}

double SourceC::GetLength(const ElementC& oElement, std::string_view strAttribute) const
{
    return GetNumber(oElement, strAttribute) * m_dMetresPerUnit;
}

std::vector<double> SourceC::GetLengths(const ElementC& oElement) const
{
    std::vector<double> adValues = ToNumbers(oElement.GetText());
    for (double& dValue : adValues)
        dValue *= m_dMetresPerUnit;
    return adValues;
}

std::size_t SourceC::GetFirstLengths(const ElementC& oElement, std::span<double> adValues) const
{
    std::size_t ulCount = 0;
    if (adValues.empty())
        return ulCount;
    ForEachWord(oElement.GetText().Utf8(), [&](std::string_view strWord) {
        adValues[ulCount++] = ToNumber(strWord) * m_dMetresPerUnit;
        return ulCount < adValues.size();
    });
    return ulCount;
}

double SourceC::GetAngle(const ElementC& oElement, std::string_view strAttribute) const
{
    return ToRadians(GetNumber(oElement, strAttribute), m_strAngleUnit);
}

double SourceC::GetLatitudeOrLongitude(const ElementC& oElement, std::string_view strAttribute) const
{
    return ToRadians(GetNumber(oElement, strAttribute), m_strLatitudeUnit);
}

GMP::CoordC SourceC::GetOwnPoint(const ElementC& oElement) const
{
    const GMP::CoordC oPoint = ToCoord(oElement.GetText());
    return {oPoint.dX * m_dMetresPerUnit, oPoint.dY * m_dMetresPerUnit, oPoint.dZ * m_dMetresPerUnit};
}

GMP::CoordC SourceC::GetPoint(const ElementC& oElement) const
{
    const GMP::CoordC oPoint = GetOwnPoint(oElement);
    return IsUndefined(oPoint.dX) && oElement.GetAttribute("pntRef") ? FindPoint(GetWord(oElement, "pntRef")) : oPoint;
}

GMP::CoordC SourceC::FindPoint(const StringC& strName) const
{
    const auto it = m_oPointsByName.find(strName);
    return it == m_oPointsByName.end() ? GMP::CoordC{} : it->second;
}

} // namespace LandXmlToKbz
