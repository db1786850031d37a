#pragma once

#include "Map/QAF_MapLayer.hpp"
#include "ODM_Database.hpp"

#include <map>
#include <unordered_set>

namespace QAF {

class MapPointsC;

/// A layer that shows records of one job. It reads them once and follows the job's changes by itself. Without a job,
/// or when the job cannot be read, it is empty.
class DbLayerC : public LayerC {
public:
    DbLayerC(int nId, KindT eKind, ODM::DbDatabaseC oJob) : LayerC(nId, eKind), m_oJob(std::move(oJob)) {}

    const ODM::DbDatabaseC& GetDatabase() const { return m_oJob; }

    /// Shows only the records with these unique ids; an empty list shows nothing.
    void SetFilter(const std::vector<ODM::UniqueIdT>& anIds)
    {
        m_oFilter.emplace(anIds.begin(), anIds.end());
        ++m_nFilterChanges;
    }

    /// Shows the records as it does without a filter.
    void ClearFilter()
    {
        m_oFilter.reset();
        ++m_nFilterChanges;
    }

    /// Appends the record with that unique id to the selection. False for 0.
    bool Select(ODM::UniqueIdT nId) { return nId != 0 && GetSelection().AddItem(MakeItem(nId)); }
    /// Makes it the only selected one; 0 selects nothing.
    bool SelectOnly(ODM::UniqueIdT nId);

protected:
    bool HasFilter() const { return m_oFilter.has_value(); }
    bool Passes(ODM::UniqueIdT nId) const { return !m_oFilter || m_oFilter->contains(nId); }
    /// Empty without a filter.
    std::vector<ODM::UniqueIdT> GetFilter() const
    {
        return m_oFilter ? std::vector<ODM::UniqueIdT>(m_oFilter->begin(), m_oFilter->end())
                         : std::vector<ODM::UniqueIdT>();
    }
    std::size_t GetFilterSize() const { return m_oFilter ? m_oFilter->size() : 0; }
    /// Counts the filters set.
    std::uint64_t GetFilterChanges() const { return m_nFilterChanges; }

private:
    ODM::DbDatabaseC m_oJob;
    std::optional<std::unordered_set<ODM::UniqueIdT>> m_oFilter;
    std::uint64_t m_nFilterChanges = 0;
};

/// A job's points: of each name the first-ranking record, unless a filter or the selection names others.
/// The symbol of a point of that class and source, as a job's map draws it.
RSC::PictureT GetPointClassSymbol(const ODM::PointSummaryC& oPoint);

class DbPointLayerC : public DbLayerC {
public:
    DbPointLayerC(int nId, ODM::DbDatabaseC oJob);

    /// One symbol for all points, in place of those of their classes.
    void SetSymbol(RSC::PictureT eSymbol) { m_eSymbol = eSymbol; }
    /// The first selected point; null if there is none, or it has been deleted.
    ODM::PointRefC GetSelectedPoint() const;

    GMP::ExtentC GetExtent() override;
    /// Of a view with more points than can be told apart, one point of each cell of the canvas, and the selection.
    void Draw(MapPainterC& oPainter) override;
    void Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit) override;
    MapItemPtrC MakeItem(MapIdT lKey) override;

protected:
    StringC GetLabel(const MapObjectC& oObject, const MapSettingsC& oSettings) override;

private:
    void VisitPoint(const ODM::PlacedPointC& oPoint, const VisitorT& fnVisit);
    /// The points that a filter of moderate size names, read at once; null without a filter, or for a large one,
    /// which the views of the job serve.
    const std::vector<ODM::PlacedPointC>* GetFilteredPoints();

    std::shared_ptr<MapPointsC> m_spPoints;
    RSC::PictureT m_eSymbol = RSC::PIC_None;
    /// While it draws.
    MapPainterC* m_poPainter = nullptr;
    std::vector<ODM::PlacedPointC> m_aoFiltered;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> m_oFilteredFor; ///< filter changes, job revision
};

/// The features of a job that pass a criterion. A feature's geometry is read when it is first shown.
class DbFeatureLayerC : public DbLayerC {
public:
    /// The first selected feature, or null.
    ODM::FeatureRefC GetSelectedFeature() const;
    /// Reads the job again, which brings lines to where their points have been moved.
    void Reload() { m_oRevision.reset(); }

    void Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit) override;
    MapItemPtrC MakeItem(MapIdT lKey) override;

protected:
    /// The colour is for features that have none of their own.
    DbFeatureLayerC(int nId, KindT eKind, ODM::DbDatabaseC oJob, ODM::FeatureFilterC oCriterion, GUI::ColourC oColour);

    StringC GetLabel(const MapObjectC& oObject, const MapSettingsC& oSettings) override;

private:
    struct FeatureC {
        StringC strName;
        GUI::CurveDrawingInfoC oStyle;
        MapShapeC oShape;
    };

    void FollowJob();
    FeatureC ReadFeature(ODM::UniqueIdT nId) const;

    ODM::FeatureFilterC m_oCriterion;
    GUI::ColourC m_oColour;
    std::optional<std::uint64_t> m_oRevision;
    std::uint64_t m_ulPointsRevision = 0;
    std::map<ODM::UniqueIdT, std::optional<FeatureC>> m_oFeatures;
};

class DbLineLayerC : public DbFeatureLayerC {
public:
    /// The colour is for lines that have none of their own.
    DbLineLayerC(int nId, ODM::DbDatabaseC oJob, GUI::ColourC oColour = GUI::COLOUR_BLACK);
};

class DbAreaLayerC : public DbFeatureLayerC {
public:
    DbAreaLayerC(int nId, ODM::DbDatabaseC oJob);
};

/// The triangles of a job's terrain models.
class DbDtmLayerC : public DbFeatureLayerC {
public:
    DbDtmLayerC(int nId, ODM::DbDatabaseC oJob);
};

/// A job's CAD entities: drawing that is no survey data until it is copied into a job as points.
class CadLayerC : public DbFeatureLayerC {
public:
    CadLayerC(int nId, ODM::DbDatabaseC oJob);
};

/// Adds a CAD entity: a point for one vertex, else straight lines through them. Throws `ODM::DbErrorC`.
ODM::FeatureRefC AddCadEntity(const ODM::DbDatabaseC& oJob, const StringC& strName,
                              const std::vector<GMP::Point3DC>& aoVertices);
/// In order; the end of a closed entity is left out.
std::vector<GMP::Point3DC> GetCadVertices(const ODM::FeatureRefC& oEntity);

} // namespace QAF
