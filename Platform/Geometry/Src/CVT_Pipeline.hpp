#pragma once

#include "CVT_Converter.hpp"
#include "CVT_MapProjection.hpp"
#include "CVT_ProjOperation.hpp"

namespace CVT {

/// The steps of one coordinate system. The five forms of a position lie on one line (WGS84 geodetic, WGS84 Cartesian,
/// local Cartesian, local geodetic, grid) and a conversion walks along it. Each step is set up when first needed, so
/// that a faulty one spoils only the conversions that pass through it.
class PipelineC {
public:
    explicit PipelineC(const CoordinateSystemC& oSystem) : m_oSystem(oSystem) {}

    const CoordinateSystemC& GetSystem() const { return m_oSystem; }
    PositionC Convert(const PositionC& oPosition, TargetE eTarget) const;
    bool ConvertHeight(PositionC& oPosition, HeightKindE eKind) const;
    bool IsMirrored() const;

private:
    enum StageE { ST_Wgs84Geodetic, ST_Wgs84Cartesian, ST_LocalCartesian, ST_LocalGeodetic, ST_Grid };

    static StageE GetStage(const PositionC& oPosition);
    static StageE GetStage(TargetE eTarget);
    PositionC Walk(PositionC oPosition, StageE eTarget) const;
    PositionC StepUp(const PositionC& oPosition) const;
    PositionC StepDown(const PositionC& oPosition) const;
    PositionC Project(PositionC oPosition) const;
    PositionC Unproject(PositionC oPosition) const;
    PositionC ShiftDatum(const PositionC& oPosition, DatumKindE eDatum) const;
    double GetGeoidHeight(const PositionC& oPosition) const;
    bool HasOrthometricGrid() const;

    EllipsoidC GetEllipsoid() const;
    const MapProjectionI& GetProjection() const;
    const ProjOperationC& GetCorrection() const;

    CoordinateSystemC m_oSystem;
    mutable std::unique_ptr<MapProjectionI> m_poProjection;
    mutable std::unique_ptr<ProjOperationC> m_poGeoid;
    mutable std::unique_ptr<ProjOperationC> m_poCorrection;
};

} // namespace CVT
