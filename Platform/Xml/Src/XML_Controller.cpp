/*
 * Turns the reader's events into objects, on demand and in file order. A stack of open elements
 * mirrors the nesting: OpenElement pushes, CloseElement pops, and text goes to the element on top.
 * The calls that ask for a child choose a depth and leave the search to ReadOnInside, which gives
 * up once the element at that depth has ended. Only Rewind moves backwards, by starting a new
 * reader.
 */
#include "XML_Controller.hpp"

#include "XML_EventReader.hpp"

namespace XML {

ControllerC::ControllerC(const StringC& strPath)
    : m_strPath(strPath), m_poReader(std::make_unique<EventReaderC>(strPath)), m_spSelf(new SharedC<ControllerC*>(this))
{
}

ControllerC::~ControllerC()
{
    // Elements that outlive the controller share this link, so their GetController gives null and
    // no dangling pointer.
    m_spSelf->oValue = nullptr;
}

void ControllerC::Reset()
{
    Rewind();
}

void ControllerC::Rewind()
{
    // Comes first: if the file can no longer be opened, the exception leaves the old reader and
    // stack as they were.
    m_poReader = std::make_unique<EventReaderC>(m_strPath);
    m_arOpen.clear();
    m_nCurrentDepth = 0;
    m_lPosition = 0;
}

CreatorT ControllerC::RegisterCreator(const StringC& strTag, CreatorT fnCreator)
{
    // The creator kept for the last tag may no longer be the right one, so the next element must
    // look it up again. Removing a creator leaves an empty entry in the map, which FindCreator
    // passes over.
    m_poLastCreator = nullptr;
    return std::exchange(m_oCreators[strTag], std::move(fnCreator));
}

void ControllerC::SetDefaultCreator(CreatorT fnCreator)
{
    m_poLastCreator = nullptr;
    m_fnDefaultCreator = fnCreator ? std::move(fnCreator) : CreateAnyXMLDocObject;
}

void ControllerC::RegisterNamespacePrefix(const StringC& strPrefix, NamespaceMarkE)
{
    m_poLastCreator = nullptr;
    // Stored with its colon, so that a prefix "ab" does not match "abc:Tag".
    m_astrPrefixes.push_back(strPrefix + ":");
}

std::int64_t ControllerC::GetFileSize() const
{
    return m_poReader->GetFileSize();
}

DocObjectRefT ControllerC::GetRoot()
{
    Rewind();
    return ReadNext();
}

DocObjectRefT ControllerC::GetFirstChild()
{
    return ReadChildAt(m_nCurrentDepth);
}

DocObjectRefT ControllerC::GetNextChild()
{
    // The parent of an element delivered at depth 3 is at depth 2. Before the root is read the
    // depth is 0 and must not fall below that.
    return ReadChildAt(std::max(m_nCurrentDepth - 1, 0));
}

DocObjectRefT ControllerC::GetNextChild(const DocObjectC& oParent)
{
    const int nDepth = oParent.GetBranchDepth();
    // A parent that has ended is no longer on the stack at its depth, and so has no further child.
    if (nDepth < 1 || nDepth > GetOpenDepth() || m_arOpen[nDepth - 1].get() != &oParent)
        return {};
    return ReadChildAt(nDepth);
}

DocObjectRefT ControllerC::ReadNext()
{
    return ReadOnInside(0, std::numeric_limits<int>::max());
}

DocObjectRefT ControllerC::ReadChildAt(int nParentDepth)
{
    m_nCurrentDepth = nParentDepth;
    return ReadOnInside(nParentDepth, nParentDepth + 1);
}

/// The next element no deeper than nMaxDepth, unless the one that is open at nDepth ends first.
DocObjectRefT ControllerC::ReadOnInside(int nDepth, int nMaxDepth)
{
    // With nDepth 2 and nMaxDepth 3, a start tag met while two elements are open is delivered as a
    // child. If three are open it lies deeper and is skipped whole. The end tag of the element at
    // depth 2 leaves one open, which ends the loop.
    while (GetOpenDepth() >= nDepth) {
        switch (m_poReader->Next()) {
        case EventReaderC::EV_Start:
            if (GetOpenDepth() < nMaxDepth && !(m_bSkipSpecial && IsSpecial(m_poReader->GetTag())))
                return OpenElement();
            SkipElement();
            break;
        case EventReaderC::EV_Text:
            if (!m_arOpen.empty())
                m_arOpen.back()->AppendText(m_poReader->GetText());
            break;
        case EventReaderC::EV_End: CloseElement(); break;
        case EventReaderC::EV_EndOfFile: return {};
        }
    }
    return {};
}

DocObjectRefT ControllerC::OpenElement()
{
    // Most elements have the tag of the one before: its creator and shared tag are kept until a creator changes.
    if (!m_poLastCreator || m_spLastTag->oValue.Utf8() != m_poReader->GetTag()) {
        StringC strTag = m_poReader->GetTag();
        m_poLastCreator = &FindCreator(strTag);
        m_spLastTag = ShareTag(std::move(strTag));
    }
    DocObjectRefT rElement = (*m_poLastCreator)();
    if (!rElement)
        rElement = CreateAnyXMLDocObject();
    if (!m_arOpen.empty())
        m_arOpen.back()->m_bHadChild = true;
    m_arOpen.push_back(rElement);
    rElement->m_spTag = m_spLastTag;
    rElement->m_spController = m_spSelf;
    // Taken after the push, which gives the root depth 1.
    rElement->m_nDepth = m_nCurrentDepth = GetOpenDepth();
    rElement->m_lPosition = m_lPosition = m_poReader->GetPosition();

    for (int i = 0; i < m_poReader->GetAttributeCount(); ++i) {
        const StringC strName = m_poReader->GetAttributeName(i);
        const StringC strValue = m_poReader->GetAttributeValue(i);
        // The name is set here and also handed to OnAttribute, so an override that does not pass
        // it on cannot lose it.
        if (strName.Utf8() == "name")
            rElement->SetName(strValue);
        rElement->OnAttribute(strName, strValue);
    }
    BeginElement(rElement);
    return rElement;
}

void ControllerC::CloseElement()
{
    // An element is missing here only if its creator threw and the caller reads on.
    if (m_arOpen.empty())
        return;
    // Taken off the stack before the hook runs, while this reference keeps the element alive until
    // the hook returns.
    const DocObjectRefT rElement = std::move(m_arOpen.back());
    m_arOpen.pop_back();
    EndElement(rElement);
}

void ControllerC::SkipElement()
{
    // The start tag already read counts as 1; an element with one child then counts 2, 1, 0.
    for (int nOpen = 1; nOpen > 0;) {
        switch (m_poReader->Next()) {
        case EventReaderC::EV_Start: ++nOpen; break;
        case EventReaderC::EV_End: --nOpen; break;
        case EventReaderC::EV_Text: break;
        case EventReaderC::EV_EndOfFile: return;
        }
    }
}

bool ControllerC::IsSpecial(std::string_view strTag) const
{
    if (!m_bSkipSpecial || m_arOpen.empty())
        return false;
    // Without a colon, find gives npos, and npos + 1 wraps to 0: the whole tag is the local name.
    const std::string_view strLocalName = strTag.substr(strTag.find(':') + 1);
    return std::ranges::any_of(m_astrSpecialTags, [&](const StringC& strSpecial) {
        return strSpecial.Utf8() == strTag || strSpecial.Utf8() == strLocalName;
    });
}

SharedTagT ControllerC::ShareTag(StringC&& strTag)
{
    constexpr std::size_t MOST_TAGS = 4096;
    if (const auto it = m_oTags.find(strTag); it != m_oTags.end())
        return it->second;
    SharedTagT spTag(new SharedC<StringC>(std::move(strTag)));
    // Once the map is full, a new tag still gets its object, but is not remembered.
    if (m_oTags.size() < MOST_TAGS)
        m_oTags.emplace(spTag->oValue, spTag);
    return spTag;
}

const CreatorT& ControllerC::FindCreator(const StringC& strTag) const
{
    const auto it = m_oCreators.find(strTag);
    if (it != m_oCreators.end() && it->second)
        return it->second;
    // The full tag has been tried first. Each match cuts off a prefix with its colon, so the tag
    // gets shorter and the recursion ends.
    for (const StringC& strPrefix : m_astrPrefixes) {
        if (strTag.StartsWith(strPrefix))
            return FindCreator(strTag.Utf8().substr(strPrefix.Utf8().size()));
    }
    return m_fnDefaultCreator;
}

} // namespace XML
