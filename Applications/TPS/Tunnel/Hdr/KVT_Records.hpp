#pragma once

#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVT {

/// The road's header of a stake or check, with the tunnel's fields. None of them has a default.
class HeaderAccessorC : public KVX::DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_FIELD(Text, StrLineProfBack, "_StrLinProfBack");
    ODM_FIELD(Text, StrLineProfAhead, "_StrLinProfAhead");
    ODM_FIELD(Text, TunnelTask, "_TunnelTaskName");
    ODM_FIELD(Text, ShiftTunnelTask, "_ShiftTunnelTask");
    ODM_FIELD(Double, ShiftTunnel, "_ShiftTunnel");
};

/// The road's record of a stored point, with the tunnel's fields. "_ActDistAlogProf" is spelled as jobs hold it.
class PointsAccessorC : public KVX::DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_FIELD(Text, ScanMode, "_ScanMode");
    ODM_FIELD(Length, ScanChainLimit, "_ChainLimit");
    ODM_FIELD(Length, DeltaTunnel, "_DeltaTunnelSurf");
    ODM_FIELD(Length, ReflectorRadius, "_ReflectorRad");
    ODM_FIELD(Length, DefDistAlongProf, "_DistAlongProf");
    ODM_FIELD(Length, ActDistAlongProf, "_ActDistAlogProf");
    ODM_FIELD(Length, ProfileOffset, "_ProfileOffset");
    ODM_FIELD(Angle, GuidanceJumboAlpha, "_JumboHzAngCorr");
    ODM_FIELD(Angle, GuidanceJumboBeta, "_JumboVtAngCorr");
    ODM_FIELD(Length, ActHosRotPntCtl, "_ActHosRotPntCtl");
    ODM_FIELD(Length, ActVosRotPntCtl, "_ActVosRotPntCtl");
};

} // namespace KVT
