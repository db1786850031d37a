#pragma once

// Every kind of curve, for code that builds or writes alignments.
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "GMP_Polycurve.hpp"
#include "GMP_TransitionCurve.hpp"
