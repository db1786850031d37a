/*
 * Sends the messages of libxml2 and libxslt to one string while a DiagnosticsC lives. Both
 * handlers end in Keep, where the first message that is not blank wins.
 */
#include "XML_Diagnostics.hpp"

#include <cstdarg>
#include <libxml/parser.h>
#include <libxslt/xsltutils.h>

namespace XML {
namespace {

void Keep(void* pFirstError, std::string strMessage) noexcept
{
    std::ranges::replace(strMessage, '\n', ' ');
    // For a message of blanks alone, npos + 1 is 0 and all of it is erased, so a later one can
    // still be kept.
    strMessage.erase(strMessage.find_last_not_of(' ') + 1);
    std::string& strFirstError = *static_cast<std::string*>(pFirstError);
    if (strFirstError.empty())
        strFirstError = std::move(strMessage);
}

void OnStructuredError(void* pFirstError, xmlErrorPtr poError) noexcept
{
    // A warning must not take the place of the first error.
    if (poError->level < XML_ERR_ERROR)
        return;
    const std::string strPlace = poError->line > 0 ? "Line " + std::to_string(poError->line) + ": " : "";
    Keep(pFirstError, strPlace + (poError->message ? poError->message : "Malformed XML"));
}

void OnGenericError(void* pFirstError, const char* szFormat, ...) noexcept
{
    char szMessage[512];
    va_list oArguments;
    va_start(oArguments, szFormat);
    std::vsnprintf(szMessage, sizeof szMessage, szFormat, oArguments);
    va_end(oArguments);
    Keep(pFirstError, szMessage);
}

} // namespace

DiagnosticsC::DiagnosticsC(std::string& strFirstError)
{
    xmlInitParser();
    // The libraries hold the address of the string, which must therefore outlive this object.
    xmlSetStructuredErrorFunc(&strFirstError, OnStructuredError);
    xmlSetGenericErrorFunc(&strFirstError, OnGenericError);
    xsltSetGenericErrorFunc(&strFirstError, OnGenericError);
}

DiagnosticsC::~DiagnosticsC()
{
    // Goes back to the library defaults, not to handlers set earlier, so these objects must not be
    // nested.
    xsltSetGenericErrorFunc(nullptr, nullptr);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

} // namespace XML
