#pragma once

#include "ODM_Database.hpp"

namespace ODM {

/// Ties a picture to a point or a feature. The file lies in `GetImageFolder`.
struct DbImgImageInstanceC {
    using RefT = ImageRefC;

    enum OwnerTypeT { IOT_POINT = 1, IOT_FEATURE = 2 };
    enum ImageTypeT : int { IT_Jpg = 1, IT_Tif, IT_Raw, IT_Bmp, IT_Mpg, IT_Avi };

    DbRefC oOwner;
    StringC strName; ///< without the extension
    ImageTypeT eType = IT_Jpg;
};

/// In the order stored.
SelectionC<ImageRefC> SelectImages(const DbRefC& oOwner);
StringC GetImageFolder(const DbDatabaseInfoC& oJob);

} // namespace ODM
