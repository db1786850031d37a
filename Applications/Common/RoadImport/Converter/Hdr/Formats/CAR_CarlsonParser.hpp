#pragma once

#include "Model/CNV_Parser.hpp"

namespace CAR {

/// Reads one alignment from a centreline file, with a profile and cross sections if their files are given. Without a
/// profile, the sections give the heights. Only sections make a layer.
class CarlsonParser : public CNV::ParserC {
public:
    using ParserC::ParserC;

    /// An empty path means none.
    void SetProfileFile(const StringC& strPath) { m_strProfileFile = strPath; }
    void SetCrossSectionFile(const StringC& strPath) { m_strSectionFile = strPath; }

private:
    void Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress) override;
    void AddSections(const CNV::AlignmentPtrC& spAlignment, UTL::FileLengthUnitT eUnit, CNV::ProgressI& oProgress);

    StringC m_strProfileFile;
    StringC m_strSectionFile;
};

} // namespace CAR
