/*
 * Gives each error kind its text and writes a trace line as soon as an error is constructed,
 * whether or not it is caught later. The two derived classes split the kinds by number, so that
 * the class thrown has to match the range of its kind.
 */
#include "TRI_Error.hpp"

#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace TRI {

TriangulationErrorC::TriangulationErrorC(ErrorKind eKind) : m_eKind(eKind)
{
    // The qualified name binds the call to this class, as the derived part does not exist yet. The
    // kind is already set, so the text can be looked up.
    TRACE_ERROR("Triangulation error %d: %s\n", eKind, TriangulationErrorC::what());
}

const char* TriangulationErrorC::GetMessage() const
{
    switch (m_eKind) {
    case EK_CrossesConstraint: return "Could not insert edge: it intersects a constrained edge.";
    case EK_EdgeInDelaunay: return "The insertion of an edge in a Delaunay triangulation is forbidden.";
    case EK_InvalidConstraint: return "The specified constraint is invalid.";
    case EK_SameNodes: return "The nodes must be different.";
    case EK_FeatureNotFound: return "The specified feature cannot be found in the database.";
    case EK_FeatureExists: return "The specified feature cannot be overwritten.";
    case EK_NotDelaunay: return "Could not copy: the source triangulation is not a Delaunay one.";
    case EK_EmptyTriangulation: return "Could not add a node in empty triangulation.";
    case EK_NodeOutside: return "Could not add node in triangulation: node is outside it.";
    case EK_TooFewNodes: return "Could not triangulate: at least 3 distinct nodes are needed.";
    case EK_InvalidArgument: return "Invalid argument passed to function.";
    case EK_NotImplemented: return "Feature is not implemented yet.";
    case EK_Extrapolation: return "Extrapolation is not allowed.";
    case EK_NotEnclosed:
        return "The volume difference cannot be estimated: the triangulation is not completely enclosed in the "
               "reference one.";
    case EK_Degenerate: return "Degeneration case.";
    case EK_Internal: return "Internal error.";
    case EK_NotTerrainModel: return "Feature is not a TerrainModelC.";
    case EK_HoleInTerrainModel: return "A hole has been detected in the terrain model being loaded.";
    case EK_InvalidFeature: return "Cannot continue: an invalid feature has been detected.";
    case EK_JobRead: return "An error occured while reading from the job database.";
    case EK_JobWrite: return "An error occured while writing to the job database.";
    }
    // Reached by a kind without a text. There is no default label, so a compiler can warn of an
    // enumerator left out above; what() turns the null into an empty string.
    return nullptr;
}

const char* TriangulationErrorC::what() const noexcept
{
    const char* szMessage = GetMessage();
    return szMessage ? szMessage : "";
}

LogicalErrorC::LogicalErrorC(ErrorKind Kind) : TriangulationErrorC(Kind)
{
    // Checked after the base constructor, so the trace line is already written when a kind from
    // the wrong range arrives here.
    VERIFY(20000 <= Kind && Kind <= 29999);
}

RuntimeErrorC::RuntimeErrorC(ErrorKind Kind) : TriangulationErrorC(Kind)
{
    VERIFY(30000 <= Kind && Kind <= 39999);
}

} // namespace TRI
