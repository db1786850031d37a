#pragma once

#include "XML_StyleSheet.hpp"

namespace EXP {

/// What a style sheet says of itself, in its top-level variables "fileExt" and "fileDesc".
struct StyleSheetInfoC {
    StringC strExtension = "txt"; ///< of the files that it makes
    StringC strDescription;
};

/// Where the surveyor's style sheets lie.
StringC GetStyleSheetDirectory();

/// Puts the sample sheet there, once: it does not come back after the surveyor has deleted it.
void InstallSampleStyleSheet();

/// What cannot be read, or cannot be an extension, keeps its default.
StyleSheetInfoC ReadStyleSheetInfo(const StringC& strPath);

/// Records its steps in the debug log, up to the one that fails.
XML::TransformResultC TransformWithStyleSheet(const StringC& strDocumentPath, const StringC& strSheetPath);

} // namespace EXP
