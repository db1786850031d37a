#pragma once

#include <cstdint>
#include <exception>

namespace TRI {

/// Why the engine gave up. The numbers are shown to the surveyor.
enum ErrorKind : std::int32_t {
    EK_CrossesConstraint = 20000,
    EK_EdgeInDelaunay,
    EK_InvalidConstraint,
    EK_SameNodes,
    EK_FeatureNotFound,
    EK_FeatureExists,
    EK_NotDelaunay,
    EK_EmptyTriangulation,
    EK_NodeOutside,
    EK_TooFewNodes,
    EK_InvalidArgument,
    EK_NotImplemented,
    EK_Extrapolation,
    EK_NotEnclosed,

    EK_Degenerate = 30000,
    EK_Internal,
    EK_NotTerrainModel,
    EK_HoleInTerrainModel,
    EK_InvalidFeature,
    EK_JobRead,
    EK_JobWrite,
};

/// What every failure of the engine throws. Nothing is rolled back: discard a triangulation whose edit threw.
class TriangulationErrorC : public std::exception {
public:
    ErrorKind GetKind() const { return m_eKind; }
    /// Null for a kind that the engine does not know.
    const char* GetMessage() const;
    const char* what() const noexcept override;

protected:
    explicit TriangulationErrorC(ErrorKind eKind);

private:
    ErrorKind m_eKind;
};

/// The caller asked for something that cannot be done with its data: kinds 20000 to 29999.
class LogicalErrorC : public TriangulationErrorC {
public:
    explicit LogicalErrorC(ErrorKind Kind);
};

/// Degenerate geometry, an inconsistency or a failure of the job: kinds 30000 to 39999.
class RuntimeErrorC : public TriangulationErrorC {
public:
    explicit RuntimeErrorC(ErrorKind Kind);
};

} // namespace TRI
