/*
 * Builds lines and arcs from job points and writes points and lines to the job. The builders read
 * their points through ReadJobPoint, which gives an empty point for one that is not in the
 * database or has no plan position, and they return false with an empty curve when nothing can be
 * built. CheckPoints tells beforehand why a set of points will not serve. FindPointAt goes the
 * other way, from a vertex of a curve back to a job point.
 */
#include "DDN_Store.hpp"

#include "DDN_Texts.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "QAF_Texts.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Format.hpp"

#include <cmath>

namespace DDN {
namespace {

// Height is ignored, so two points one above the other are not apart. A distance of exactly
// LEAST_DISTANCE is not enough either.
bool AreApart(const GMP::Point3DC& oFirst, const GMP::Point3DC& oSecond)
{
    const double dPlan = std::hypot(oSecond.GetX() - oFirst.GetX(), oSecond.GetY() - oFirst.GetY());
    return dPlan > LEAST_DISTANCE;
}

// Callers put Create in the argument list, so it has filled oCurve before this body looks at it.
// After false the curve is empty, never half built.
template <class CurveT>
bool Built(CurveT& oCurve, GMP::StatusE eStatus)
{
    if (eStatus == GMP::GMP_OK && !oCurve.IsEmpty())
        return true;
    oCurve.SetEmpty();
    return false;
}

} // namespace

GMP::Point3DC ReadJobPoint(const ODM::PointRefC& oPoint)
{
    if (!oPoint || !oPoint.IsInDB())
        return {};
    const SDI::PositionC oGrid = oPoint.GetGridPosition();
    if (!oGrid.HasPlan())
        return {};
    GMP::Point3DC oResult = SDI::ToGeoPoint(oGrid);
    // This ID lets FindPointAt go straight back to the point.
    oResult.SetJobPointId(oPoint.GetUniqueId());
    return oResult;
}

// Keeps one entry per reference, in the same order, so callers may index the result. Heights are
// all or nothing: if one of three points has none, the other two lose theirs.
std::vector<GMP::Point3DC> ReadJobPoints(const std::vector<ODM::PointRefC>& aoPoints)
{
    std::vector<GMP::Point3DC> aoRead;
    for (const ODM::PointRefC& oPoint : aoPoints)
        aoRead.push_back(ReadJobPoint(oPoint));
    if (!std::ranges::all_of(aoRead, &GMP::Point3DC::HasHeight))
        for (GMP::Point3DC& oPoint : aoRead)
            oPoint.SetZ(UNDEFINED);
    return aoRead;
}

// Each point is compared with those before it, so the first trouble in list order decides: {A, A,
// empty} gives PCK_SamePoint, because the third is not reached. Positions are read only after that
// loop has accepted the references.
PointCheckT CheckPoints(const std::vector<ODM::PointRefC>& aoPoints)
{
    for (auto itFirst = aoPoints.begin(); itFirst != aoPoints.end(); ++itFirst) {
        if (!*itFirst || !itFirst->IsInDB() || itFirst->IsDeleted())
            return PCK_Missing;
        for (auto itSecond = aoPoints.begin(); itSecond != itFirst; ++itSecond)
            if (*itFirst == *itSecond)
                return PCK_SamePoint;
    }
    const std::vector<GMP::Point3DC> aoRead = ReadJobPoints(aoPoints);
    if (!std::ranges::all_of(aoRead, &GMP::Point3DC::HasPlanPosition))
        return PCK_Unusable;
    // Two different points can still share a place, which comparing references does not show.
    for (std::size_t ulFirst = 0; ulFirst < aoRead.size(); ++ulFirst)
        for (std::size_t ulSecond = 0; ulSecond < ulFirst; ++ulSecond)
            if (!AreApart(aoRead[ulFirst], aoRead[ulSecond]))
                return PCK_TooClose;
    // A trial arc, thrown away again, that only tells whether three points allow one.
    if (aoRead.size() == 3 && GMP::CircularArcC().Create(aoRead[0], aoRead[1], aoRead[2]) == GMP::GMP_NoArc)
        return PCK_InARow;
    return PCK_Good;
}

// The line is emptied first, so each refusal leaves it empty. The vertical angle counts from the
// zenith: HALF_PI gives an elevation of 0, a level line.
bool BuildLine(int nMethod, const LineValuesC& oValues, GMP::LineC& oLine)
{
    oLine.SetEmpty();
    if (nMethod == LM_TwoPoints) {
        const std::vector<GMP::Point3DC> aoPoints = ReadJobPoints({oValues.oStart, oValues.oEnd});
        if (!aoPoints[0].HasPlanPosition() || !aoPoints[1].HasPlanPosition())
            return false;
        return Built(oLine, oLine.Create(aoPoints[0], aoPoints[1]));
    }
    const GMP::Point3DC oStart = ReadJobPoint(oValues.oStart);
    if (!oStart.HasPlanPosition() || !std::isfinite(oValues.dDirection) || !std::isfinite(oValues.dDistance))
        return false;
    // Both methods lay off the distance in plan; the angle only gives the rise.
    const double dElevation = nMethod == LM_DirectionAngle
                                  ? MAT::HALF_PI - oValues.dVerticalAngle
                                  : MAT::HALF_PI - std::atan(oValues.dDistance / oValues.dHeightDifference);
    // An unknown method is refused only here. The finite test also catches a vertical angle that
    // is not finite, and a distance and height difference that are both 0, where 0/0 is not a
    // number.
    if ((nMethod != LM_DirectionAngle && nMethod != LM_DirectionHeight) || !std::isfinite(dElevation))
        return false;
    return Built(oLine, oLine.Create(oStart, MAT::ConvertAngle(oValues.dDirection), oValues.dDistance, dElevation));
}

bool BuildArc(int nMethod, const ArcValuesC& oValues, GMP::CircularArcC& oArc)
{
    oArc.SetEmpty();
    if (nMethod == AM_ThreePoints) {
        const auto aoPoints = ReadJobPoints({oValues.oStart, oValues.oSecond, oValues.oEnd});
        if (!std::ranges::all_of(aoPoints, &GMP::Point3DC::HasPlanPosition))
            return false;
        return Built(oArc, oArc.Create(aoPoints[0], aoPoints[1], aoPoints[2]));
    }
    const auto aoPoints = ReadJobPoints({oValues.oStart, oValues.oEnd});
    if (nMethod != AM_Radius || !std::ranges::all_of(aoPoints, &GMP::Point3DC::HasPlanPosition) ||
        !std::isfinite(oValues.dRadius) || oValues.dRadius == 0.0)
        return false;
    // The sign gives the side and the magnitude the size: -50 becomes a radius of 50 with false. A
    // radius of 0 has no side and was refused above.
    return Built(oArc, oArc.Create(aoPoints[0], aoPoints[1], std::abs(oValues.dRadius), oValues.dRadius > 0.0));
}

// The result has nCount entries, empty ones if the job is not open. A negative nCount must not be
// passed, as the cast would make it huge.
std::vector<ODM::PointRefC> GetFirstJobPoints(int nCount, const ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::PointRefC> aoPoints(static_cast<std::size_t>(nCount));
    if (!oJob.IsOpen())
        return aoPoints;
    QAF::ReadFromJob(
        [&] {
            const ODM::PointFilterC oFilter{.nExcludedFlags = ODM::PF_Deleted, .bOnePerName = true};
            ODM::SelectionC<ODM::PointRefC> oNewest = ODM::SelectPoints(oJob, oFilter, ODM::PO_NewestFirst);
            for (std::size_t ulIndex = 0; ulIndex < aoPoints.size(); ++ulIndex)
                aoPoints[ulIndex] = oNewest[ulIndex];
        },
        QAF::MSG_Silent);
    return aoPoints;
}

ODM::DbPointC MakePointData(const GMP::Point3DC& oPoint, bool bWithHeight)
{
    ODM::DbPointC oData;
    oData.oPosition =
        SDI::PositionC::FromEastNorth(oPoint.GetX(), oPoint.GetY(), bWithHeight ? oPoint.GetZ() : UNDEFINED);
    // A height counts only if it is both wanted and present: with bWithHeight set but no height in
    // oPoint, this is still SC_PositionOnly.
    oData.oPosition.eSubclass = bWithHeight && oPoint.HasHeight() ? SDI::SC_PositionAndHeight : SDI::SC_PositionOnly;
    oData.eClass = ODM::PC_Control;
    oData.eSource = ODM::PS_Computed;
    return oData;
}

ODM::PointRefC StorePoint(const StringC& strId, ODM::DbPointC oPoint, const ODM::DbDatabaseC& oJob)
{
    oPoint.strName = strId;
    return oJob.Add(oPoint);
}

ODM::FeatureRefC StoreNewLine(const StringC& strId, const std::vector<GMP::SegmentPtrC>& aspCurves,
                              const ODM::DbDatabaseC& oJob)
{
    const auto spPolyline = GMP::MakeCounted<GMP::Polyline2DC>();
    // The guard is needed because front() on an empty list is undefined.
    if (!aspCurves.empty())
        spPolyline->SetSpatialReference(aspCurves.front()->GetSpatialReference());
    for (const GMP::SegmentPtrC& spCurve : aspCurves)
        spPolyline->AddSegment(*spCurve);
    ODM::DbFeatureC oLine;
    oLine.strName = strId;
    oLine.spGeometry = spPolyline;
    return oJob.Add(oLine);
}

// Appends in the order given, without comparing the first curve's start with the line's end, so
// the caller must see that they meet. False means no line, or no polycurve as its geometry.
bool AppendToLine(const std::vector<GMP::SegmentPtrC>& aspCurves, const ODM::FeatureRefC& oLine)
{
    if (!oLine)
        return false;
    const auto spPolyline = oLine.GetGeometry<GMP::PolycurveC>();
    if (!spPolyline)
        return false;
    for (const GMP::SegmentPtrC& spCurve : aspCurves)
        spPolyline->AddSegment(*spCurve);
    oLine.SetGeometry(spPolyline);
    return true;
}

// Tries the point whose ID the vertex carries, then the nearest one in the job. The order matters
// where several points share a place.
ODM::PointRefC FindPointAt(const GMP::Point3DC& oVertex, const ODM::DbDatabaseC& oJob)
{
    if (!oVertex.HasPlanPosition())
        return {};
    const ODM::PointRefC oOwn(oJob, static_cast<ODM::UniqueIdT>(oVertex.GetJobPointId()));
    const auto fnIsAt = [&](const ODM::PointRefC& oPoint) {
        const GMP::Point3DC oAt = ReadJobPoint(oPoint);
        return oAt.HasPlanPosition() && !AreApart(oAt, oVertex);
    };
    // An ID of 0 stands for none. The place is tested as well, since the point may no longer lie
    // where the vertex is.
    if (oVertex.GetJobPointId() != 0 && oOwn.IsInDB() && !oOwn.IsDeleted() && fnIsAt(oOwn))
        return oOwn;
    const ODM::PointRefC oNearest =
        ODM::FindNearestPoint(oJob, SDI::FromGeoPoint(oVertex), {.nExcludedFlags = ODM::PF_Deleted});
    // The nearest point can be far away, so it counts only within LEAST_DISTANCE.
    return oNearest && fnIsAt(oNearest) ? oNearest : ODM::PointRefC();
}

bool HasPointHeight(const ODM::PointRefC& oPoint)
{
    return oPoint && oPoint.IsInDB() && oPoint.GetGridPosition().HasHeight();
}

// No value means the point is absent or deleted, which callers can tell from a point with an empty
// name.
std::optional<StringC> GetPointId(const ODM::PointRefC& oPoint)
{
    if (!oPoint || !oPoint.IsInDB() || oPoint.IsDeleted())
        return std::nullopt;
    return oPoint.GetName();
}

void ShowStoredMessage(const StringC& strId, StoredKindT eKind)
{
    if (eKind == SKD_Point)
        GUI::ShowStatus(UTL::Format(QAF::M_POINT_STORED_TOK, strId));
    else if (eKind == SKD_Line)
        GUI::ShowStatus(UTL::Format(M_LINE_STORED, strId));
    else
        GUI::ShowStatus(M_SEGMENT_ADDED);
}

} // namespace DDN
