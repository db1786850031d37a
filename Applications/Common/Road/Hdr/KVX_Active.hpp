#pragma once

#include "GMP_RefCount.hpp"

/// Short ways to the parts of the application that is running. See ConfigContainerC.
namespace KVX {

class ConfigI;
class ObjectWizardModelC;
class RoadConfigModelC;
class RoadLayerC;
class RoadModelC;
class RoadStringlineC;
class SetoutMethodI;
class SetoutModelC;

// These three exist for as long as the library is loaded; an application closes at once if they do not.
ConfigI& ActiveConfig();
RoadConfigModelC& ActiveSettings();
ObjectWizardModelC& ActiveWizard();

// Null, or SO_None, until a method has been chosen
int ActiveMethodId();
SetoutMethodI* ActiveMethod();
SetoutModelC* ActiveSetoutModel();

/// Null outside the stake and check applications.
RoadModelC* ActiveRoadModel();

// Null until a layer is loaded
GMP::RefCountPtrC<RoadLayerC> ActiveLayer();
GMP::RefCountPtrC<RoadStringlineC> ActiveCentreline();

/// Whether the check application runs, rather than the stake application.
bool IsChecking();
bool IsGnssActive();
/// False under tunnel and rail.
bool IsRoadConfigActive();

/// Has the active method, if there is one, compute its values for the current position again.
void RecomputeActiveMethod();

} // namespace KVX
