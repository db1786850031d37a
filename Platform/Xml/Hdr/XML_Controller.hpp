#pragma once

#include "XML_DocObject.hpp"
#include "XML_Error.hpp"

#include <unordered_map>

namespace XML {

class EventReaderC;

enum NamespaceMarkE { NS_Maker = 0, NS_LandXml = 1 };

/// Reads one file from its start to its end and makes an object for each element that is asked for.
///
///     XML::ControllerC oController(strPath);
///     oController.RegisterCreator("Alignment", XML::Create<AlignmentC>);
///     oController.GetRoot()->Process();
///
/// The file is foreign input. A read throws XmlErrorC when it reaches a place where the file is cut or malformed,
/// declares an entity or nests deeper than 256; everything before that place has been delivered. Nothing but the file
/// is ever opened, and nothing is printed.
class ControllerC {
public:
    /// Throws XmlErrorC if the file cannot be opened.
    explicit ControllerC(const StringC& strPath);
    virtual ~ControllerC();
    ControllerC(const ControllerC&) = delete;
    ControllerC& operator=(const ControllerC&) = delete;

    /// Back to the start of the file. Creators and prefixes stay.
    virtual void Reset();

    /// Holds at once and at any depth. Null removes. Gives the former creator.
    CreatorT RegisterCreator(const StringC& strTag, CreatorT fnCreator);
    void SetDefaultCreator(CreatorT fnCreator);
    /// From now on "prefix:Tag" finds the creator of "Tag", unless it has one of its own.
    void RegisterNamespacePrefix(const StringC& strPrefix, NamespaceMarkE eMark);

    /// While enabled, elements of these tags are skipped with all within them, unless they are the root.
    void SetSpecialElements(std::vector<StringC> astrTags) { m_astrSpecialTags = std::move(astrTags); }
    void EnableSpecialElements() { m_bSkipSpecial = true; }
    void DisableSpecialElements() { m_bSkipSpecial = false; }

    /// Goes back to the start, without calling Reset, and makes the root and nothing else. Never empty.
    DocObjectRefT GetRoot();
    /// The first element inside the one that was delivered last; empty if there is none.
    DocObjectRefT GetFirstChild();
    /// The next sibling, whether or not the last was processed. After the last it is empty, and the parent counts as
    /// delivered last.
    DocObjectRefT GetNextChild();
    /// The parent's next child, from wherever the read stands inside it; empty after its end.
    DocObjectRefT GetNextChild(const DocObjectC& oParent);
    /// The next element in document order, beginning with the root; empty at the end.
    DocObjectRefT ReadNext();

    const StringC& GetFileName() const { return m_strPath; }
    std::int64_t GetFileSize() const;
    /// The byte offset of the end of the start tag that was delivered last: above 0, rising, and the same in every
    /// controller on the file. Where characters had to be decoded it may be a few kilobytes off.
    std::int64_t GetPosition() const { return m_lPosition; }

protected:
    /// Run for every element that gets an object: after its attributes, and when the read passes its end tag.
    virtual void BeginElement(const DocObjectRefT& /*rElement*/) {}
    virtual void EndElement(const DocObjectRefT& /*rElement*/) {}

private:
    friend class DocObjectC;

    void Rewind();
    void ReturnTo(const DocObjectC& oElement) { m_nCurrentDepth = oElement.GetBranchDepth(); }
    DocObjectRefT ReadChildAt(int nParentDepth);
    DocObjectRefT ReadOnInside(int nDepth, int nMaxDepth);
    DocObjectRefT OpenElement();
    void CloseElement();
    void SkipElement();
    bool IsSpecial(std::string_view strTag) const;
    const CreatorT& FindCreator(const StringC& strTag) const;
    SharedTagT ShareTag(StringC&& strTag);
    int GetOpenDepth() const { return static_cast<int>(m_arOpen.size()); }

    StringC m_strPath;
    std::unique_ptr<EventReaderC> m_poReader;
    ControllerLinkT m_spSelf;
    std::unordered_map<StringC, CreatorT> m_oCreators;
    /// The tags met so far, which their elements share; a file of countless tags gets no more than a few thousand.
    std::unordered_map<StringC, SharedTagT> m_oTags;
    CreatorT m_fnDefaultCreator = CreateAnyXMLDocObject;
    /// The creator and the shared tag of the element opened last; null once a creator or prefix changes.
    const CreatorT* m_poLastCreator = nullptr;
    SharedTagT m_spLastTag;
    std::vector<StringC> m_astrPrefixes;
    std::vector<StringC> m_astrSpecialTags;
    bool m_bSkipSpecial = false;
    std::vector<DocObjectRefT> m_arOpen;
    int m_nCurrentDepth = 0;
    std::int64_t m_lPosition = 0;
};

} // namespace XML
