#pragma once

#include "LandXmlToKbz_Source.hpp"
#include "ODM_Point.hpp"
#include "ODM_Road.hpp"

namespace LandXmlToKbz {

/// A stringline or a tunnel profile.
struct DesignLineC {
    ODM::DbFeatureC oFeature;
    ODM::DbStationingC oStationing;
    bool bIsAlignment = false;          ///< not made from sections
    StringC strReference;               ///< of an alignment: the name by which the file's layers list it
    int nCrossSections = 0;             ///< of an alignment
    std::optional<std::size_t> oulAxis; ///< of a tunnel profile
};

struct DesignLayerC {
    struct MemberC {
        std::size_t ulLine;
        std::uint32_t ulFlags;
    };

    ODM::DbLayerC oLayer;
    std::vector<MemberC> aoMembers;
    std::optional<int> onProfileType;
    std::optional<bool> obRotate;
    std::vector<ODM::DbRoadSuperElevationC> aoRotations;
};

/// All that will be stored, detached from any job, but for the points, which ReadPoints makes again from the file.
struct DesignC {
    std::vector<DesignLineC> aoStringlines;
    std::vector<DesignLayerC> aoLayers;
    std::size_t ulPoints = 0;
    std::vector<ODM::DbFeatureC> aoLines;
    std::vector<ODM::DbFeatureC> aoAreas;
    std::vector<ODM::DbFeatureC> aoTerrainModels;

    /// Gives its index.
    std::size_t AddStringline(const StringC& strName, const GMP::GeometryPtrC& spGeometry,
                              std::vector<double> adPartStations);
    /// Appends a layer that holds only its centreline.
    DesignLayerC& AddLayer(const StringC& strName, std::size_t ulCentreline, std::uint32_t ulFurtherFlags = 0);
};

/// Throws std::runtime_error if the source holds nothing usable of the kind.
DesignC BuildDesign(const ContextC& oContext);

/// Given each point in the order of the file; gives false to stop.
using PointTakerT = std::function<bool(const ODM::DbPointC&)>;
/// Makes the points of the file, one at a time, and logs those that are left out. False if fnTake stopped it.
bool ReadPoints(const ContextC& oContext, const PointTakerT& fnTake);

// Its steps.
void AddPointsAndLines(const ContextC& oContext, DesignC& oDesign);
void AddTerrainModels(const ContextC& oContext, DesignC& oDesign);
void AddAlignments(const ContextC& oContext, DesignC& oDesign);
void AddLayers(const ContextC& oContext, DesignC& oDesign);
/// The maker's element of the alignment may be null.
void AddSectionLayers(const ContextC& oContext, const ElementC& oAlignment, const ElementC* poMaker, std::size_t ulAxis,
                      DesignC& oDesign);
void AddTunnelLayers(const ContextC& oContext, const ElementC& oAlignment, const ElementC* poMaker, std::size_t ulAxis,
                     DesignC& oDesign);

} // namespace LandXmlToKbz
