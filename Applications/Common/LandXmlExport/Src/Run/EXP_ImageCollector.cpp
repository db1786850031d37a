/*
 * Gathers the images of exported objects and copies them in one go afterwards. `Collect` returns
 * the paths to write into the document and remembers each file name once; `CopyImages` works
 * through those names, so it has to come after all the collecting. Both build on the same folder
 * name, which is why the paths in the document lead to the copies.
 */
#include "Run/EXP_ImageCollector.hpp"

#include "CPI_File.hpp"
#include "ODM_Image.hpp"
#include "Run/EXP_Text.hpp"
#include "UTL_Trace.hpp"

namespace EXP {
namespace {

/// Empty for an unknown type, and for a name that would lead out of the folder.
StringC GetImageFileName(const ODM::DbImgImageInstanceC& oImage)
{
    using enum ODM::DbImgImageInstanceC::ImageTypeT;
    const char* szExtension = FindName(
        oImage.eType,
        {{IT_Jpg, ".jpg"}, {IT_Tif, ".tif"}, {IT_Raw, ".raw"}, {IT_Bmp, ".bmp"}, {IT_Mpg, ".mpg"}, {IT_Avi, ".avi"}},
        nullptr);
    // The extension is null for an unlisted type and must be tested before it is appended.
    return szExtension && CPI::IsValidFileName(oImage.strName) ? oImage.strName + szExtension : StringC();
}

} // namespace

ImageCollectorC::ImageCollectorC(const ODM::DbDatabaseInfoC& oJob, const StringC& strOutputPath)
    : m_strSourceFolder(ODM::GetImageFolder(oJob)), m_strTargetFolder(CPI::GetFolder(strOutputPath)),
      m_strImagesFolderName(CPI::GetBaseName(strOutputPath) + "_" + CPI::GetExtension(strOutputPath))
{
}

std::vector<StringC> ImageCollectorC::Collect(const ODM::DbRefC& oOwner)
{
    std::vector<StringC> astrPaths;
    for (const ODM::ImageRefC& oImage : ODM::SelectImages(oOwner)) {
        const StringC strFileName = GetImageFileName(oImage.Get());
        if (strFileName.IsEmpty()) {
            TRACE_ERROR("Image %d has no usable file name and is not exported.\n", oImage.GetUniqueId());
            continue;
        }
        // An image shared by several owners is counted and copied once, but each owner still gets
        // its path. A file that is not found adds nothing to the size, and its path is returned
        // all the same.
        if (m_astrFileNames.insert(strFileName).second) {
            if (const auto oFile = CPI::GetFileInfo(CPI::JoinPath(m_strSourceFolder, strFileName)))
                m_ulTotalSize += oFile->ulSize;
        }
        // The path starts at the images folder, which lies beside the output, so it is relative to
        // the document.
        astrPaths.push_back(CPI::JoinPath(m_strImagesFolderName, strFileName));
    }
    return astrPaths;
}

int ImageCollectorC::CopyImages(const std::function<void(int)>& fnProgress) const
{
    const StringC strFolder = CPI::JoinPath(m_strTargetFolder, m_strImagesFolderName);
    if (!CPI::CreateFolder(strFolder))
        return 0;
    int nCopied = 0;
    for (const StringC& strName : m_astrFileNames) {
        // A file that cannot be copied is left out of the count, and the loop goes on with the
        // next.
        if (CPI::CopyFile(CPI::JoinPath(m_strSourceFolder, strName), CPI::JoinPath(strFolder, strName)))
            ++nCopied;
        // The set is not empty inside the loop, so the division is defined. It rounds down: one
        // copy out of three gives 33.
        fnProgress(100 * nCopied / static_cast<int>(m_astrFileNames.size()));
    }
    return nCopied;
}

} // namespace EXP
