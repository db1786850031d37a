#pragma once

#include "KVX_Values.hpp"
#include "ODM_Accessor.hpp"

namespace KVX {

/// The base of the road's point and header records. A record that extends another can switch inherited fields off.
///
/// Their defaults are samples that show a record's shape. They are never written unasked: a writer leaves out the
/// values that it lacks, and a sample in such a field would pass for a result.
class DbRoadAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    bool HasDefaults() const override { return false; }

    template <class FieldT>
    typename FieldT::ValueT Read(const FieldT& oField) const
    {
        return GetFieldUse(oField.szName) == FU_Used ? DbGenericResultAccessorC::Read(oField) : oField.GetMissing();
    }

    template <class FieldT>
    void Write(const FieldT& oField, typename FieldT::ArgumentT oValue)
    {
        if (AcceptsWrite(oField.szName))
            DbGenericResultAccessorC::Write(oField, oValue);
    }

    /// These leave the field alone when the value is empty or infinite.
    template <class FieldT>
    void WriteValid(const FieldT& oField, const ValueC& oValue)
    {
        if (IsFinite(oValue.GetDbl()))
            Write(oField, oValue.GetDbl());
    }

    void WriteValid(const ODM::LengthFieldC& oField, const ChainageC& oChainage);
    void WriteValid(const ODM::TextFieldC& oField, const StringC& strText);

protected:
    /// A field that is off reads as absent and is not written. To write a forbidden one is the caller's mistake.
    enum FieldUseT { FU_Used, FU_Off, FU_Forbidden };

    static constexpr double SAMPLE_LENGTH = 12.45;
    static constexpr double SAMPLE_HEIGHT = 340.0;
    static constexpr double SAMPLE_DIRECTION = 54.0;
    static constexpr double SAMPLE_GRADE = 1.5408053219380187;
    static constexpr double SAMPLE_FLOW_RATIO = 1.0 / 2.145;

    virtual FieldUseT GetFieldUse(std::string_view /*strField*/) const { return FU_Used; }

    template <class... FieldsT>
    void WriteEach(double dValue, const FieldsT&... aFields)
    {
        (Write(aFields, dValue), ...);
    }

private:
    bool AcceptsWrite(std::string_view strField) const;
};

} // namespace KVX
