#pragma once

#include "CVT_Error.hpp"
#include "CVT_Position.hpp"

#include <string>

struct PJconsts;
struct pj_ctx;

namespace CVT {

/// One operation of PROJ, with its network access off. PROJ and the dozens of libraries behind it take longer to load
/// than the rest of the program takes to start, so it is opened only when the first operation is made.
class ProjOperationC {
public:
    /// Throws `eInvalid` if PROJ refuses the definition; `eOutside` is what Forward and Inverse throw.
    ProjOperationC(const std::string& strDefinition, ErrorCodeE eInvalid, ErrorCodeE eOutside);
    ~ProjOperationC();
    ProjOperationC(const ProjOperationC&) = delete;
    ProjOperationC& operator=(const ProjOperationC&) = delete;

    /// Change the coordinates in place and leave the kinds alone.
    void Forward(PositionC& oPosition) const { Apply(oPosition, true); }
    void Inverse(PositionC& oPosition) const { Apply(oPosition, false); }

private:
    void Apply(PositionC& oPosition, bool bForward) const;

    pj_ctx* m_pContext = nullptr;
    PJconsts* m_pOperation = nullptr;
    ErrorCodeE m_eOutside;
};

/// The "+grids=" argument for a model file. A name that could act as a path or as further arguments throws `eInvalid`.
std::string GridArgument(const std::string& strFileName, ErrorCodeE eInvalid);

} // namespace CVT
