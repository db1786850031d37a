/*
 * Stores a finished design in a job within one write transaction. WriteJob runs its steps in a
 * fixed order: points, lines, areas, terrain models, stringlines, layers. Adding the stringlines
 * fills a list of stored features with the same indexes as in the design, and the layers look
 * their members up in that list, so they come last. The report callback is asked along the way,
 * and its first false ends the work before the commit.
 */
#include "LandXmlToKbz_JobWriter.hpp"

#include "ODM_PageCache.hpp"

namespace LandXmlToKbz {
namespace {

class JobWriterC {
public:
    JobWriterC(const ODM::DbDatabaseC& oJob, const ReportT& fnReport) : m_oJob(oJob), m_fnReport(fnReport) {}

    // The first false ends the loop. An item whose read event is refused is not added; one whose
    // stored event is refused has already been added, so the caller must not commit after a false.
    template <class DataT>
    bool AddAll(const std::vector<DataT>& aoItems, std::optional<ConverterI::EventE> oeRead,
                ConverterI::EventE eStored) const
    {
        return std::ranges::all_of(aoItems, [&](const DataT& oItem) {
            if (oeRead && !m_fnReport(*oeRead))
                return false;
            m_oJob.Add(oItem);
            return m_fnReport(eStored);
        });
    }

    /// The points are read from the file again, as they are stored.
    bool AddPoints(const ContextC& oPoints, std::size_t ulCount) const
    {
        // A count of 0 is a success without reading the source.
        return ulCount == 0 || ReadPoints(oPoints, [&](const ODM::DbPointC& oPoint) {
                   if (!m_fnReport(ConverterI::EV_PointRead))
                       return false;
                   m_oJob.Add(oPoint);
                   return m_fnReport(ConverterI::EV_PointStored);
               });
    }

    bool AddStringlines(const std::vector<DesignLineC>& aoLines, ConverterI::KindE eKind)
    {
        const bool bRoad = eKind == ConverterI::CK_Road;
        const bool bRail = eKind == ConverterI::CK_Rail;
        const ConverterI::EventE eRead = bRoad   ? ConverterI::EV_RoadRead
                                         : bRail ? ConverterI::EV_RailRead
                                                 : ConverterI::EV_TunnelRead;
        const ConverterI::EventE eStored = bRoad   ? ConverterI::EV_RoadStored
                                           : bRail ? ConverterI::EV_RailStored
                                                   : ConverterI::EV_TunnelStored;
        for (const DesignLineC& oLine : aoLines) {
            // A line that is no alignment reports its cross sections alone.
            if (oLine.bIsAlignment && !m_fnReport(eRead))
                return false;
            AddStringline(oLine);
            for (int i = 0; i < oLine.nCrossSections; ++i) {
                if (!m_fnReport(ConverterI::EV_CrossSection))
                    return false;
            }
            if (oLine.bIsAlignment && !m_fnReport(eStored))
                return false;
        }
        return true;
    }

    void AddLayers(const std::vector<DesignLayerC>& aoLayers) const
    {
        // Names already in the job count as taken, and case does not tell two names apart.
        std::set<StringC, UTL::LessNoCaseC> oTaken;
        for (const ODM::LayerRefC oLayer : m_oJob.SelectAll<ODM::LayerRefC>())
            oTaken.insert(oLayer.GetName());
        for (const DesignLayerC& oDesignLayer : aoLayers) {
            ODM::DbLayerC oData = oDesignLayer.oLayer;
            // The insert both tests and claims a name. The number follows the original name, so
            // with "Main" and "main (2)" taken, a further "Main" becomes "Main (3)".
            for (int nCopy = 2; !oTaken.insert(oData.strName).second; ++nCopy)
                oData.strName = UTL::Format("%s (%d)", oDesignLayer.oLayer.strName, nCopy);
            FillLayer(m_oJob.Add(oData), oDesignLayer);
        }
    }

private:
    void AddStringline(const DesignLineC& oLine)
    {
        // The stored feature joins the list first, so an axis index may name this line itself or
        // an earlier one, but not a later one.
        const ODM::FeatureRefC oStored = m_aoLines.emplace_back(m_oJob.Add(oLine.oFeature));
        ODM::SetStationing(oStored, oLine.oStationing);
        if (oLine.oulAxis)
            m_oJob.Add(ODM::DbProfileAssignmentC{oStored, m_aoLines[*oLine.oulAxis], oLine.oStationing.nStartStation});
    }

    void FillLayer(const ODM::LayerRefC& oLayer, const DesignLayerC& oDesignLayer) const
    {
        for (const DesignLayerC::MemberC& oMember : oDesignLayer.aoMembers)
            oLayer.AddLine(m_aoLines[oMember.ulLine], oMember.ulFlags);
        ODM::DbTunnelLayerAccessorC oFields(oLayer);
        oFields.WriteIf(oFields.ProfileType, oDesignLayer.onProfileType);
        oFields.WriteIf(oFields.RotateProfile, oDesignLayer.obRotate);
        for (ODM::DbRoadSuperElevationC oRotation : oDesignLayer.aoRotations) {
            // The loop works on a copy, since the design cannot know the layer before it is
            // stored.
            oRotation.oLayer = oLayer;
            m_oJob.Add(oRotation);
        }
    }

    const ODM::DbDatabaseC& m_oJob;
    const ReportT& m_fnReport;
    std::vector<ODM::FeatureRefC> m_aoLines;
};

} // namespace

bool WriteJob(const DesignC& oDesign, const ContextC& oContext, const ODM::DbDatabaseC& oJob, const ReportT& fnReport)
{
    const ConverterI::KindE eKind = oContext.eKind;
    // Declared before the transaction, so it is destroyed after it, on the early return as well.
    const ODM::LargeWriteC oLarge(oJob, oDesign.ulPoints);
    ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
    JobWriterC oWriter(oJob, fnReport);
    if (!oWriter.AddPoints(oContext, oDesign.ulPoints) ||
        !oWriter.AddAll(oDesign.aoLines, ConverterI::EV_LineRead, ConverterI::EV_LineStored) ||
        !oWriter.AddAll(oDesign.aoAreas, ConverterI::EV_AreaRead, ConverterI::EV_AreaStored) ||
        !oWriter.AddAll(oDesign.aoTerrainModels, std::nullopt, ConverterI::EV_TerrainStored) ||
        !oWriter.AddStringlines(oDesign.aoStringlines, eKind))
        return false;
    oWriter.AddLayers(oDesign.aoLayers);
    oTransaction.Commit();
    return true;
}

} // namespace LandXmlToKbz
