#pragma once

#include "CNV_JobProperties.hpp"
#include "Model/CNV_LayerElm.hpp"
#include "ODM_Database.hpp"

namespace KVI {

/// The design formats, stored in the settings as numbers. Of a fixed type, so that a number read from a damaged entry
/// is still a value, which `GetFormat` then refuses.
enum ImporterTypeE : int {
    IT_MxGenio = 1,
    IT_Dxf = 2,
    IT_LandXml = 3,
    IT_Terramodel = 4,
    IT_Carlson = 5,
    IT_RoadGm = 6
};

/// What the importer remembers from one start to the next.
struct ImporterConfigModelC {
    ImporterTypeE eImporterType = IT_MxGenio;
    CNV::JobTypeE eJobType = CNV::J_Road;
    CPI::DeviceT eFileDevice = CPI::MD_Local;
    CPI::DeviceT eFileVtDevice = CPI::MD_Local;
    CPI::DeviceT eFileSectionDevice = CPI::MD_Local;
    CPI::DeviceT eRoadJobDevice = CPI::MD_Local;
    UTL::FileLengthUnitT eMxGenioUnit = UTL::FLU_Metre;
    UTL::FileLengthUnitT eDxfUnit = UTL::FLU_Metre;
    StringC strDxfLineText = "@Line_";
    UTL::FileLengthUnitT eCarlsonUnit = UTL::FLU_Metre;

    /// The unit setting of the chosen format; null if its files state their own.
    UTL::FileLengthUnitT* FindUnit();
    /// A set that is missing or of an older version leaves its values alone.
    void LoadSets();
    bool StoreSets() const;
};

/// One start of the importer: what is to be read, what was read, and the job that it is to fill.
struct ImporterModelC {
    ImporterConfigModelC oConfig;
    StringC strFile;
    StringC strFileVt;      ///< Empty for none.
    StringC strFileSection; ///< Empty for none.
    ODM::DbDatabaseInfoC oRoadJob;
    bool bDeleteTempFile = true;

    CNV::JobPropertiesC oJobProperties;
    CNV::LayerCollectionT aoLayers;
    CNV::AlignmentCollectionT aspAlignments;

    /// The LandXML file from which the job is made.
    static StringC GetTempFile();
    static StringC GetLogFile();

    bool IsRailJob() const { return oConfig.eJobType == CNV::J_Rail; }
    bool IsCrossSectionImport() const;
    /// What the form for a new job starts with.
    ODM::DbJobC GetNewJobDefaults() const;

    /// Forgets the last design.
    void Reset();
    void SortCollections();
    /// Leaves only those alignments active that a used layer needs, or that go in with the cross sections.
    void PrepareActiveElements();
};

} // namespace KVI
