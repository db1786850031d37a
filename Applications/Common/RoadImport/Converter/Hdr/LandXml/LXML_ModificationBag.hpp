#pragma once

#include "CNV_Progress.hpp"
#include "IO_StreamWriter.hpp"

#include <functional>
#include <map>

namespace LXML {

/// Changes to an XML file, which are applied while it is copied in one pass. A change finds its element by the position
/// that any controller reports for it, or by its tag and name. One inside a branch that is left out has no effect.
class ModificationBagC {
public:
    using ContentT = std::function<void(IO::XmlStreamWriterC&)>;

    explicit ModificationBagC(StringC strSource) : m_strSource(std::move(strSource)) {}

    void AddRemove(std::int64_t lPosition) { m_oAtPosition[lPosition].bRemove = true; }
    void AddReplace(std::int64_t lPosition, ContentT fnContent);
    /// After the element's own children.
    void AddChildElement(std::int64_t lPosition, ContentT fnContent);
    /// Replaces all these elements, at the first; without any it adds a child to the parent.
    void AddInPlaceOf(const std::vector<std::int64_t>& alOld, std::int64_t lParent, ContentT fnContent);
    void RemoveElements(const std::string& strTag, const StringC& strName);
    void RenameElements(const std::string& strTag, const StringC& strOldName, const StringC& strNewName);

    /// Without changes the copy is byte for byte, else it is UTF-8 and has no comments. Throws CNV::ErrorC or
    /// IO::IOException. After that, or a cancel, no file has been written.
    void Write(const StringC& strPath, CNV::ProgressI& oProgress) const;

private:
    class CopierC;

    struct ChangeC {
        bool bRemove = false;
        ContentT fnReplacement;
        std::vector<ContentT> afnChildren;
        std::optional<StringC> oNewName;
    };

    StringC m_strSource;
    std::map<std::int64_t, ChangeC> m_oAtPosition;
    std::map<std::string, std::map<StringC, ChangeC>, std::less<>> m_oByTagAndName;
};

} // namespace LXML
