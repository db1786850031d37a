#pragma once

#include "ODM_Ref.hpp"

#include <optional>
#include <vector>

namespace ODM {

enum SearchModeT {
    SM_Exact = 1,
    SM_Nearest = 3, ///< else the name that follows in the alphabet
};

/// What selections of every kind share: a snapshot of ids and a cursor on it.
class SelectionBaseC {
public:
    SelectionBaseC() = default;
    SelectionBaseC(std::shared_ptr<JobFileC> spFile, std::vector<UniqueIdT> anIds);

    std::size_t GetCount() const { return m_anIds.size(); }
    bool IsEmpty() const { return m_anIds.empty(); }
    const std::vector<UniqueIdT>& GetIds() const { return m_anIds; }

    void Rewind() { m_nCursor = 0; }
    void Advance() { ++m_nCursor; }
    std::size_t GetCursor() const { return m_nCursor; }

protected:
    bool SearchName(RecordKindT eKind, const StringC& strName, SearchModeT eMode);

    std::shared_ptr<JobFileC> m_spFile;
    std::vector<UniqueIdT> m_anIds;

private:
    std::size_t m_nCursor = 0;
};

/// The answer to a query, as it was then: later commits and deletions do not change it. Walk it with a range `for`, by
/// index or with its cursor.
template <class Ref>
class SelectionC : public SelectionBaseC {
public:
    using SelectionBaseC::SelectionBaseC;

    /// The null reference beyond the ends.
    Ref operator[](std::size_t nIndex) const { return nIndex < GetCount() ? Ref(m_spFile, m_anIds[nIndex]) : Ref(); }
    Ref GetFirst() const { return (*this)[0]; }
    Ref GetLast() const { return (*this)[GetCount() - 1]; }
    Ref GetElement() const { return (*this)[GetCursor()]; }

    /// Puts the cursor on the first record of that name, ignoring case; if there is none the cursor stays.
    bool Search(const StringC& strName,
                SearchModeT eMode = SM_Exact) requires(Ref::KIND == RK_Point || Ref::KIND == RK_Feature)
    {
        return SearchName(Ref::KIND, strName, eMode);
    }

    struct IteratorC {
        const SelectionC* poSelection;
        std::size_t nIndex;

        Ref operator*() const { return (*poSelection)[nIndex]; }
        void operator++() { ++nIndex; }
        bool operator==(const IteratorC&) const = default;
    };

    IteratorC begin() const { return {this, 0}; }
    IteratorC end() const { return {this, GetCount()}; }
};

} // namespace ODM
