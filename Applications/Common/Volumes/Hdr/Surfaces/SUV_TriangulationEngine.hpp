#pragma once

#include "OBS_Observer.hpp"
#include "Surfaces/SUV_Surface.hpp"
#include "Surfaces/SUV_Volume.hpp"
#include "TRI_Triangulation.hpp"

namespace SUV {

/// Turns the engine's events into the per cent of a terrain model that has been stored.
class ProgressIndicatorC : public TRI::EventHandlerI {
public:
    void Notify(TRI::Event eEvent) override;
    /// Notifies (per cent, 0).
    const OBS::SubjectC& GetSubject() const { return m_oSubject; }

private:
    OBS::SubjectC m_oSubject;
    int m_nPercent = 0;
};

/// The application's one way into the engine. It keeps the triangulation of the surface triangulated last, and shows
/// the engine's errors to the surveyor.
class TriangulationEngineC {
public:
    /// The points that a triangulation could not use.
    struct LeftOutC {
        int nRejected = 0; ///< at the position of another
        int nOutside = 0;  ///< of the boundary
    };

    static StringC GetEngineVersion() { return "0.8.9"; }
    const OBS::SubjectC& GetProgressNotifier() const { return m_oProgress.GetSubject(); }

    /// Cuts the surface to its boundary, if it has one, and writes the key figures to its record. Nothing on failure.
    std::optional<LeftOutC> TriangulateSurface(SurfaceC& oSurface);
    /// The ring runs clockwise from the southernmost point.
    static bool SetBoundaryFromHull(SurfaceC& oSurface);
    /// Fills in the results of the surface just triangulated, and stores them.
    bool ComputeVolume(const SurfaceC& oSurface, VolumeC& oVolume) const;

    /// Empty before the first triangulation.
    const TRI::TriangulationC& GetTriangulation() const { return m_oTriangulation; }
    const TRI::StatisticsC& GetStatistics() const;

    /// In the surveyor's unit of length and directions of the axes. On failure an older file stays as it was.
    bool ExportDxf(const StringC& strPath) const;
    /// The first of "name", "name2", "name3" that no job on the card has; nothing if the card cannot be read.
    static std::optional<StringC> GetUniqueJobName(const StringC& strName, bool bShowError = true);
    /// Stores the triangulation as the terrain model of a new job on the card.
    bool StoreDtm(const StringC& strName) const;

private:
    ProgressIndicatorC m_oProgress;
    TRI::ConstrainedC m_oTriangulation;
};

} // namespace SUV
