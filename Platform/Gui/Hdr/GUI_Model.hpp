#pragma once

#include "CPI_ConfigSetArchive.hpp"
#include "OBS_Observer.hpp"
#include "UTL_RefCounter.hpp"
#include "UTL_String.hpp"
#include "UTL_Undefined.hpp"

#include <cstdint>
#include <map>
#include <type_traits>
#include <variant>

namespace GUI {

/// What a model item or a control holds: nothing, a whole number (also a flag, an enumerator, the id of a choice), a
/// real number or a text.
class ItemValueC {
public:
    ItemValueC() = default;
    ItemValueC(double dValue) : m_oValue(dValue) {}
    ItemValueC(StringC strValue) : m_oValue(std::move(strValue)) {}
    ItemValueC(const char* szValue) : m_oValue(StringC(szValue)) {}
    ItemValueC(const UTL::TextC& oText) : m_oValue(StringC(oText)) {}

    template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    ItemValueC(T nValue) : m_oValue(static_cast<std::int64_t>(nValue))
    {
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_oValue); }

    /// False, with the variable left alone, if the value is empty or of another kind. A whole number reads as a real.
    template <class T>
    bool Get(T& oValue) const
    {
        if constexpr (std::is_same_v<T, StringC>)
            return GetAs<StringC>(oValue);
        else if constexpr (std::is_floating_point_v<T>)
            return GetAs<double>(oValue) || GetAs<std::int64_t>(oValue);
        else
            return GetAs<std::int64_t>(oValue);
    }

    template <class T>
    T GetOr(T oFallback) const
    {
        Get(oFallback);
        return oFallback;
    }

    /// Two undefined numbers are equal.
    bool operator==(const ItemValueC& oOther) const;

private:
    template <class StoredT, class T>
    bool GetAs(T& oValue) const
    {
        const auto* poStored = std::get_if<StoredT>(&m_oValue);
        if (poStored)
            oValue = static_cast<T>(*poStored);
        return poStored != nullptr;
    }

    std::variant<std::monostate, std::int64_t, double, StringC> m_oValue;
};

/// The counted base of the state that screens share. A copy has its own count and no observers.
class ModelC : public virtual UTL::RefCounterC {
public:
    /// For the model's own codes; the framework never notifies it.
    OBS::SubjectC& GetSubject() const { return m_oSubject; }

    bool IsChanged() const { return m_bChanged; }
    void SetChanged(bool bChanged = true) { m_bChanged = bChanged; }
    bool IsLoaded() const { return m_bLoaded; }
    void SetLoaded(bool bLoaded = true) { m_bLoaded = bLoaded; }

private:
    mutable OBS::SubjectC m_oSubject;
    bool m_bChanged = false;
    bool m_bLoaded = false;
};

/// A model of typed items by id. An item is empty until it is set. Setting one leaves the changed flag alone.
class GModelC : public ModelC {
public:
    enum ValueTypeT { VT_Short = 3, VT_Long = 5, VT_ULong = 6, VT_Real = 8, VT_WString = 9, VT_Boolean = 11 };
    static constexpr int ITEM_CHANGED = 1;

    /// False, and the item stays as it is, if the id is taken.
    bool AddItem(int nId, ValueTypeT eType, const ItemValueC& oValue = {});
    bool HasItem(int nId) const { return m_oItems.contains(nId); }
    std::optional<ValueTypeT> GetItemType(int nId) const;
    std::vector<int> GetItemIds() const;

    /// False for an unknown id or a value that the item's type cannot hold.
    bool SetItemVal(int nId, const ItemValueC& oValue);
    bool SetItemEmpty(int nId) { return SetItemVal(nId, {}); }

    ItemValueC GetItem(int nId) const;

    /// What a stored value of the item may be, as its page takes it typed, and the setting's name that the start of
    /// the application says when a stored one could not be used. Without this any value of the item's type goes.
    bool SetItemAllowed(int nId, const CPI::ConfigSetArchiveC::AllowedC& oAllowed, const StringC& strName);
    /// Null if nothing was set.
    const CPI::ConfigSetArchiveC::AllowedC* GetItemAllowed(int nId) const;
    /// Sets the item from the archive's next value of its type, checked: a value that is not allowed, or a text where
    /// a number belongs, gives the value that AddItem gave the item, and is noted (`ConfigSetArchiveC::ReadChecked`).
    /// An undefined number is not allowed where a range is set. False for an unknown id.
    bool ReadItem(CPI::ConfigSetArchiveC& oArchive, int nId);

    // An empty item gives false, 0, undefined or no text.
    bool GetItemBool(int nId) const { return GetItem(nId).GetOr(false); }
    int GetItemInt(int nId) const { return GetItem(nId).GetOr(0); }
    double GetItemDouble(int nId) const { return GetItem(nId).GetOr(UNDEFINED); }
    StringC GetItemString(int nId) const { return GetItem(nId).GetOr(StringC()); }

    /// Notifies (ITEM_CHANGED, item id) whenever an item gets another value.
    OBS::SubjectC& GetItemSubject() const { return m_oItemSubject; }

private:
    struct ItemC {
        ValueTypeT eType;
        ItemValueC oValue;
        ItemValueC oFirst; ///< What AddItem gave it: the default.
        std::optional<CPI::ConfigSetArchiveC::AllowedC> oAllowed;
        StringC strName;
    };

    /// A flag is 0 or 1; any other whole number fits its type.
    static CPI::ConfigSetArchiveC::AllowedC GetWholeAllowed(const ItemC& oItem);

    std::map<int, ItemC> m_oItems;
    mutable OBS::SubjectC m_oItemSubject;
};

/// Holds a count on one model. Every controller and dialog is one already; a control, an iterator or a mix-in derives
/// from it, virtually if it can meet a controller in one class.
class ModelHandlerC {
public:
    virtual ~ModelHandlerC() = default;

    /// SetModel(new X) hands the model over. An override that refuses returns RefuseModel(poModel).
    virtual bool SetModel(ModelC* poModel);
    ModelC* GetModel() const { return m_poModel.get(); }

    /// Null if there is no model, or it is of another class. Also reaches the model's other bases.
    template <class T>
    T* GetModelAs() const
    {
        return dynamic_cast<T*>(m_poModel.get());
    }

protected:
    /// Destroys a model that nobody counts, and gives false.
    static bool RefuseModel(ModelC* poModel);

private:
    UTL::RefPtrC<ModelC> m_poModel;
};

} // namespace GUI
