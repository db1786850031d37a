#pragma once

#include "UTL_RefCounter.hpp"
#include "UTL_String.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace XML {

class ControllerC;
class DocObjectC;

using RGCRefCntC = UTL::RefCounterC;

/// A counted reference. Made from one to another class it casts, and is empty if the object is not a T:
///
///     if (const XML::RGCRefC<PropertyC> rProperty = rChild)
template <class T>
class RGCRefC : public UTL::RefPtrC<T> {
public:
    RGCRefC(T* poObject = nullptr) : UTL::RefPtrC<T>(poObject) {}

    template <class OtherT>
    RGCRefC(const UTL::RefPtrC<OtherT>& rOther) : UTL::RefPtrC<T>(dynamic_cast<T*>(rOther.get()))
    {
    }
};

using DocObjectRefT = RGCRefC<DocObjectC>;

/// A value that the elements of one read share. Its count is not atomic, as theirs is not: a read is one thread's.
template <class T>
struct SharedC : RGCRefCntC {
    explicit SharedC(T oInit) : oValue(std::move(oInit)) {}
    T oValue;
};

using SharedTagT = UTL::RefPtrC<const SharedC<StringC>>;
/// Null once the controller is gone.
using ControllerLinkT = UTL::RefPtrC<SharedC<ControllerC*>>;

/// Makes the object for an element; usually `XML::Create<AlignmentC>`.
using CreatorT = std::function<DocObjectRefT()>;

template <class T>
DocObjectRefT Create()
{
    return new T;
}

struct AttributeC {
    StringC strName;
    StringC strValue;
};

/// One element, read or to be written. Readers derive a class for each element that they care about.
///
/// The order of a read is: creator, OnAttribute for each attribute, the parent's OnChildBegin, Process (OnElementBegin,
/// the children, OnElementEnd), the parent's OnChildEnd. What a hook throws reaches the caller of Process unchanged.
/// An object may outlive its controller.
class DocObjectC : public virtual RGCRefCntC {
public:
    DocObjectC() = default;
    explicit DocObjectC(StringC strTag) : m_spTag(new SharedC<StringC>(std::move(strTag))) {}
    DocObjectC(const DocObjectC& oOther);
    DocObjectC& operator=(const DocObjectC& oOther);

    /// A read makes and drops one element after another: the memory of up to a thousand dropped, of each size up to
    /// 512 bytes, is used again.
    static void* operator new(std::size_t ulSize);
    static void operator delete(void* pObject, std::size_t ulSize) noexcept;

    /// Reads the content. It stops, with false, after a child whose Process gave false or when a hook calls Stop;
    /// OnChildEnd and OnElementEnd run all the same. Whatever is left unread is skipped.
    virtual bool Process();

    /// As written, with its prefix.
    const StringC& GetTag() const { return m_spTag->oValue; }
    std::string_view GetLocalName() const;

    /// The attribute "name", which is kept apart from the others; null when absent.
    const StringC* GetName() const { return m_poName.get(); }
    StringC GetNameOrEmpty() const { return m_poName ? *m_poName : StringC(); }
    void SetName(const StringC& strName);

    /// Null when absent. These three know "name" too.
    const StringC* GetAttribute(std::string_view strName) const;
    StringC GetAttributeOrEmpty(std::string_view strName) const;
    void SetAttribute(const StringC& strName, const StringC& strValue);
    /// In the order of the file, namespace declarations included, without "name".
    const std::vector<AttributeC>& GetAttributes() const { return m_aoAttributes; }

    /// The text read so far, children's aside: what precedes a child is there when that child begins. White space is
    /// kept, except that it does not pile up between children.
    const StringC& GetText() const { return m_strText; }
    void SetText(const StringC& strText) { m_strText = strText; }

    /// Those that were added, or processed after KeepChildren.
    const std::vector<DocObjectRefT>& GetChildren() const { return m_arChildren; }
    void AddChild(const DocObjectRefT& rChild) { m_arChildren.push_back(rChild); }

    /// The root's is 1.
    int GetBranchDepth() const { return m_nDepth; }
    /// See ControllerC::GetPosition.
    std::int64_t GetPosition() const { return m_lPosition; }
    /// Null if no controller made the object, or if that is gone.
    ControllerC* GetController() const { return m_spController ? m_spController->oValue : nullptr; }

    /// The element and all within it as an indented UTF-8 document.
    std::string ToDocument() const;
    /// Writes that document. On failure an old file stays as it was.
    [[nodiscard]] bool Write(const StringC& strPath) const;

protected:
    /// Stores the attribute. An override takes what it knows and hands on the rest.
    virtual void OnAttribute(const StringC& strName, const StringC& strValue);
    virtual void OnElementBegin() {}
    virtual void OnElementEnd() {}
    virtual void OnChildBegin(const DocObjectRefT& /*rChild*/) {}
    virtual void OnChildEnd(const DocObjectRefT& /*rChild*/) {}

    /// Makes Process give false, and with it those of all parents.
    void Stop() { m_bStop = true; }
    /// Otherwise a child is dropped after OnChildEnd, so that a file of any size is read in constant memory.
    void KeepChildren() { m_bKeepChildren = true; }
    /// ControllerC::RegisterCreator until this element's Process ends, when the former creator comes back.
    /// For OnElementBegin.
    void RegisterChildCreator(const StringC& strTag, CreatorT fnCreator);

private:
    friend class ControllerC;

    void AppendText(std::string_view strText);
    void AppendTo(std::string& strDocument, int nIndent) const;
    void ProcessChildren(ControllerC& oController);
    void RestoreCreators();
    static const SharedTagT& GetEmptyTag();

    using FormerCreatorsT = std::vector<std::pair<StringC, CreatorT>>;

    /// Elements of one tag that a controller reads share it, and few elements have a name or register creators, so
    /// these are held apart: a large file holds a great many elements.
    SharedTagT m_spTag = GetEmptyTag();
    std::unique_ptr<StringC> m_poName;
    std::vector<AttributeC> m_aoAttributes;
    StringC m_strText;
    std::vector<DocObjectRefT> m_arChildren;
    std::unique_ptr<FormerCreatorsT> m_poFormerCreators;
    ControllerLinkT m_spController;
    std::int64_t m_lPosition = 0;
    int m_nDepth = 0;
    bool m_bHadChild = false;
    bool m_bKeepChildren = false;
    bool m_bStop = false;
};

/// The plain element: what a controller makes unless told otherwise.
DocObjectRefT CreateAnyXMLDocObject();

/// Fit for content and for attribute values. Characters that XML cannot hold become blanks.
std::string Escape(std::string_view strText);
/// The same, appended to a text being built.
void AppendEscaped(std::string& strTo, std::string_view strText);

} // namespace XML
