#pragma once

#include "KVE_XSection.hpp"

namespace KVE {

/// A vertex of a template at its offset from the centre line and its rise above it.
inline XSectVertexC Vertex(double dOffset, double dRise)
{
    XSectVertexC oVertex;
    oVertex.m_dCLHOffset = dOffset;
    oVertex.m_dCLVOffset = dRise;
    return oVertex;
}

} // namespace KVE
