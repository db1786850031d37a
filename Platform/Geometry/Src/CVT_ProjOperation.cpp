/*
 * Loads the PROJ library at run time and runs coordinate operations through it. A function table,
 * filled once on first use, supplies the PROJ entry points; a missing library or symbol ends in
 * ERR_NoLibrary. Each operation owns a PROJ context and the operation made in it, and Apply sends
 * positions through that pair in either direction. The model folders, set beforehand, decide which
 * path GridArgument writes into a definition.
 */
#include "CVT_ProjOperation.hpp"

#include "CVT_Converter.hpp"

#include <cmath>
#include <dlfcn.h>
#include <filesystem>
#include <proj.h>

namespace CVT {
namespace {

std::vector<std::string>& ModelFolders()
{
    static std::vector<std::string> s_oFolders;
    return s_oFolders;
}

void* FindSymbol(const char* pszName)
{
    // Opened once per process: after a failed load the null handle stays, so later calls throw
    // again without another try.
    static void* const s_pLibrary = dlopen(FIELDSTAKE_PROJ_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    void* pSymbol = s_pLibrary ? dlsym(s_pLibrary, pszName) : nullptr;
    if (!pSymbol)
        throw ErrorC(ERR_NoLibrary);
    return pSymbol;
}

#define PROJ_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(FindSymbol(#name))

struct ProjFunctionsC {
    PROJ_FUNCTION(proj_context_create);
    PROJ_FUNCTION(proj_context_destroy);
    PROJ_FUNCTION(proj_context_set_enable_network);
    PROJ_FUNCTION(proj_log_level);
    PROJ_FUNCTION(proj_create);
    PROJ_FUNCTION(proj_destroy);
    PROJ_FUNCTION(proj_trans);
};

const ProjFunctionsC& Proj()
{
    static const ProjFunctionsC s_oFunctions;
    return s_oFunctions;
}

} // namespace

void SetModelFolders(std::vector<std::string> oFolders)
{
    ModelFolders() = std::move(oFolders);
}

std::string GridArgument(const std::string& strFileName, ErrorCodeE eInvalid)
{
    if (strFileName.empty() || strFileName.find_first_of("/\\:,\"$") != std::string::npos ||
        strFileName.find_first_of("@.~") == 0)
        throw ErrorC(eInvalid);
    for (const std::string& strFolder : ModelFolders()) {
        std::error_code oError;
        const std::filesystem::path oPath = std::filesystem::absolute(strFolder, oError) / strFileName;
        if (std::filesystem::is_regular_file(oPath, oError))
            return " +grids=\"" + oPath.string() + '"';
    }
    // Found in no folder, so the bare name is left for PROJ's own search.
    return " +grids=\"" + strFileName + '"';
}

ProjOperationC::ProjOperationC(const std::string& strDefinition, ErrorCodeE eInvalid, ErrorCodeE eOutside)
    : m_pContext(Proj().proj_context_create()), m_eOutside(eOutside)
{
    Proj().proj_log_level(m_pContext, PJ_LOG_NONE);
    Proj().proj_context_set_enable_network(m_pContext, false);
    m_pOperation = Proj().proj_create(m_pContext, strDefinition.c_str());
    if (!m_pOperation) {
        // The destructor does not run for a constructor that throws, so the context must be
        // released here.
        Proj().proj_context_destroy(m_pContext);
        throw ErrorC(eInvalid);
    }
}

ProjOperationC::~ProjOperationC()
{
    // The operation lives in the context, so it goes first.
    Proj().proj_destroy(m_pOperation);
    Proj().proj_context_destroy(m_pContext);
}

void ProjOperationC::Apply(PositionC& oPosition, bool bForward) const
{
    PJ_COORD oCoordinate;
    // HUGE_VAL as the time tells PROJ that none is given.
    oCoordinate.xyzt = {oPosition.dEast, oPosition.dNorth, oPosition.dHeight, HUGE_VAL};
    const PJ_XYZT oResult = Proj().proj_trans(m_pOperation, bForward ? PJ_FWD : PJ_INV, oCoordinate).xyzt;
    // PROJ reports a failed transformation as HUGE_VAL coordinates. Testing before the assignments
    // leaves the caller's position untouched when this throws.
    if (!std::isfinite(oResult.x) || !std::isfinite(oResult.y) || !std::isfinite(oResult.z))
        throw ErrorC(m_eOutside);
    oPosition.dEast = oResult.x;
    oPosition.dNorth = oResult.y;
    oPosition.dHeight = oResult.z;
}

} // namespace CVT
