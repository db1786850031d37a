/*
 * Computes the volume of a triangulation by one of three methods and stores it as a record of its
 * own in the job. Compute fills the results that Store then writes, so it has to run first.
 */
#include "Surfaces/SUV_Volume.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "SUV_Texts.hpp"
#include "Surfaces/SUV_Accessors.hpp"
#include "Surfaces/SUV_Surface.hpp"
#include "TRI_Triangulation.hpp"

namespace SUV {

UTL::TextC VolumeC::GetMethodName(VolumeMethod eMethod)
{
    return eMethod == VM_Stockpile ? L_STOCKPILE : eMethod == VM_SurfaceToElevation ? L_TO_ELEVATION : L_TO_POINT;
}

void VolumeC::Compute(const TRI::TriangulationC& oTriangulation)
{
    // Only the stockpile method does without the reference height; the height and point methods
    // are computed alike.
    const TRI::SplitVolumeC oVolume = eMethod == VM_Stockpile ? TRI::SplitVolumeC{oTriangulation.GetStockpileVolume()}
                                                              : oTriangulation.SumVolumeAboveBelow(dReferenceHeight);
    const TRI::StatisticsC& oStats = oTriangulation.GetStatistics(TRI::SG_Areas | TRI::SG_Lengths);
    // What lies below the reference is cut, what lies above is fill. The thickness is total volume
    // over plan area without its sign: -50 over 25 gives 2. Without an area it is undefined.
    oResults = {.dVolumeCut = oVolume.dBelow,
                .dVolumeFill = oVolume.dAbove,
                .dVolumeTotal = oVolume.dTotal,
                .dArea2D = oStats.dTotalArea2D,
                .dArea3D = oStats.dTotalArea3D,
                .dPerimeter2D = oStats.dPerimeter2D,
                .dPerimeter3D = oStats.dPerimeter3D,
                .dAverageThickness =
                    oStats.dTotalArea2D == 0.0 ? UNDEFINED : std::fabs(oVolume.dTotal / oStats.dTotalArea2D)};
}

// Adds a new record with each call, so earlier results for the surface stay.
bool VolumeC::Store(const SurfaceC& oSurface, const StringC& strEngineVersion)
{
    return QAF::WriteToJob([&] {
        oRecord = AddRecord(oSurface.GetRecord().GetDatabase(), RT_Volume, oSurface.GetRecord().Get().strVersion);
        VolumeAppResultsAccessorC oFields(oRecord);
        oFields.SetDTMEngineVersion(strEngineVersion);
        oFields.SetMethod(GetMethodName(eMethod));
        oFields.SetSurfaceName1(oSurface.GetName());
        // The reference fields are written only for the methods that use them.
        if (eMethod != VM_Stockpile)
            oFields.SetReferenceHeight(dReferenceHeight);
        if (eMethod == VM_SurfaceToPoint)
            oFields.SetRefPointID(strRefPointId);
        oFields.SetVolumeTotal(oResults.dVolumeTotal);
        oFields.SetVolumeFill(oResults.dVolumeFill);
        oFields.SetVolumeCut(oResults.dVolumeCut);
        oFields.SetArea2DTotal(oResults.dArea2D);
        oFields.SetArea3DTotal(oResults.dArea3D);
        oFields.SetPerimeter2D(oResults.dPerimeter2D);
        oFields.SetPerimeter3D(oResults.dPerimeter3D);
        // An undefined thickness is left out of the record instead of being stored as a number.
        if (!IsUndefined(oResults.dAverageThickness))
            oFields.SetAverageThickness(oResults.dAverageThickness);
    });
}

} // namespace SUV
