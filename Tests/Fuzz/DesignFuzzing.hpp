#pragma once

#include "NumberMutator.hpp"
#include "TST_DesignImport.hpp"
#include "TST_Folders.hpp"
#include "XML_Controller.hpp"

/// What the targets of the design readers share.
namespace FUZZ {

inline StringC Put(const char* szName, const std::uint8_t* pData, std::size_t ulSize)
{
    static const TST::DataDirectoryC s_oFolder;
    return s_oFolder.Put(szName, {reinterpret_cast<const char*>(pData), ulSize});
}

inline StringC GetSeed(const char* szName)
{
    return TST::GetProjectPath(StringC("Tests/Fuzz/Seeds/") + szName);
}

/// Whatever the design, a reader may only succeed or throw CNV::ErrorC, and what is then written must be XML.
template <class ParserT>
int Import(
    const StringC& strPath, const std::function<void(ParserT&)>& fnPrepare = [](ParserT&) {})
{
    static const StringC s_strOutput = Put("KVI_temp.xml", nullptr, 0);
    TST::DesignImportC oImport;
    fnPrepare(oImport.Open<ParserT>(strPath));
    try {
        oImport.Parse();
        if (oImport.aspAlignments.empty())
            return 0;
        oImport.Convert(s_strOutput);
    } catch (const CNV::ErrorC&) {
        return 0;
    }
    XML::ControllerC(s_strOutput).GetRoot()->Process();
    return 0;
}

} // namespace FUZZ
