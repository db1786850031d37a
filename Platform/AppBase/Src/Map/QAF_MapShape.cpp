/*
 * Breaks a geometry into pieces with an extent each, so that drawing a long line or area flattens
 * only what overlaps the view. The constructor collects the pieces once, and Flatten joins the
 * strokes of neighbouring ones again. Geographic geometries get neither pieces nor an extent.
 */
#include "Map/QAF_MapShape.hpp"

#include "GMP_Line.hpp"
#include "GMP_Polycurve.hpp"

namespace QAF {

namespace {

using StrokeT = GMP::CurveC::StrokeT;

/// Continues the last stroke where the new one starts at its end, so that dashes and corners run on.
void Append(std::vector<StrokeT>& aoStrokes, StrokeT oStroke)
{
    if (oStroke.empty())
        return;
    if (!aoStrokes.empty()) {
        StrokeT& oLast = aoStrokes.back();
        if (std::hypot(oLast.back().dX - oStroke.front().dX, oLast.back().dY - oStroke.front().dY) <=
            GMP::JOIN_TOLERANCE) {
            // Skips the first point of the new stroke, which repeats the end of the last one.
            oLast.insert(oLast.end(), oStroke.begin() + 1, oStroke.end());
            return;
        }
    }
    aoStrokes.push_back(std::move(oStroke));
}

} // namespace

MapShapeC::MapShapeC(GMP::GeometryPtrC spGeometry) : m_spGeometry(std::move(spGeometry))
{
    if (!m_spGeometry || m_spGeometry->IsGeographic())
        return;
    m_oExtent = m_spGeometry->GetExtent();

    const auto AddChain = [this](const GMP::ChainC& oChain) {
        for (const GMP::SegmentPtrC& spSegment : oChain.GetSegments())
            m_aoPieces.push_back({spSegment, spSegment->GetExtent()});
    };
    if (IsArea()) {
        for (const auto& spRing : static_cast<const GMP::PolycurveC&>(*m_spGeometry).GetPaths()) {
            AddChain(*spRing);
            // Added for each ring, as a path need not return to its start by itself.
            const auto spClosing = GMP::MakeCounted<GMP::LineC>(spRing->GetToPoint(), spRing->GetFromPoint());
            m_aoPieces.push_back({spClosing, spClosing->GetExtent()});
        }
    } else if (const auto* poChain = dynamic_cast<const GMP::ChainC*>(m_spGeometry.get())) {
        AddChain(*poChain);
    }
}

std::vector<StrokeT> MapShapeC::Flatten(const GMP::ExtentC& oBox, double dTolerance) const
{
    // Without pieces the geometry is a single curve, flattened whole, or something without
    // strokes, such as a point.
    if (m_aoPieces.empty()) {
        const auto* poCurve = dynamic_cast<const GMP::CurveC*>(m_spGeometry.get());
        return poCurve && Overlap(m_oExtent, oBox) ? poCurve->Flatten(dTolerance) : std::vector<StrokeT>{};
    }
    std::vector<StrokeT> aoStrokes;
    for (const PieceC& oPiece : m_aoPieces) {
        // A skipped piece leaves a gap that Append does not bridge: of five joined pieces with the
        // third outside the box, two strokes result.
        if (!Overlap(oPiece.oExtent, oBox))
            continue;
        for (StrokeT& oStroke : oPiece.spCurve->Flatten(dTolerance))
            Append(aoStrokes, std::move(oStroke));
    }
    return aoStrokes;
}

GMP::CoordC MapShapeC::GetMiddle() const
{
    if (IsPoint())
        return static_cast<const GMP::Point3DC&>(*m_spGeometry).GetCoord();
    // Takes the middle piece by count, not by length: of five pieces the third, of four also the
    // third. The place is halfway along that piece, so it lies on the line itself. Where that
    // cannot be had, the centre of the extent serves.
    const GMP::GeometryC* poMiddle =
        m_aoPieces.empty() ? m_spGeometry.get() : m_aoPieces[m_aoPieces.size() / 2].spCurve.get();
    const auto* poSegment = dynamic_cast<const GMP::SegmentC*>(poMiddle);
    GMP::Point3DC oMiddle;
    if (poSegment && poSegment->GetPointAtLength(poSegment->GetLength() / 2, oMiddle) == GMP::GMP_OK)
        return oMiddle.GetCoord();
    return {(m_oExtent.oMin.dX + m_oExtent.oMax.dX) / 2, (m_oExtent.oMin.dY + m_oExtent.oMax.dY) / 2};
}

} // namespace QAF
