#pragma once

#include "CNV_Progress.hpp"
#include "DTM_DtmBuilder.hpp"
#include "DXF_DxfReader.hpp"

namespace DTM {

/// Reads the 3D faces of a drawing into a new job. A face with four corners gives the triangle of its first three.
class DxfParserC : private DXF::DxfProcessorI {
public:
    enum ResultT { DONE = 0, CANCELLED = 2, DEVICE_FULL = 3, NO_FACES = 4 };

    DxfParserC(StringC strPath, const ODM::DbDatabaseC& oJob)
        : m_strPath(std::move(strPath)), m_oJob(oJob), m_oBuilder(oJob)
    {
    }

    /// Once. Unless it is done, the job stays empty. Throws CNV::ErrorC and ODM::DbErrorC.
    ResultT Parse(CNV::LinearUnitE eUnit, CNV::ProgressI& oProgress);
    int GetFaceCount() const { return m_nFaces; }

private:
    bool AcceptEntity(DXF::EntityKindE eKind) override { return eKind == DXF::EK_Face; }
    bool ProcessFace(const DXF::AttributesC& oAttributes, const std::vector<GMP::Point3DC>& aoCorners) override;

    StringC m_strPath;
    ODM::DbDatabaseC m_oJob;
    DtmBuilderC m_oBuilder;
    int m_nFaces = 0;
};

} // namespace DTM
