#pragma once

#include "GMP_TerrainModel.hpp"
#include "ODM_Database.hpp"

#include <unordered_map>
#include <unordered_set>

namespace DTM {

/// Fills a new job with one terrain model for each run of faces on one layer. Errors of the job pass through.
class DtmBuilderC {
public:
    explicit DtmBuilderC(ODM::DbDatabaseC oJob) : m_oJob(std::move(oJob)) {}

    /// Begins a new model if the layer is another than before. False while there is none to add to.
    bool OpenLayer(const StringC& strLayer);
    bool AddFace(const GMP::TriangleC& oFace) { return m_pTM->AddTriangle(oFace) == GMP::GMP_OK; }
    /// Stores the model in hand, unless it is empty.
    void SaveDtm();

private:
    /// Where the search for a free name has got to.
    struct CandidateC {
        StringC strName;
        unsigned uCount = 0;
    };

    StringC TakeName(const StringC& strLayer);

    ODM::DbDatabaseC m_oJob;
    GMP::RefCountPtrC<GMP::TerrainModelC> m_pTM;
    StringC m_strLayer;
    std::unordered_set<StringC> m_oTakenNames;
    std::unordered_map<StringC, CandidateC> m_oCandidates;
};

} // namespace DTM
