/*
 * Lists the images that belong to a record, in ascending id order, and names the job's image
 * folder.
 */
#include "ODM_Image.hpp"

#include "CPI_File.hpp"
#include "ODM_JobFile.hpp"

namespace ODM {

SelectionC<ImageRefC> SelectImages(const DbRefC& oOwner)
{
    return SelectOf<ImageRefC>(oOwner, "SELECT id FROM images WHERE owner_id = ? ORDER BY id");
}

StringC GetImageFolder(const DbDatabaseInfoC& oJob)
{
    return CPI::JoinPath(oJob.GetFolder(), "Images");
}

} // namespace ODM
