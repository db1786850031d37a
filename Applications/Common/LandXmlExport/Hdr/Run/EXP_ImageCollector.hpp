#pragma once

#include "ODM_Database.hpp"

#include <functional>
#include <set>

namespace EXP {

/// Notes the images that a file refers to, and afterwards copies each of them once into a folder beside it.
class ImageCollectorC {
public:
    /// The images of "Site5.xml" go to "Site5_xml".
    ImageCollectorC(const ODM::DbDatabaseInfoC& oJob, const StringC& strOutputPath);

    /// The paths of the owner's images, relative to the file. A stored name that is no plain file name is left out.
    std::vector<StringC> Collect(const ODM::DbRefC& oOwner);

    bool IsEmpty() const { return m_astrFileNames.empty(); }
    /// In bytes.
    std::uint64_t GetTotalSize() const { return m_ulTotalSize; }
    /// Gives the number copied; one that fails does not stop the others.
    int CopyImages(const std::function<void(int nPercent)>& fnProgress) const;

private:
    StringC m_strSourceFolder;
    StringC m_strTargetFolder;
    StringC m_strImagesFolderName;
    std::set<StringC> m_astrFileNames;
    std::uint64_t m_ulTotalSize = 0;
};

} // namespace EXP
