/*
 * Runs an XSLT style sheet over a document with libxslt and gives the output or a status with a
 * message; it can also list a sheet's top-level variables without running it. Both entry points
 * first set up a SandboxC, which reads the files that the libraries ask for and remembers any
 * refusal. Transform then loads the document, compiles the sheet and applies it under a limit on
 * memory and one on XPath steps. Sandbox and budget are reached through static pointers, so calls
 * must not overlap.
 */
#include "XML_StyleSheet.hpp"

#include "CPI_File.hpp"
#include "UTL_Format.hpp"
#include "XML_Diagnostics.hpp"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <libexslt/exslt.h>
#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/xmlmemory.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>
#include <malloc.h>

namespace XML {
namespace {

namespace fs = std::filesystem;

template <auto fnFree>
struct FreeC {
    // The function is part of the type, so the deleter holds no state and unique_ptr never calls
    // it with null.
    void operator()(auto* pObject) const { fnFree(pObject); }
};

using DocumentT = std::unique_ptr<xmlDoc, FreeC<xmlFreeDoc>>;
using SheetT = std::unique_ptr<xsltStylesheet, FreeC<xsltFreeStylesheet>>;
using ContextT = std::unique_ptr<xsltTransformContext, FreeC<xsltFreeTransformContext>>;
using SecurityT = std::unique_ptr<xsltSecurityPrefs, FreeC<xsltFreeSecurityPrefs>>;

/// Copies and frees a string that the libraries allocated.
std::string Take(void* pText, int nLength = -1)
{
    const char* pChars = pText ? static_cast<const char*>(pText) : "";
    // Without a length the text ends at its first zero byte; with one, zero bytes within it are
    // kept.
    std::string strText = nLength < 0 ? std::string(pChars) : std::string(pChars, nLength);
    xmlFree(pText);
    return strText;
}

fs::path Resolve(const fs::path& oPath)
{
    // With an error code, a path that does not exist gives an empty path instead of an exception,
    // which must not leave the hooks.
    std::error_code oError;
    return fs::canonical(oPath, oError);
}

/// While it lives, every file that the libraries want goes through it. Their hooks are global, so there is one at most.
class SandboxC {
public:
    explicit SandboxC(const StringC& strSheetPath) : m_oFolder(Resolve(strSheetPath.Utf8()).parent_path())
    {
        // Set before the hooks, which use it unchecked. The former entity loader is already saved
        // by then, since members are initialised before this body runs.
        s_poCurrent = this;
        xmlSetExternalEntityLoader(RefuseEntity);
        xsltSetLoaderFunc(LoadForSheet);
    }

    ~SandboxC()
    {
        // Null brings back libxslt's own loader.
        xsltSetLoaderFunc(nullptr);
        xmlSetExternalEntityLoader(m_fnFormerLoader);
        s_poCurrent = nullptr;
    }

    // Makes no check of the folder, so the caller's own document may lie anywhere; only
    // LoadForSheet limits the place.
    DocumentT Load(const fs::path& oPath)
    {
        const std::optional<std::string> oBytes = CPI::ReadFile(oPath.string());
        // xmlReadMemory takes the size as an int.
        if (!oBytes || oBytes->size() > std::numeric_limits<int>::max()) {
            Refuse("The file cannot be read: " + oPath.string());
            return nullptr;
        }
        // The address lets libxslt resolve relative imports. It is escaped but for the slashes, so
        // "/a/my sheet.xsl" becomes "/a/my%20sheet.xsl", and LoadForSheet reverses that.
        const std::string strUri = Take(xmlURIEscapeStr(BAD_CAST Resolve(oPath).c_str(), BAD_CAST "/"));
        DocumentT poDocument(xmlReadMemory(oBytes->data(), static_cast<int>(oBytes->size()), strUri.c_str(), nullptr,
                                           XML_PARSE_NOENT | XML_PARSE_NOCDATA | XML_PARSE_NONET));
        // The parser may still deliver a document after an entity was refused, so the flag
        // decides. It is never reset: after one refusal every later load fails too.
        return m_bRefused ? nullptr : std::move(poDocument);
    }

    bool HasRefused() const { return m_bRefused; }
    const std::string& GetError() const { return m_strError; }

private:
    static xmlParserInputPtr RefuseEntity(const char*, const char*, xmlParserCtxtPtr) noexcept
    {
        s_poCurrent->Refuse("External entities are not allowed.");
        return nullptr;
    }

    // Called for xsl:import, xsl:include and document(). The caller in libxslt takes ownership of
    // what is released to it.
    static xmlDocPtr LoadForSheet(const xmlChar* szUri, xmlDictPtr, int, void*, xsltLoadType) noexcept
    {
        const std::string strName = Take(xmlURIUnescapeString(reinterpret_cast<const char*>(szUri), 0, nullptr));
        // Links and ".." are resolved before the folder is compared, so neither leads out of it.
        const fs::path oPath = Resolve(strName);
        if (oPath.string().starts_with((s_poCurrent->m_oFolder / "").string()))
            return s_poCurrent->Load(oPath).release();
        s_poCurrent->Refuse("Not a file in the style sheet's folder: " + strName);
        return nullptr;
    }

    void Refuse(const std::string& strReason)
    {
        // The first refusal replaces whatever text was there; later ones change nothing.
        if (!m_bRefused)
            m_strError = strReason;
        m_bRefused = true;
    }

    // The libraries' hooks carry no pointer to an object of ours, so they find the sandbox here.
    static SandboxC* s_poCurrent;

    // m_strError must stay ahead of m_oDiagnostics, which is built from it.
    fs::path m_oFolder;
    std::string m_strError;
    bool m_bRefused = false;
    DiagnosticsC m_oDiagnostics{m_strError};
    xmlExternalEntityLoader m_fnFormerLoader = xmlGetExternalEntityLoader();
};

SandboxC* SandboxC::s_poCurrent = nullptr;

/// While it lives, what the libraries allocate may grow by so many bytes at most; beyond that an allocation fails, as
/// it would on a device without room, and the transform fails with it. The hooks stay once set, and count only while
/// a budget lives.
class MemoryBudgetC {
public:
    explicit MemoryBudgetC(std::size_t nBytes) : m_nLeft(static_cast<std::int64_t>(nBytes))
    {
        // Set once for the process. Blocks that came from malloc before that can still be measured
        // and freed by these functions.
        static const bool s_bSet = xmlMemSetup(Free, Allocate, Reallocate, Duplicate) == 0;
        s_poCurrent = s_bSet ? this : nullptr;
    }

    ~MemoryBudgetC() { s_poCurrent = nullptr; }
    MemoryBudgetC(const MemoryBudgetC&) = delete;
    MemoryBudgetC& operator=(const MemoryBudgetC&) = delete;

    bool IsSpent() const { return m_bSpent; }

private:
    /// Whether so many bytes more may be taken.
    static bool Grant(std::int64_t nBytes)
    {
        // Asked before an allocation, whereas Count takes the real size after it. With 100 bytes
        // left, a request for 100 passes and may use 104, leaving -4; hence the signed count.
        if (!s_poCurrent || nBytes <= s_poCurrent->m_nLeft)
            return true;
        s_poCurrent->m_bSpent = true;
        return false;
    }

    static void Count(std::int64_t nBytes)
    {
        // A block from before the budget that is freed during it adds to what is left.
        if (s_poCurrent)
            s_poCurrent->m_nLeft -= nBytes;
    }

    static std::int64_t SizeOf(void* pBlock)
    {
        return pBlock ? static_cast<std::int64_t>(malloc_usable_size(pBlock)) : 0;
    }

    static void* Allocate(std::size_t nBytes)
    {
        if (!Grant(static_cast<std::int64_t>(nBytes)))
            return nullptr;
        void* pBlock = std::malloc(nBytes);
        Count(SizeOf(pBlock));
        return pBlock;
    }

    static void* Reallocate(void* pBlock, std::size_t nBytes)
    {
        // Measured first, since realloc may free the old block. Only the growth is asked for, and
        // on refusal the old block stays valid, as with realloc itself.
        const std::int64_t nBefore = SizeOf(pBlock);
        if (!Grant(static_cast<std::int64_t>(nBytes) - nBefore))
            return nullptr;
        void* pMoved = std::realloc(pBlock, nBytes);
        if (pMoved)
            Count(SizeOf(pMoved) - nBefore);
        return pMoved;
    }

    static void Free(void* pBlock)
    {
        // Counted before the block is gone, as its size cannot be asked for afterwards.
        Count(-SizeOf(pBlock));
        std::free(pBlock);
    }

    static char* Duplicate(const char* szText)
    {
        const std::size_t nBytes = std::strlen(szText) + 1;
        auto* szCopy = static_cast<char*>(Allocate(nBytes));
        return szCopy ? static_cast<char*>(std::memcpy(szCopy, szText, nBytes)) : nullptr;
    }

    static MemoryBudgetC* s_poCurrent;

    std::int64_t m_nLeft;
    bool m_bSpent = false;
};

MemoryBudgetC* MemoryBudgetC::s_poCurrent = nullptr;

/// What a transform may take beyond the document that it reads, in bytes: the result grows with the document, as its
/// steps do. A sheet that doubles a text at each level of a recursion would otherwise take all there is.
constexpr std::size_t LEAST_TRANSFORM_MEMORY = std::size_t{256} << 20;
constexpr std::size_t TRANSFORM_MEMORY_PER_DOCUMENT_BYTE = 8;

/// The steps of XPath are counted over the whole transform, not for each expression, so the limit grows with the
/// document: the points sheet takes 200 for each point. A sheet that doubles its work at each level of a recursion
/// would otherwise run for years.
constexpr unsigned long LEAST_XPATH_STEPS = 100'000'000;
// A document of 50,000 elements gets 100 + 50 = 150 million steps.
constexpr unsigned long XPATH_STEPS_PER_ELEMENT = 1'000;

// Counts the siblings from poFirst on with all their descendants. It recurses only by depth, which
// libxml2 limits when parsing without XML_PARSE_HUGE.
unsigned long CountElements(const xmlNode* poFirst)
{
    unsigned long ulCount = 0;
    for (const xmlNode* poNode = poFirst; poNode; poNode = poNode->next) {
        if (poNode->type == XML_ELEMENT_NODE)
            ulCount += 1 + CountElements(poNode->children);
    }
    return ulCount;
}

SheetT Compile(DocumentT poDocument)
{
    static const bool s_bRegistered = (exsltRegisterAll(), true);
    // A null document, from a failed load, simply gives no sheet. If parsing fails, poDocument
    // still owns the document and frees it.
    SheetT poSheet(poDocument && s_bRegistered ? xsltParseStylesheetDoc(poDocument.get()) : nullptr);
    if (!poSheet)
        return nullptr;
    poDocument.release(); // the sheet owns it now
    // libxslt may return a sheet despite errors in it, so their count is checked as well.
    return poSheet->errors == 0 ? std::move(poSheet) : nullptr;
}

std::optional<std::string> Apply(xsltStylesheet& oSheet, xmlDoc& oDocument)
{
    // Declared before the context, which refers to it and so is destroyed first.
    const SecurityT poSecurity(xsltNewSecurityPrefs());
    const ContextT poContext(xsltNewTransformContext(&oSheet, &oDocument));
    if (!poSecurity || !poContext)
        return std::nullopt;
    // Reading files is not forbidden here, since the sandbox's loader decides on that.
    for (const xsltSecurityOption eOption : {XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                             XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(poSecurity.get(), eOption, xsltSecurityForbid);
    xsltSetCtxtSecurityPrefs(poSecurity.get(), poContext.get());
    poContext->xpathCtxt->opLimit = LEAST_XPATH_STEPS + XPATH_STEPS_PER_ELEMENT * CountElements(oDocument.children);

    const DocumentT poResult(xsltApplyStylesheetUser(&oSheet, &oDocument, nullptr, nullptr, nullptr, poContext.get()));
    xmlChar* pOutput = nullptr;
    int nLength = 0;
    // A stopped or failed transform can leave a partial result, so the state counts too. The sheet
    // is passed on because its xsl:output governs the text.
    if (!poResult || poContext->state != XSLT_STATE_OK ||
        xsltSaveResultToString(&pOutput, &nLength, poResult.get(), &oSheet) != 0)
        return std::nullopt;
    return Take(pOutput, nLength);
}

bool IsXsl(const xmlNode* poNode, const char* szName)
{
    // Compares the namespace and not the prefix, which a sheet may choose freely.
    return poNode->type == XML_ELEMENT_NODE && poNode->ns && xmlStrEqual(poNode->ns->href, XSLT_NAMESPACE) &&
           xmlStrEqual(poNode->name, BAD_CAST szName);
}

} // namespace

TransformResultC Transform(const StringC& strDocumentPath, const StringC& strSheetPath)
{
    // Comes first, so that the hooks are in place for each load and outlive the document and the
    // sheet.
    SandboxC oSandbox(strSheetPath);
    const DocumentT poDocument = oSandbox.Load(strDocumentPath.Utf8());
    if (!poDocument)
        return {TS_DocumentNotLoaded, {}, oSandbox.GetError()};
    const SheetT poSheet = Compile(oSandbox.Load(strSheetPath.Utf8()));
    if (!poSheet)
        return {TS_SheetNotLoaded, {}, oSandbox.GetError()};
    // A document of 10 MB gives 256 + 80 = 336 MB. The trees already loaded are not charged, since
    // the budget starts after them.
    const std::size_t nMemory =
        LEAST_TRANSFORM_MEMORY +
        TRANSFORM_MEMORY_PER_DOCUMENT_BYTE * CPI::GetFileInfo(strDocumentPath).value_or(CPI::FileInfoC{}).ulSize;
    std::optional<std::string> oOutput;
    bool bOutOfMemory = false;
    {
        const MemoryBudgetC oBudget(nMemory);
        oOutput = Apply(*poSheet, *poDocument);
        bOutOfMemory = oBudget.IsSpent();
    }
    // Tested before the output, since text made after a failed allocation may be incomplete.
    if (bOutOfMemory)
        return {TS_TransformFailed,
                {},
                UTL::Format("The style sheet needs more memory than the %d MB that it may take.", nMemory >> 20)};
    // A refused document() call need not stop the transform, but its output is dropped all the
    // same.
    if (!oOutput || oSandbox.HasRefused())
        return {TS_TransformFailed, {}, oSandbox.GetError()};
    return {TS_Done, std::move(*oOutput), {}};
}

// The sheet is parsed but not compiled, so imports are not followed and expressions come back as
// written: name="w" select="10" gives "w" and "10". A file that cannot be loaded gives an empty
// list, just like a sheet without variables.
std::vector<SheetVariableC> ReadSheetVariables(const StringC& strSheetPath)
{
    SandboxC oSandbox(strSheetPath);
    const DocumentT poDocument = oSandbox.Load(strSheetPath.Utf8());
    const xmlNode* poRoot = poDocument ? xmlDocGetRootElement(poDocument.get()) : nullptr;
    if (!poRoot || !(IsXsl(poRoot, "stylesheet") || IsXsl(poRoot, "transform")))
        return {};

    std::vector<SheetVariableC> aoVariables;
    for (const xmlNode* poNode = poRoot->children; poNode; poNode = poNode->next) {
        // Parameters, variables inside templates and those with their value as content are left
        // out.
        if (IsXsl(poNode, "variable") && xmlHasProp(poNode, BAD_CAST "select"))
            aoVariables.push_back(
                {Take(xmlGetProp(poNode, BAD_CAST "name")), Take(xmlGetProp(poNode, BAD_CAST "select"))});
    }
    return aoVariables;
}

} // namespace XML
