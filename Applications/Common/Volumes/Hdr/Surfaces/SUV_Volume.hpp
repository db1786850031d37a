#pragma once

#include "ODM_Application.hpp"

namespace TRI {
class TriangulationC;
}

namespace SUV {

class SurfaceC;

/// Fill is what lies above the reference height and is positive; cut lies below it and is negative. A stockpile has
/// only its total.
struct VolumeResultsC {
    double dVolumeCut = 0.0;
    double dVolumeFill = 0.0;
    double dVolumeTotal = 0.0;
    double dArea2D = 0.0;
    double dArea3D = 0.0;
    double dPerimeter2D = 0.0;
    double dPerimeter3D = 0.0;
    double dAverageThickness = 0.0;
};

/// One computation of a volume: what was asked, what came out, and the record that keeps both.
struct VolumeC {
    /// Stored in the settings.
    enum VolumeMethod { VM_Stockpile = 1, VM_SurfaceToElevation = 2, VM_SurfaceToPoint = 3 };

    VolumeMethod eMethod = VM_Stockpile;
    double dReferenceHeight = 0.0;
    StringC strRefPointId;
    VolumeResultsC oResults;
    ODM::ApplicationRefC oRecord;

    static UTL::TextC GetMethodName(VolumeMethod eMethod);

    /// Throws `TRI::TriangulationErrorC`.
    void Compute(const TRI::TriangulationC& oTriangulation);
    /// Adds a new record to the surface's job, whole or not at all.
    bool Store(const SurfaceC& oSurface, const StringC& strEngineVersion);
};

} // namespace SUV
