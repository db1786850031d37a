#pragma once

#include "Methods/KVX_MethodModels.hpp"
#include "ODM_Database.hpp"
#include "ODM_Point.hpp"

namespace KVX {

/// The points of one job against the road. The job itself notes which are in use, by ODM::PF_UsedByCogo.
/// Errors of the job are shown.
class AlignmentInfoModelC {
public:
    struct ResultC {
        ODM::PointRefC oPoint;
        UTL::RefPtrC<PointInfoC> poInfo;
    };

    explicit AlignmentInfoModelC(ODM::DbDatabaseC oJob) : m_oJob(std::move(oJob)) {}

    const ODM::DbDatabaseC& GetJob() const { return m_oJob; }

    std::vector<ODM::UniqueIdT> GetUsedPoints() const;
    /// Just these.
    void SetUsedPoints(const std::vector<ODM::UniqueIdT>& anIds) const;
    /// One record of each name.
    void UseAllPoints() const;
    static void ToggleUse(const ODM::PointRefC& oPoint);

    struct CountsC {
        int nLeftOut = 0;    ///< Points without grid coordinates, which go out of use.
        int nBeyondEnds = 0; ///< Results that lie on the centreline's extension.
    };

    /// With the active method, for those points of a list that are in use, in its order.
    CountsC ComputeResults(const ODM::SelectionC<ODM::PointRefC>& aoListed);

    const std::vector<ResultC>& GetResults() const { return m_aoResults; }
    /// Stays within the results.
    int GetSelected() const;
    void SetSelected(int nIndex) { m_nSelected = nIndex; }

private:
    ODM::DbDatabaseC m_oJob;
    std::vector<ResultC> m_aoResults;
    int m_nSelected = 0;
};

} // namespace KVX
