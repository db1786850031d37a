#pragma once

#include "CNV_JobProperties.hpp"
#include "CNV_Progress.hpp"
#include "Model/CNV_AlignmentElm.hpp"

namespace LXML {

/// Positions of elements in the file, as XML::ControllerC reports them.
using PositionsT = std::vector<std::int64_t>;

/// An alignment, and where the file has its parts.
struct AlignmentSourceC {
    CNV::AlignmentPtrC spAlignment;
    StringC strXmlName;
    std::int64_t lPosition = 0;
    PositionsT alCrossSects = {};
    PositionsT alProfiles = {};
    bool bHasDesignProfile = false; ///< a profile of the design, not of the ground only
    bool bLinked = false;           ///< the file connects the vertices of its sections
};

/// A layer of stringlines as the file declares it.
struct LayerData {
    StringC strName;
    StringC strCentreline;
    bool bSorted = false;
    std::vector<StringC> astrIncluded;
    std::vector<StringC> astrExcluded;
    std::optional<std::int64_t> oElementPosition; ///< none for a feature
};

struct DocumentC {
    std::vector<AlignmentSourceC> aoAlignments; ///< the first of each name
    PositionsT alRepeatedAlignments;
    std::vector<LayerData> aoLayers;
    PositionsT alLayerFeatures;
    PositionsT alAlignmentGroups;
    bool bIsOlvaneFile = false;
};

/// In one pass, which holds no more of the file than one element of a plan or section, and in a second if the file
/// states its unit only after alignments. Project, author and unit go into the properties. Throws CNV::ErrorC, also for
/// a unit of length that is not known.
DocumentC ReadDocument(const StringC& strPath, CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress);

} // namespace LXML
