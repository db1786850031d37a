#pragma once

#include "UTL_String.hpp"

/// XSLT 1.0 with the EXSLT functions. A sheet is foreign input: it may read files in and below its own folder, and it
/// can write none, use no external entity and reach no network.
namespace XML {

enum TransformStatusE { TS_Done, TS_DocumentNotLoaded, TS_SheetNotLoaded, TS_TransformFailed };

struct TransformResultC {
    TransformStatusE eStatus = TS_Done;
    std::string strOutput; ///< bytes, in the encoding of xsl:output or else UTF-8; may be empty
    StringC strError;      ///< for the log
};

/// No file is open or changed afterwards, so the output can replace the document.
TransformResultC Transform(const StringC& strDocumentPath, const StringC& strSheetPath);

struct SheetVariableC {
    StringC strName;
    StringC strSelect; ///< as written, with its apostrophes
};

/// The sheet's top-level xsl:variables that have a "select", in order. None if it cannot be loaded.
std::vector<SheetVariableC> ReadSheetVariables(const StringC& strSheetPath);

} // namespace XML
