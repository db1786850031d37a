#pragma once

#include "UTL_String.hpp"

#include <cstdint>
#include <exception>

namespace CNV {

/// What readers and converters throw. UTL::Log::LogError words it for the surveyor.
class ErrorC : public std::exception {
public:
    enum CodeE {
        EC_General = 1,       ///< the text is the detail, if any
        EC_CannotOpen = 6,    ///< the text is the file's name
        EC_BadData = 8,       ///< the text is the byte position
        EC_DuplicateName = 12 ///< the text is the name
    };

    explicit ErrorC(CodeE eCode, StringC strText = {}) : m_eCode(eCode), m_strText(std::move(strText)) {}

    /// Bad data. The explanation, where the reader has one, is the whole message for the surveyor.
    static ErrorC At(std::uint64_t ulPosition, StringC strExplanation = {})
    {
        ErrorC oError(EC_BadData, std::to_string(ulPosition));
        oError.m_strExplanation = std::move(strExplanation);
        return oError;
    }

    CodeE GetCode() const { return m_eCode; }
    const StringC& GetText() const { return m_strText; }
    const StringC& GetExplanation() const { return m_strExplanation; }
    const char* what() const noexcept override { return m_strText.c_str(); }

private:
    CodeE m_eCode;
    StringC m_strText;
    StringC m_strExplanation;
};

} // namespace CNV
