// Points, lines, areas and terrain models.
#include "GMP_TerrainModel.hpp"
#include "LandXmlToKbz_Design.hpp"
#include "LandXmlToKbz_Plan.hpp"
#include "ODM_JobRange.hpp"

namespace LandXmlToKbz {
namespace {

/// Our exports tell the records of one name apart as "name@id", and give the plain name as "oID".
StringC GetPointName(const ElementC& oPoint)
{
    const StringC strName = GetWord(oPoint, "name");
    const StringC strPlain = GetWord(oPoint, "oID");
    // The suffix is cut only when oID confirms it: name "P1@17" with oID "P1" gives "P1", but
    // without an oID it stays "P1@17". With no name at all the oID is taken, and the result is
    // empty if that is missing too.
    return strName.IsEmpty() || (!strPlain.IsEmpty() && strName.StartsWith(strPlain + "@")) ? strPlain : strName;
}

ODM::PointClassT GetPointClass(const ElementC& oPoint)
{
    const StringC strRole = GetWord(oPoint, "role");
    // A role that is absent or not known here makes a control point.
    return strRole == "measured" ? ODM::PC_Measured : strRole == "calculated" ? ODM::PC_Adjusted : ODM::PC_Control;
}

/// The first value of the point that is given but is not a number, or lies beyond what a job holds; empty if there is
/// none. Such a point is never stored with part of its position. "NaN" is how our exports write a value that the job
/// does not have, such as the plan position of a height-only point.
StringC FindBadValue(const SourceC& oSource, const ElementC& oPoint)
{
    constexpr std::string_view NOT_GIVEN = "NaN";
    // The words are tested as they stand in the file because, once a word has become UNDEFINED,
    // nothing tells it from a value that was not given. The job's range is in metres, hence the
    // scaling before the test.
    for (const std::string_view strWord : SplitWords(oPoint.GetText())) {
        if (strWord != NOT_GIVEN && !ODM::IsWithinJobRange(ToNumber(strWord) * oSource.GetMetresPerUnit()))
            return StringC::FromUtf8OrLatin1(strWord);
    }
    for (const char* szAttribute : {"latitude", "longitude", "ellipsoidElev", "ellipsoidHeight"}) {
        // An absent attribute is no fault; one that is present but gives no number is.
        if (oPoint.GetAttribute(szAttribute) && IsUndefined(GetNumber(oPoint, szAttribute)))
            return GetWord(oPoint, szAttribute);
    }
    return {};
}

SDI::PositionC GetPosition(const SourceC& oSource, const ElementC& oPoint)
{
    const GMP::CoordC oGrid = oSource.GetPoint(oPoint);
    // One undefined coordinate makes the sum undefined, so a grid position needs both. It takes
    // precedence: latitude and longitude are looked at only without it.
    if (!IsUndefined(oGrid.dX + oGrid.dY))
        return SDI::PositionC::FromEastNorth(oGrid.dX, oGrid.dY, oGrid.dZ);
    const double dLatitude = oSource.GetLatitudeOrLongitude(oPoint, "latitude");
    const double dLongitude = oSource.GetLatitudeOrLongitude(oPoint, "longitude");
    // The angles are in radians. An undefined latitude fails this comparison too, so it needs no
    // test of its own.
    if (std::abs(dLatitude) <= std::numbers::pi / 2.0 && !IsUndefined(dLongitude)) {
        const char* szHeight = oPoint.GetAttribute("ellipsoidElev") ? "ellipsoidElev" : "ellipsoidHeight";
        return SDI::PositionC::FromGeodetic(dLatitude, dLongitude, oSource.GetLength(oPoint, szHeight));
    }
    // A height alone still makes a point. With nothing at all the position stays empty, by which
    // MakePoint knows to leave the element out.
    return IsUndefined(oGrid.dZ) ? SDI::PositionC() : SDI::PositionC::FromHeight(oGrid.dZ);
}

/// "NaN 1000 51" gives an easting without its northing: the point is stored by its height alone, and the log names what
/// was dropped. The same for a latitude without its longitude.
void NameHalfAPosition(const ContextC& oContext, const ElementC& oPoint, const SDI::PositionC& oPosition)
{
    const GMP::CoordC oGrid = oContext.oSource.GetPoint(oPoint);
    const bool bLatitude = oPoint.GetAttribute("latitude") != nullptr;
    StringC strDropped;
    // The two differ when exactly one coordinate is defined. The geodetic pair is judged only if
    // the point got no plan position: a lone latitude beside full grid coordinates is not logged.
    if (IsUndefined(oGrid.dX) != IsUndefined(oGrid.dY))
        strDropped =
            IsUndefined(oGrid.dY) ? "easting is given without its northing" : "northing is given without its easting";
    else if (!oPosition.HasPlan() && bLatitude != (oPoint.GetAttribute("longitude") != nullptr))
        strDropped = bLatitude ? "latitude is given without its longitude" : "longitude is given without its latitude";
    if (!strDropped.IsEmpty())
        oContext.oLog.Warn(Describe(oPoint), "its %s, and is dropped.", strDropped);
}

/// Nothing if the element is left out, which the log says unless it only lists another point. ulTaken counts the
/// points that were made before it.
std::optional<ODM::DbPointC> MakePoint(const ContextC& oContext, const ElementC& oElement, std::size_t ulTaken)
{
    ODM::DbPointC oPoint{GetPointName(oElement), GetPosition(oContext.oSource, oElement), GetPointClass(oElement),
                         ODM::PS_Imported};
    const bool bOnlyListsAnother = oPoint.strName.IsEmpty() && oElement.GetAttribute("pntRef");
    if (bOnlyListsAnother)
        return std::nullopt;
    // A point with one bad value is refused whole, even where its other values would make a
    // position, so this comes before the test for an empty position.
    if (const StringC strBad = FindBadValue(oContext.oSource, oElement); !strBad.IsEmpty()) {
        oContext.oLog.Warn(Describe(oElement),
                           "its value \"%s\" is not a number within a job's range; the point is left out.", strBad);
        return std::nullopt;
    }
    NameHalfAPosition(oContext, oElement, oPoint.oPosition);
    if (oPoint.oPosition.IsEmpty()) {
        oContext.oLog.Warn(Describe(oElement), "it has no coordinates and is left out.");
        return std::nullopt;
    }
    if (oPoint.strName.IsEmpty()) {
        // Elements left out before do not count: after four points made, the next nameless one is
        // "Point 5" whatever was skipped. The same file thus gives the same names at each reading.
        oPoint.strName = UTL::Format("Point %d", ulTaken + 1);
        oContext.oLog.Warn(oPoint.strName, "the file gives it no name.");
    }

    // With a code, the description is stored as part of that code's entry; without one it becomes
    // the point's information.
    const StringC strCode = GetWord(oElement, "code");
    if (strCode.IsEmpty())
        oPoint.strInformation = GetWord(oElement, "desc");
    else
        oPoint.aoCodes.push_back({{strCode, GetWord(oElement, "desc")}});
    return oPoint;
}

/// Programs that have no heights write 0 for every one.
bool HasHeights(const SourceC& oSource, const ElementC& oElement)
{
    const std::string_view strName = oElement.GetLocalName();
    // An undefined height fails the comparison just as 0 does, so neither counts as a height.
    if (strName == "Start" || strName == "End")
        return std::abs(oSource.GetPoint(oElement).dZ) > 0.0;
    if (strName == "PntList3D") {
        const std::vector<double> adValues = oSource.GetLengths(oElement);
        // The values come in threes with the height last, so indices 2, 5, 8 and so on are tested.
        // A last group that is cut short before its height is passed over.
        for (std::size_t i = 2; i < adValues.size(); i += 3) {
            if (std::abs(adValues[i]) > 0.0)
                return true;
        }
    }
    // A Chain counts as having heights without a look at its values. Other elements are searched
    // through all levels of children until one height is found.
    return strName == "Chain" || std::ranges::any_of(oElement.GetChildren(),
                                                     [&](const auto& rChild) { return HasHeights(oSource, *rChild); });
}

void AddFeature(const ContextC& oContext, const ElementC& oElement, GMP::GeometryBaseC::GeometryTypeE eType,
                std::vector<ODM::DbFeatureC>& aoFeatures)
{
    const auto spGeometry = GMP::PolycurveC::CreateOfType(eType);
    // Whether there are heights is settled for the element as a whole before its geometry is
    // added: one height other than 0 among many zeros is enough.
    PlanBuilderC oBuilder(oContext, Describe(oElement), *spGeometry, HasHeights(oContext.oSource, oElement));
    for (const ElementC* poCoordGeom : GetChildren(oElement, "CoordGeom"))
        oBuilder.Add(*poCoordGeom);

    if (spGeometry->IsEmpty()) {
        oContext.oLog.Warn(Describe(oElement), "it has no geometry and is left out.");
    } else if (!LeaveOutBeyondJobRange(oContext, Describe(oElement), *spGeometry)) {
        // This reference must not outlive the block, because the recursion below appends to the
        // same vector and may move its entries.
        ODM::DbFeatureC& oFeature = aoFeatures.emplace_back();
        oFeature.strName = GetWord(oElement, "name");
        // The number is the place in the list, counting named features as well: a nameless Parcel
        // that becomes the third entry is "Parcel 3".
        if (oFeature.strName.IsEmpty())
            oFeature.strName = UTL::Format("%s %d", oElement.GetLocalName(), aoFeatures.size());
        oFeature.spGeometry = spGeometry;
    }

    // This runs even if the element itself was left out, so parts with an outline are kept where
    // the whole has none. They are stored after it, in one flat list.
    for (const ElementC* poGroup : GetChildren(oElement, "Parcels")) {
        for (const ElementC* poPart : GetChildren(*poGroup, "Parcel"))
            AddFeature(oContext, *poPart, eType, aoFeatures);
    }
}

GMP::TriangleC MakeTriangle(const SourceSurfaceC& oSurface, const std::array<std::size_t, 3>& aulFace, double dScale)
{
    GMP::TriangleC oTriangle;
    for (std::size_t i = 0; i < aulFace.size(); ++i) {
        // The index is not checked here, so a face must refer only to points that aoPoints holds.
        const GMP::CoordC& oPoint = oSurface.aoPoints[aulFace[i]];
        oTriangle.aoCorners[i] = {oPoint.dX * dScale, oPoint.dY * dScale, oPoint.dZ * dScale};
    }
    auto& [oA, oB, oC] = oTriangle.aoCorners;
    // Compares the two products of the cross product of AB and AC in plan. For A (0, 0), B (0, 1),
    // C (1, 0) it is 0 < 1, so the corners run clockwise and B and C are swapped to make the
    // triangle run anticlockwise. Corners in one line give equal products and keep their order, as
    // do undefined ones, for which the comparison is false.
    const bool bClockwise = (oB.dX - oA.dX) * (oC.dY - oA.dY) < (oB.dY - oA.dY) * (oC.dX - oA.dX);
    if (bClockwise)
        std::swap(oB, oC);
    return oTriangle;
}

void NameRepeatedIds(const ContextC& oContext, const SourceSurfaceC& oSurface, const StringC& strSubject)
{
    if (oSurface.nRepeatedIds == 0)
        return;
    std::vector<StringC> astrQuoted;
    for (const StringC& strId : oSurface.astrRepeatedIds)
        astrQuoted.push_back("\"" + strId + "\"");
    // Fewer ids may be kept than were counted: with 12 repeated and 10 kept, the list ends in ",
    // ...".
    const bool bMore = oSurface.nRepeatedIds > std::ssize(astrQuoted);
    oContext.oLog.Warn(strSubject,
                       "points that repeat an id defined before are left out, and the faces use the first: %d (%s%s).",
                       oSurface.nRepeatedIds, UTL::Join(astrQuoted, ", "), bMore ? ", ..." : "");
}

/// "its Breaklines (1), DataPoints (2) are not converted", and the names of elements that no surface holds where they
/// stand, whose content may be a face or a point lost.
void NamePassedOver(const ContextC& oContext, const SourceSurfaceC& oSurface, const StringC& strSubject)
{
    const auto List = [](const std::map<std::string, int>& oCounts) {
        std::vector<StringC> astrNames;
        for (const auto& [strName, nCount] : oCounts)
            astrNames.push_back(UTL::Format("%s (%d)", StringC::FromUtf8OrLatin1(strName), nCount));
        return astrNames;
    };
    if (!oSurface.oNotConverted.empty())
        oContext.oLog.Warn(strSubject, "its %s are not converted.", UTL::Join(List(oSurface.oNotConverted), ", "));
    std::vector<StringC> astrUnknown = List(oSurface.oUnknown);
    // What was counted without a name closes the list as a single entry, such as "3 more".
    if (oSurface.nFurtherUnknown > 0)
        astrUnknown.push_back(UTL::Format("%d more", oSurface.nFurtherUnknown));
    if (!astrUnknown.empty())
        oContext.oLog.Warn(strSubject, "elements that no surface holds there are passed over with what they hold: %s.",
                           UTL::Join(astrUnknown, ", "));
}

/// A value too large to read at all, or one that lies beyond a job's range in metres.
bool IsBeyondJobRange(const SourceSurfaceC& oSurface, std::size_t ulPoint, double dScale)
{
    const GMP::CoordC& oPoint = oSurface.aoPoints[ulPoint];
    const auto IsBeyond = [&](double dValue) {
        // An undefined coordinate is not beyond the range by itself, so its face goes on to
        // AddTriangle. A value that was too large to read is undefined as well, and only
        // oBeyondRange tells it from a missing one.
        return !IsUndefined(dValue) && !ODM::IsWithinJobRange(dValue * dScale);
    };
    return oSurface.oBeyondRange.contains(ulPoint) || IsBeyond(oPoint.dX) || IsBeyond(oPoint.dY) || IsBeyond(oPoint.dZ);
}

GMP::RefCountPtrC<GMP::TerrainModelC> MakeTerrainModel(const ContextC& oContext, const SourceSurfaceC& oSurface,
                                                       const StringC& strSubject)
{
    const auto spModel = GMP::MakeCounted<GMP::TerrainModelC>();
    spModel->Reserve(oSurface.aaulFaces.size());
    const double dScale = oContext.oSource.GetMetresPerUnit();
    // Starts from the faces already found bad when the surface was read, so the log gives one
    // total for both.
    int nBadFaces = oSurface.nBadFaces;
    int nBeyondRange = 0;
    for (const auto& aulFace : oSurface.aaulFaces) {
        // The range comes first, so a face lands in one count only, even if it has both a corner
        // out of range and a missing one.
        if (std::ranges::any_of(aulFace, [&](std::size_t ul) { return IsBeyondJobRange(oSurface, ul, dScale); }))
            ++nBeyondRange;
        else if (spModel->AddTriangle(MakeTriangle(oSurface, aulFace, dScale)) != GMP::GMP_OK)
            ++nBadFaces;
    }
    if (nBadFaces > 0)
        oContext.oLog.Warn(strSubject, "faces that lack a corner are left out: %d.", nBadFaces);
    if (nBeyondRange > 0)
        oContext.oLog.Warn(strSubject,
                           "faces with a corner beyond a job's range of %s from the origin are left out: %d.",
                           ODM::JOB_RANGE_TEXT, nBeyondRange);
    return spModel;
}

/// A name that another surface of the file took gets two digits more, as the DTM import names a layer that comes
/// twice: A, A01, A0102.
StringC TakeName(const ContextC& oContext, const StringC& strName, std::set<StringC, UTL::LessNoCaseC>& oTaken)
{
    StringC strTaken = strName;
    // The insertion both tests and claims a name, so strTaken is already recorded when the loop
    // ends. The set ignores case: "dtm" after "DTM" becomes "dtm01".
    for (int nCount = 1; !oTaken.insert(strTaken).second; ++nCount)
        strTaken = UTL::Format("%s%02d", strTaken, nCount);
    if (strTaken != strName)
        oContext.oLog.Warn("Surface \"" + strName + "\"", "a surface of this name comes before; it is named \"%s\".",
                           strTaken);
    return strTaken;
}

} // namespace

bool ReadPoints(const ContextC& oContext, const PointTakerT& fnTake)
{
    std::size_t ulTaken = 0;
    return oContext.oSource.ForEachPoint([&](const ElementC& oElement) {
        std::optional<ODM::DbPointC> ooPoint = MakePoint(oContext, oElement, ulTaken);
        // An element that is left out must give true, since false would end the whole reading. It
        // also leaves ulTaken as it was, which keeps the numbers of nameless points without gaps.
        if (!ooPoint)
            return true;
        ++ulTaken;
        return fnTake(*ooPoint);
    });
}

void AddPointsAndLines(const ContextC& oContext, DesignC& oDesign)
{
    // Only the count is kept. This pass still makes each point in full, since that is what finds
    // and logs the ones to leave out.
    ReadPoints(oContext, [&](const ODM::DbPointC&) {
        ++oDesign.ulPoints;
        return true;
    });
    for (const XML::DocObjectRefT& rLine : oContext.oSource.arLines)
        AddFeature(oContext, *rLine, GMP::GeometryBaseC::GT_Polyline2D, oDesign.aoLines);
    for (const XML::DocObjectRefT& rArea : oContext.oSource.arAreas)
        AddFeature(oContext, *rArea, GMP::GeometryBaseC::GT_Area2D, oDesign.aoAreas);
}

void AddTerrainModels(const ContextC& oContext, DesignC& oDesign)
{
    std::set<StringC, UTL::LessNoCaseC> oTaken;
    for (const SourceSurfaceC& oSurface : oContext.oSource.aoSurfaces) {
        const StringC strSubject = "Surface \"" + oSurface.strName + "\"";
        NameRepeatedIds(oContext, oSurface, strSubject);
        NamePassedOver(oContext, oSurface, strSubject);
        const GMP::RefCountPtrC<GMP::TerrainModelC> spModel = MakeTerrainModel(oContext, oSurface, strSubject);
        // Tested before an entry is appended or a name claimed, so a surface that is left out uses
        // up neither a number nor a name.
        if (spModel->IsEmpty()) {
            oContext.oLog.Warn(strSubject, "it has no faces and is left out.");
            continue;
        }
        ODM::DbFeatureC& oFeature = oDesign.aoTerrainModels.emplace_back();
        // The new entry is already in the list, so the first one without a name is "Surface 1". A
        // made-up name goes through TakeName too, as an earlier surface of the file may already
        // bear it.
        oFeature.strName =
            oSurface.strName.IsEmpty() ? UTL::Format("Surface %d", oDesign.aoTerrainModels.size()) : oSurface.strName;
        oFeature.strName = TakeName(oContext, oFeature.strName, oTaken);
        oFeature.eRole = ODM::FR_TerrainModel;
        oFeature.spGeometry = spModel;
    }
}

} // namespace LandXmlToKbz
