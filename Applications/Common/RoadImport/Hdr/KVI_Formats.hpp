#pragma once

#include "KVI_ImporterModel.hpp"
#include "Model/CNV_Parser.hpp"

#include <span>

namespace KVI {

/// One of the files that make up a design.
struct FileKindC {
    UTL::TextC oTitle{}; ///< Of the file chooser; none if the format has no such file.
    const char* szFilter = "";
};

/// What the surveyor sees between reading and writing.
enum NextPageE {
    NP_None,
    NP_Layers,
    NP_Stringlines,
};

/// All that differs between the design formats.
struct FormatC {
    ImporterTypeE eType;
    UTL::TextC oName;
    UTL::TextC oFileLabel;
    FileKindC oDesign;
    FileKindC oProfile{};
    FileKindC oSections{};
    UTL::TextC oSettingsTitle{};
    bool bOffersRail = false;
    NextPageE eNextPage = NP_None;
    std::unique_ptr<CNV::ParserC> (*fnCreateParser)(const ImporterModelC& oModel);
};

/// In the order in which they are offered.
std::span<const FormatC> GetFormats();
/// The first for an unknown type.
const FormatC& GetFormat(ImporterTypeE eType);

} // namespace KVI
