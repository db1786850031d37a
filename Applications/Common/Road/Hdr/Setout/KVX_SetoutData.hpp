#pragma once

#include "GMP_Line.hpp"
#include "KVX_Values.hpp"
#include "Setout/KVX_SetoutItems.hpp"
#include "UTL_String.hpp"

#include <map>
#include <variant>

namespace KVX {

enum : int {
    SDT_All = 0,
    SDT_Stringline = 1,
    SDT_Centreline,
    SDT_Coordinate,
    SDT_Bullseye,
    SDT_Dtm,
    SDT_2ndDtm,
    SDT_ManDtm,
    SDT_Slope,
    SDT_XSlope,
    SDT_Crown,
    SDT_Layer,
    SDT_Error,
    SDT_Box,
    SDT_2ndLine,
};

/// One group of the items of a setout model. Each call tells whether the group holds the item, empty or not, as a
/// value of that type; if it does not, nothing is touched.
class SetoutDataI {
public:
    virtual ~SetoutDataI();

    virtual int GetDataType() const = 0;

    virtual bool GetChainage(int /*nId*/, ChainageC& /*oValue*/) const { return false; }
    virtual bool SetChainage(int /*nId*/, const ChainageC& /*oValue*/) { return false; }
    virtual bool GetDouble(int /*nId*/, ValueC& /*oValue*/) const { return false; }
    virtual bool SetDouble(int /*nId*/, const ValueC& /*oValue*/) { return false; }
    virtual bool GetLong(int /*nId*/, int& /*oValue*/) const { return false; }
    virtual bool SetLong(int /*nId*/, int /*oValue*/) { return false; }
    virtual bool GetBool(int /*nId*/, bool& /*oValue*/) const { return false; }
    virtual bool SetBool(int /*nId*/, bool /*oValue*/) { return false; }
    /// Answers the task names, which are the same in every model.
    virtual bool GetStr(int nId, StringC& strValue) const;
    virtual bool SetStr(int /*nId*/, const StringC& /*oValue*/) { return false; }
    virtual bool GetLine(int /*nId*/, GMP::LineC& /*oValue*/) const { return false; }
    virtual bool SetLine(int /*nId*/, const GMP::LineC& /*oValue*/) { return false; }
    virtual bool GetPoint(int /*nId*/, GMP::Point3DC& /*oValue*/) const { return false; }
    virtual bool SetPoint(int /*nId*/, const GMP::Point3DC& /*oValue*/) { return false; }
    virtual bool GetIntersectResults(int /*nId*/, IntersectionsT& /*oValue*/) const { return false; }
    virtual bool SetIntersectResults(int /*nId*/, const IntersectionsT& /*oValue*/) { return false; }

    virtual bool SetItemEmpty(int /*nId*/) { return false; }
    virtual void ClearAll() {}
};

/// A group that stores its items. A subclass names them in its constructor, each with its empty form.
class SetoutItemGroupC : public SetoutDataI {
public:
    int GetDataType() const override { return m_nDataType; }

    bool GetChainage(int nId, ChainageC& oValue) const override { return Get(nId, oValue); }
    bool SetChainage(int nId, const ChainageC& oValue) override { return Set(nId, oValue); }
    bool GetDouble(int nId, ValueC& oValue) const override { return Get(nId, oValue); }
    bool SetDouble(int nId, const ValueC& oValue) override { return Set(nId, oValue); }
    bool GetLong(int nId, int& oValue) const override { return Get(nId, oValue); }
    bool SetLong(int nId, int oValue) override { return Set(nId, oValue); }
    bool GetBool(int nId, bool& oValue) const override { return Get(nId, oValue); }
    bool SetBool(int nId, bool oValue) override { return Set(nId, oValue); }
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& oValue) override { return Set(nId, oValue); }
    bool GetLine(int nId, GMP::LineC& oValue) const override { return Get(nId, oValue); }
    bool SetLine(int nId, const GMP::LineC& oValue) override { return Set(nId, oValue); }
    bool GetPoint(int nId, GMP::Point3DC& oValue) const override { return Get(nId, oValue); }
    bool SetPoint(int nId, const GMP::Point3DC& oValue) override { return Set(nId, oValue); }
    bool GetIntersectResults(int nId, IntersectionsT& oValue) const override { return Get(nId, oValue); }
    bool SetIntersectResults(int nId, const IntersectionsT& oValue) override { return Set(nId, oValue); }

    bool SetItemEmpty(int nId) override;
    void ClearAll() override;

protected:
    using ItemValueT = std::variant<ChainageC, ValueC, int, bool, StringC, GMP::LineC, GMP::Point3DC, IntersectionsT>;

    /// What leaves an item as it is.
    enum KeepT { KEEP_Never, KEEP_OnClearAll, KEEP_Always };

    explicit SetoutItemGroupC(int nDataType) : m_nDataType(nDataType) {}

    void Hold(std::initializer_list<int> anIds, const ItemValueT& oEmpty = ValueC(), KeepT eKeep = KEEP_Never);

private:
    struct ItemC {
        ItemValueT oValue;
        ItemValueT oEmpty;
        KeepT eKeep;
    };

    template <class T>
    bool Get(int nId, T& oValue) const
    {
        const auto itItem = m_oItems.find(nId);
        const T* poHeld = itItem == m_oItems.end() ? nullptr : std::get_if<T>(&itItem->second.oValue);
        if (poHeld)
            oValue = *poHeld;
        return poHeld != nullptr;
    }

    template <class T>
    bool Set(int nId, const T& oValue)
    {
        const auto itItem = m_oItems.find(nId);
        T* poHeld = itItem == m_oItems.end() ? nullptr : std::get_if<T>(&itItem->second.oValue);
        if (poHeld)
            *poHeld = oValue;
        return poHeld != nullptr;
    }

    int m_nDataType;
    std::map<int, ItemC> m_oItems;
};

} // namespace KVX
