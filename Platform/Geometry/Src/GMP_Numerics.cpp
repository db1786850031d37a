/*
 * Builds the ten-point quadrature rule once, on first use, from Boost's nodes, mapped from [-1, 1]
 * to [0, 1].
 */
#include "GMP_Numerics.hpp"

#include <boost/math/quadrature/gauss.hpp>

namespace GMP {

const std::array<QuadratureNodeC, 10>& GetQuadratureRule()
{
    static const auto aoRule = [] {
        using GaussT = boost::math::quadrature::gauss<double, 10>;
        std::array<QuadratureNodeC, 10> aoNodes{};
        // Boost lists just the positive half of the symmetric nodes, so each of the five yields a
        // mirrored pair. The weights are halved because the interval is half as long.
        for (std::size_t i = 0; i < GaussT::abscissa().size(); ++i) {
            aoNodes[2 * i] = {0.5 - GaussT::abscissa()[i] / 2.0, GaussT::weights()[i] / 2.0};
            aoNodes[2 * i + 1] = {0.5 + GaussT::abscissa()[i] / 2.0, GaussT::weights()[i] / 2.0};
        }
        return aoNodes;
    }();
    return aoRule;
}

} // namespace GMP
