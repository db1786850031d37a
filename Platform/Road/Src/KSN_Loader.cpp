/*
 * Turns the stored layers, lines and terrain models of a job into road objects. LoadLayer has
 * LoadStringline build each member with its geometry and stationing, and then adds what only the
 * membership knows, such as whether the line is in use, a rail or the centreline. CreateLayer and
 * CreateStringline supply the blank objects that are filled here.
 */
#include "KSN_Loader.hpp"

#include "ODM_Database.hpp"
#include "ODM_Road.hpp"

#include <set>

namespace KSN {
namespace {

// The start station and both sides of each equation are converted to metres, while the part
// stations are passed on as stored.
StationingC ToStationing(const ODM::DbStationingC& oStored, const ODM::FeatureRefC& oFeature)
{
    StationingC oStationing{ODM::ToMetres(oStored.nStartStation), oStored.adPartStations};
    for (const ODM::DbStationEquationC& oEquation : oStored.aoEquations)
        oStationing.aoEquations.push_back({ODM::ToMetres(oEquation.nBack), ODM::ToMetres(oEquation.nAhead)});
    // An empty shift counts as 0.
    oStationing.dShift = ValueC(ODM::DbStringlineAccessorC(oFeature).GetStationShift()).GetOr(0.0);
    return oStationing;
}

std::set<UniqueIdT> FindTunnelProfiles(const ODM::DbDatabaseC& oJob)
{
    std::set<UniqueIdT> aulIds;
    for (const ODM::ProfileAssignmentRefC& oAssignment : ODM::SelectProfileAssignments(oJob))
        aulIds.insert(oAssignment.Get().oProfile.GetUniqueId());
    return aulIds;
}

} // namespace

LoaderC::~LoaderC() = default;

LayerCollectionC LoaderC::LoadLayers(const ODM::DbDatabaseC& oJob)
{
    LayerCollectionC aspLayers;
    for (const ODM::LayerRefC& oLayer : oJob.SelectAll<ODM::LayerRefC>())
        if (LayerPtrC spLayer = LoadLayer(oLayer))
            aspLayers.AddItem(std::move(spLayer));
    return aspLayers;
}

DtmCollectionC LoaderC::LoadDtms(const ODM::DbDatabaseC& oJob)
{
    DtmCollectionC aspModels;
    for (const ODM::FeatureRefC& oFeature :
         ODM::SelectFeatures(oJob, {.eRole = ODM::FR_TerrainModel, .nExcludedFlags = ODM::FF_Deleted}))
        aspModels.AddItem(GMP::MakeCounted<DtmC>(oFeature.GetName(), oFeature.GetUniqueId(),
                                                 oFeature.GetGeometry<GMP::TerrainModelC>()));
    return aspModels;
}

LayerPtrC LoaderC::LoadLayer(const ODM::LayerRefC& oLayer)
{
    const ODM::DbLayerC oStored = oLayer.Get();
    // Gathered once for the layer, so that each member below costs only a lookup in the set.
    const std::set<UniqueIdT> aulProfiles = FindTunnelProfiles(oLayer.GetDatabase());
    const LayerPtrC spLayer = CreateLayer();
    spLayer->SetName(oStored.strName);
    spLayer->SetUniqueId(oLayer.GetUniqueId());

    for (const ODM::DbLayerLineC& oMember : oLayer.GetLines()) {
        const StringlinePtrC spLine = LoadStringline(oMember.oLine);
        // A feature that is missing or has no shape gives a null line, which AddStringline
        // refuses. The lines below rely on that, as they use the pointer untested.
        if (!spLayer->AddStringline(spLine))
            continue;
        // These flags must follow LoadStringline, which assigns the properties as a whole and
        // would reset them.
        LinePropertiesC& oProperties = spLine->GetProperties();
        oProperties.bInUse = (oMember.nFlags & ODM::DbLayerLineC::LF_NotUsed) == 0;
        oProperties.bSorted = oStored.bSorted;
        oProperties.bTunnelProfile = aulProfiles.contains(spLine->GetUniqueId());
        oProperties.bRail = (oMember.nFlags & ODM::DbLayerLineC::LF_Rail) != 0;
        // SetCentreline accepts only an id it finds in the layer, so the line has to be added by
        // now. If several members carry the flag, a later one replaces an earlier one.
        if ((oMember.nFlags & ODM::DbLayerLineC::LF_Centreline) != 0)
            spLayer->SetCentreline(spLine->GetUniqueId());
    }
    return spLayer;
}

StringlinePtrC LoaderC::LoadStringline(const ODM::FeatureRefC& oFeature)
{
    if (!oFeature || oFeature.GetShape() == ODM::SH_None)
        return {};
    const ODM::FeatureSummaryC oSummary = oFeature.GetSummary();
    const StringlinePtrC spLine = CreateStringline();
    spLine->GetProperties() = {.strName = oSummary.strName,
                               .ulUniqueId = oFeature.GetUniqueId(),
                               .ulColour = oSummary.oDisplay.nColour,
                               .nStyle = oSummary.oDisplay.eStyle,
                               .nWidth = oSummary.oDisplay.nWidth};
    // A line with stored stationing takes the feature's own polycurve, to which the stations
    // belong. Any other takes the current geometry, as far as that is a polycurve.
    if (const std::optional<ODM::DbStationingC> oStored = ODM::GetStationing(oFeature))
        spLine->SetGeometry(oFeature.GetGeometry<GMP::PolycurveC>(), ToStationing(*oStored, oFeature));
    else
        spLine->SetGeometry(GMP::DynamicCast<GMP::PolycurveC>(ODM::FeatureManagerC::GetCurrentGeometry(oFeature)));
    return spLine;
}

LayerPtrC LoaderC::CreateLayer() const
{
    return GMP::MakeCounted<LayerC>();
}

StringlinePtrC LoaderC::CreateStringline() const
{
    return GMP::MakeCounted<StringlineC>();
}

} // namespace KSN
