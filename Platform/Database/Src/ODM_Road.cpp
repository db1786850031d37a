#include "ODM_Road.hpp"

#include "ODM_JobFile.hpp"

namespace ODM {

std::optional<DbStationingC> GetStationing(const FeatureRefC& oLine)
{
    JobFileC& oFile = FileOf(oLine);
    const auto nStart =
        oFile.Query("SELECT start_station FROM stringlines WHERE feature_id = ?", oLine).First<StationT>();
    if (!nStart)
        return std::nullopt;

    DbStationingC oStationing{*nStart};
    oStationing.adPartStations =
        oFile.Query("SELECT station FROM part_stations WHERE feature_id = ? ORDER BY position", oLine).All<double>();
    auto oRows =
        oFile.Query("SELECT ahead, back, number FROM station_equations WHERE feature_id = ? ORDER BY position", oLine);
    while (oRows.Step()) {
        DbStationEquationC& oEquation = oStationing.aoEquations.emplace_back();
        oRows.Read(oEquation.nAhead, oEquation.nBack, oEquation.nNumber);
    }
    return oStationing;
}

void SetStationing(const FeatureRefC& oLine, const DbStationingC& oStationing)
{
    JobFileC& oFile = FileOf(oLine);
    Transact([&] {
        oFile.Execute("DELETE FROM stringlines WHERE feature_id = ?", oLine);
        oFile.Execute("INSERT INTO stringlines VALUES (?, ?)", oLine, oStationing.nStartStation);
        for (int nPosition = 0; const double dStation : oStationing.adPartStations)
            oFile.Execute("INSERT INTO part_stations VALUES (?, ?, ?)", oLine, nPosition++, dStation);
        for (int nPosition = 0; const auto& [nAhead, nBack, nNumber] : oStationing.aoEquations)
            oFile.Execute("INSERT INTO station_equations VALUES (?, ?, ?, ?, ?)", oLine, nPosition++, nAhead, nBack,
                          nNumber);
    });
}

void LayerRefC::AddLine(const FeatureRefC& oLine, std::uint32_t nFlags) const
{
    if (!oLine)
        ThrowNotFound();
    Transact([&] {
        FileOf(*this).Execute("INSERT INTO layer_lines (layer_id, feature_id, flags) VALUES (?, ?, ?) "
                              "ON CONFLICT DO UPDATE SET flags = flags | excluded.flags",
                              *this, oLine, nFlags);
    });
}

std::vector<DbLayerLineC> LayerRefC::GetLines() const
{
    std::vector<DbLayerLineC> aoLines;
    auto oRows =
        FileOf(*this).Query("SELECT feature_id, flags FROM layer_lines WHERE layer_id = ? ORDER BY position", *this);
    while (oRows.Step()) {
        DbLayerLineC& oLine = aoLines.emplace_back();
        oRows.Read(oLine.oLine, oLine.nFlags);
    }
    return aoLines;
}

bool LayerRefC::SetLineFlags(UniqueIdT nLineId, std::uint32_t nSet, std::uint32_t nClear) const
{
    return Transact([&] {
        return FileOf(*this).Execute(
                   "UPDATE layer_lines SET flags = (flags & ~?) | ? WHERE layer_id = ? AND feature_id = ?", nClear,
                   nSet, *this, nLineId) > 0;
    });
}

FeatureRefC LayerRefC::GetCentreline() const
{
    return FileOf(*this).Find<FeatureRefC>(
        "SELECT feature_id FROM layer_lines WHERE layer_id = ? AND flags & ? <> 0 ORDER BY position", *this,
        DbLayerLineC::LF_Centreline);
}

SelectionC<ProfileAssignmentRefC> SelectProfileAssignments(const DbDatabaseC& oJob)
{
    return oJob.GetFile()->Select<ProfileAssignmentRefC>("SELECT id FROM profile_assignments ORDER BY station, id");
}

SelectionC<SuperElevationRefC> SelectSuperElevations(const DbDatabaseC& oJob)
{
    return oJob.GetFile()->Select<SuperElevationRefC>("SELECT id FROM rotations ORDER BY layer_id, station, id");
}

SelectionC<SuperElevationRefC> SelectSuperElevations(const LayerRefC& oLayer)
{
    return SelectOf<SuperElevationRefC>(oLayer, "SELECT id FROM rotations WHERE layer_id = ? ORDER BY station, id");
}

} // namespace ODM
