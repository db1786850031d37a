/*
 * Holds one element, drives the reading of its content and writes it out as text. Process calls
 * the hooks and takes one child after another from the controller; each child processes itself
 * before the next is read, so the recursion follows the nesting of the file. Creators that an
 * element registers for its children are undone when its Process ends. Writing walks the children
 * that were kept or added, and every text and attribute value passes through Escape. The class
 * allocates its objects from lists of recycled blocks.
 */
#include "XML_DocObject.hpp"

#include "CPI_File.hpp"
#include "XML_Controller.hpp"

#include <sanitizer/asan_interface.h>

#include <algorithm>

namespace XML {
namespace {

constexpr std::string_view NAME = "name";

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsInWhiteSpace(std::string_view strText)
{
    return !strText.empty() && IsWhiteSpace(strText.back());
}

void AppendAttribute(std::string& strDocument, std::string_view strName, const StringC& strValue)
{
    strDocument.append(" ").append(strName).append("=\"").append(Escape(strValue.Utf8())).append("\"");
}

/// The memory of dropped elements, in steps of 16 bytes up to 512; an element is read by one thread, as it is counted.
/// The address sanitizer sees kept memory as freed, but for the link to the next, through which the leak checker finds
/// it.
class RecycledC {
public:
    static constexpr std::size_t STEP = 16;
    static constexpr std::size_t SIZES = 32;
    // Bounds what is held back: with all 32 lists full, 1024 times 8448 bytes, or about 8.6
    // million.
    static constexpr int MOST_KEPT = 1024;

    // Sizes 1 to 16 give slot 0, 17 to 32 slot 1, and 512 slot 31. A size of 513 gives 32, which
    // is past the last list and goes to the global operators.
    static std::size_t GetSlot(std::size_t ulSize) { return (ulSize - 1) / STEP; }

    void* Take(std::size_t ulSlot)
    {
        BlockC* poBlock = m_apoFree[ulSlot];
        // Allocates the full size of the slot, not the size asked for, because the block may later
        // serve a larger object of the same slot.
        if (!poBlock)
            return ::operator new((ulSlot + 1) * STEP);
        // Must happen before the block is handed out, or the sanitizer would report the first
        // write to the new object.
        ASAN_UNPOISON_MEMORY_REGION(poBlock + 1, (ulSlot + 1) * STEP - sizeof(BlockC));
        m_apoFree[ulSlot] = poBlock->poNext;
        --m_anKept[ulSlot];
        return poBlock;
    }

    void Give(void* pMemory, std::size_t ulSlot)
    {
        if (m_anKept[ulSlot] == MOST_KEPT)
            return ::operator delete(pMemory);
        auto* poBlock = static_cast<BlockC*>(pMemory);
        // The link lies in the dead object's own memory; the smallest block, 16 bytes, has room
        // for it.
        poBlock->poNext = m_apoFree[ulSlot];
        m_apoFree[ulSlot] = poBlock;
        ++m_anKept[ulSlot];
        ASAN_POISON_MEMORY_REGION(poBlock + 1, (ulSlot + 1) * STEP - sizeof(BlockC));
    }

private:
    struct BlockC {
        BlockC* poNext;
    };

    BlockC* m_apoFree[SIZES] = {};
    int m_anKept[SIZES] = {};
};

RecycledC s_oRecycled;

} // namespace

void* DocObjectC::operator new(std::size_t ulSize)
{
    const std::size_t ulSlot = RecycledC::GetSlot(ulSize);
    return ulSlot < RecycledC::SIZES ? s_oRecycled.Take(ulSlot) : ::operator new(ulSize);
}

// Must arrive at the same slot as operator new, or a block could be handed out for an object too
// large for it. For a derived class the size is right only if the deletion goes through a virtual
// destructor.
void DocObjectC::operator delete(void* pObject, std::size_t ulSize) noexcept
{
    const std::size_t ulSlot = RecycledC::GetSlot(ulSize);
    if (ulSlot < RecycledC::SIZES)
        s_oRecycled.Give(pObject, ulSlot);
    else
        ::operator delete(pObject);
}

// The copy shares its children, tag and controller link with the original; name, attributes and
// text are its own.
DocObjectC::DocObjectC(const DocObjectC& oOther)
    : RGCRefCntC(oOther), m_spTag(oOther.m_spTag),
      m_poName(oOther.m_poName ? std::make_unique<StringC>(*oOther.m_poName) : nullptr),
      m_aoAttributes(oOther.m_aoAttributes), m_strText(oOther.m_strText), m_arChildren(oOther.m_arChildren),
      m_poFormerCreators(oOther.m_poFormerCreators ? std::make_unique<FormerCreatorsT>(*oOther.m_poFormerCreators)
                                                   : nullptr),
      m_spController(oOther.m_spController), m_lPosition(oOther.m_lPosition), m_nDepth(oOther.m_nDepth),
      m_bHadChild(oOther.m_bHadChild), m_bKeepChildren(oOther.m_bKeepChildren), m_bStop(oOther.m_bStop)
{
}

DocObjectC& DocObjectC::operator=(const DocObjectC& oOther)
{
    if (this != &oOther) {
        // Everything that can throw happens in this copy, so a failure leaves the target
        // unchanged. It also keeps the data alive if oOther is a child that the target is about to
        // release. The reference count is not assigned, as it belongs to the object.
        DocObjectC oCopy(oOther);
        m_spTag = std::move(oCopy.m_spTag);
        m_poName = std::move(oCopy.m_poName);
        m_aoAttributes = std::move(oCopy.m_aoAttributes);
        m_strText = std::move(oCopy.m_strText);
        m_arChildren = std::move(oCopy.m_arChildren);
        m_poFormerCreators = std::move(oCopy.m_poFormerCreators);
        m_spController = std::move(oCopy.m_spController);
        m_lPosition = oCopy.m_lPosition;
        m_nDepth = oCopy.m_nDepth;
        m_bHadChild = oCopy.m_bHadChild;
        m_bKeepChildren = oCopy.m_bKeepChildren;
        m_bStop = oCopy.m_bStop;
    }
    return *this;
}

const SharedTagT& DocObjectC::GetEmptyTag()
{
    // One shared empty tag spares each new element an allocation, and GetTag can rely on a pointer
    // that is not null.
    static const SharedTagT s_spEmpty(new SharedC<StringC>(StringC()));
    return s_spEmpty;
}

void DocObjectC::SetName(const StringC& strName)
{
    if (m_poName)
        *m_poName = strName;
    else
        m_poName = std::make_unique<StringC>(strName);
}

bool DocObjectC::Process()
{
    ControllerC* poController = GetController();
    if (!poController)
        throw std::runtime_error("Document object is not created by a ControllerC - process not possible.");
    // Clears a Stop left from an earlier call.
    m_bStop = false;
    try {
        OnElementBegin();
        ProcessChildren(*poController);
        OnElementEnd();
    } catch (...) {
        // The creators must come back on this way out too, or they would stay in force for the
        // rest of the file. OnElementEnd does not run after an exception from the children.
        RestoreCreators();
        throw;
    }
    // Comes after OnElementEnd, so the element's own creators still hold in that hook.
    RestoreCreators();
    return !m_bStop;
}

void DocObjectC::ProcessChildren(ControllerC& oController)
{
    while (!m_bStop) {
        // Asking by parent works wherever the last child stopped reading: what it left over is
        // skipped on the way to the next.
        const DocObjectRefT rChild = oController.GetNextChild(*this);
        if (!rChild)
            break;
        // Added before the hooks run, so they find the child in GetChildren already. Otherwise
        // this loop's reference is the only one it holds, and the child goes unless a hook keeps
        // it.
        if (m_bKeepChildren)
            AddChild(rChild);
        OnChildBegin(rChild);
        // A child's false stops this element, whose own Process then gives false to its parent,
        // and so on up to the root.
        if (!rChild->Process())
            Stop();
        OnChildEnd(rChild);
    }
    // After a stop the current depth is still that of a child. Setting it back lets a GetNextChild
    // without argument go on with this element's siblings.
    oController.ReturnTo(*this);
}

void DocObjectC::RegisterChildCreator(const StringC& strTag, CreatorT fnCreator)
{
    ControllerC* poController = GetController();
    if (!poController)
        return;
    if (!m_poFormerCreators)
        m_poFormerCreators = std::make_unique<FormerCreatorsT>();
    m_poFormerCreators->emplace_back(strTag, poController->RegisterCreator(strTag, std::move(fnCreator)));
}

void DocObjectC::RestoreCreators()
{
    if (!m_poFormerCreators)
        return;
    // Undone last first: if a tag had creator X and was registered as A and then B, the list holds
    // X and A, and going backwards sets A, then X. The other order would leave A in force.
    for (FormerCreatorsT& aoFormer = *m_poFormerCreators; !aoFormer.empty(); aoFormer.pop_back())
        GetController()->RegisterCreator(aoFormer.back().first, aoFormer.back().second);
}

std::string_view DocObjectC::GetLocalName() const
{
    const std::string_view strTag = m_spTag->oValue.Utf8();
    return strTag.substr(strTag.find(':') + 1);
}

const StringC* DocObjectC::GetAttribute(std::string_view strName) const
{
    if (strName == NAME)
        return GetName();
    // The pointer returned leads into the vector, so adding an attribute may make it invalid.
    for (const AttributeC& oAttribute : m_aoAttributes) {
        if (oAttribute.strName.Utf8() == strName)
            return &oAttribute.strValue;
    }
    return nullptr;
}

StringC DocObjectC::GetAttributeOrEmpty(std::string_view strName) const
{
    const StringC* pstrValue = GetAttribute(strName);
    return pstrValue ? *pstrValue : StringC();
}

void DocObjectC::SetAttribute(const StringC& strName, const StringC& strValue)
{
    if (strName.Utf8() == NAME)
        return SetName(strValue);
    // A name already present keeps its place and gets the new value, so the order of writing does
    // not change.
    const auto it = std::ranges::find(m_aoAttributes, strName, &AttributeC::strName);
    if (it == m_aoAttributes.end())
        m_aoAttributes.push_back({strName, strValue});
    else
        it->strValue = strValue;
}

void DocObjectC::OnAttribute(const StringC& strName, const StringC& strValue)
{
    SetAttribute(strName, strValue);
}

void DocObjectC::AppendText(std::string_view strText)
{
    // Once there has been a child, white space after white space is dropped, so a thousand
    // indented children leave one indentation in the text and not a thousand. Before the first
    // child nothing is dropped.
    if (m_bHadChild && EndsInWhiteSpace(m_strText.Utf8()) &&
        std::ranges::all_of(strText, [](char c) { return IsWhiteSpace(c); }))
        return;
    if (m_strText.IsEmpty())
        m_strText = strText;
    else
        m_strText += strText;
}

void DocObjectC::AppendTo(std::string& strDocument, int nIndent) const
{
    strDocument.append("<").append(m_spTag->oValue.Utf8());
    if (m_poName)
        AppendAttribute(strDocument, NAME, *m_poName);
    for (const AttributeC& oAttribute : m_aoAttributes)
        AppendAttribute(strDocument, oAttribute.strName.Utf8(), oAttribute.strValue);
    if (m_strText.IsEmpty() && m_arChildren.empty()) {
        strDocument += "/>";
        return;
    }

    // The text is held as one string, so all of it is written ahead of the first child, including
    // what stood between children.
    strDocument.append(">").append(Escape(m_strText.Utf8()));
    // Beside a text, indentation would become part of it.
    const auto NewLine = [&](int nTabs) {
        if (m_strText.IsEmpty())
            strDocument.append("\n").append(nTabs, '\t');
    };
    for (const DocObjectRefT& rChild : m_arChildren) {
        NewLine(nIndent + 1);
        rChild->AppendTo(strDocument, nIndent + 1);
    }
    NewLine(nIndent);
    strDocument.append("</").append(m_spTag->oValue.Utf8()).append(">");
}

std::string DocObjectC::ToDocument() const
{
    std::string strDocument = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    AppendTo(strDocument, 0);
    return strDocument + '\n';
}

bool DocObjectC::Write(const StringC& strPath) const
{
    return CPI::WriteFile(strPath, ToDocument());
}

DocObjectRefT CreateAnyXMLDocObject()
{
    return Create<DocObjectC>();
}

void AppendEscaped(std::string& strTo, std::string_view strText)
{
    // The common case, a text of printable ASCII that needs no reference, goes as it stands.
    const auto fnPlain = [](char c) {
        // Bytes of 0x80 and above fail this test whether char is signed or not: they are either
        // negative or above 0x7F. Text beyond ASCII thus takes the longer way below.
        return c >= ' ' && c < '\x7F' && c != '&' && c != '<' && c != '>' && c != '"' && c != '\'';
    };
    if (std::ranges::all_of(strText, fnPlain)) {
        strTo.append(strText);
        return;
    }
    StringC strUtf8 = StringC::FromUtf8OrLatin1(strText);
    // U+FFFE and U+FFFF, which XML does not allow, both begin with these two bytes in UTF-8; a
    // text without them is spared the replacing.
    if (strText.find("\xEF\xBF") != std::string_view::npos)
        strUtf8 = strUtf8.Replaced("\uFFFE", " ").Replaced("\uFFFF", " ");
    for (const char c : strUtf8.Utf8()) {
        switch (c) {
        case '&': strTo += "&amp;"; break;
        case '<': strTo += "&lt;"; break;
        case '>': strTo += "&gt;"; break;
        case '"': strTo += "&quot;"; break;
        case '\'': strTo += "&apos;"; break;
        // Tab and line breaks are written as references because a parser turns them into blanks
        // when they stand literally in an attribute value.
        case '\t': strTo += "&#9;"; break;
        case '\n': strTo += "&#10;"; break;
        case '\r': strTo += "&#13;"; break;
        // The cast matters where char is signed: the bytes of multibyte characters would be
        // negative there, count as below the blank and be lost. Only the remaining control
        // characters become blanks.
        default: strTo += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
        }
    }
}

std::string Escape(std::string_view strText)
{
    std::string strResult;
    AppendEscaped(strResult, strText);
    return strResult;
}

} // namespace XML
