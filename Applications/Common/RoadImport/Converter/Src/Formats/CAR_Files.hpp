#pragma once

#include "CNV_JobProperties.hpp"
#include "CNV_Progress.hpp"
#include "Model/CNV_AlignmentElm.hpp"

/// The three files of a Carlson design. All throw CNV::ErrorC.
namespace CAR {

void ReadCentrelineFile(const StringC& strPath, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment);
void ReadProfileFile(const StringC& strPath, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment);
/// Without sections after a cancel.
CNV::CrLayer ReadSectionFile(const StringC& strPath, UTL::FileLengthUnitT eUnit, CNV::ProgressI& oProgress);

} // namespace CAR
