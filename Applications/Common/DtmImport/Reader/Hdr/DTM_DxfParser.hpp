#pragma once

#include "CNV_Progress.hpp"
#include "DTM_DtmBuilder.hpp"
#include "DXF_DxfReader.hpp"

namespace DTM {

/// Reads the 3D faces of a drawing into a new job. A face with four corners gives the triangle of its first three. A
/// face with a value that is not a number, a corner beyond a job's range or a corner without a height, and one without
/// area in plan, are left out and counted.
class DxfParserC : private DXF::DxfProcessorI {
public:
    enum ResultT { DONE = 0, CANCELLED = 2, DEVICE_FULL = 3, NO_FACES = 4 };

    DxfParserC(StringC strPath, const ODM::DbDatabaseC& oJob)
        : m_strPath(std::move(strPath)), m_oJob(oJob), m_oBuilder(oJob)
    {
    }

    /// Once. Unless it is done, the job stays empty. Throws CNV::ErrorC and ODM::DbErrorC.
    ResultT Parse(UTL::FileLengthUnitT eUnit, CNV::ProgressI& oProgress);
    int GetFaceCount() const { return m_nFaces; }
    int GetBadFaceCount() const { return m_nBadFaces; }
    int GetFlatFaceCount() const { return m_nFlatFaces; }
    /// What the log says of the first face with a bad value.
    const StringC& GetFirstBadFace() const { return m_strFirstBadFace; }
    /// Entities of a kind that no drawing holds, such as a misspelt 3DFACE, which the log names.
    int GetUnknownCount() const { return m_nUnknown; }

private:
    bool AcceptEntity(DXF::EntityKindE eKind) override { return eKind == DXF::EK_Face; }
    bool ProcessFace(const DXF::AttributesC& oAttributes, const std::vector<GMP::Point3DC>& aoCorners) override;
    bool NeedsFaceHeights() const override { return true; }

    StringC m_strPath;
    ODM::DbDatabaseC m_oJob;
    DtmBuilderC m_oBuilder;
    int m_nFaces = 0;
    int m_nBadFaces = 0;
    int m_nFlatFaces = 0;
    int m_nUnknown = 0;
    StringC m_strFirstBadFace;
};

} // namespace DTM
