/*
 * Gives layers and alignments a common base with a name and an active flag. Accept calls the
 * visitor's method for the concrete type, so code that holds only an ElementC can treat the two
 * differently without a cast.
 */
#pragma once

#include "UTL_String.hpp"

#include <algorithm>

namespace CNV {

// Only declared, because the headers that define them include this one.
class AlignmentElmC;
class LayerElmC;

class ElementVisitorI {
public:
    virtual ~ElementVisitorI() = default;
    virtual void VisitLayer(const LayerElmC& oLayer) = 0;
    virtual void VisitAlignment(const AlignmentElmC& oAlignment) = 0;
};

/// What every design is read into. Only active elements are converted. Names compare exactly.
class ElementC {
public:
    explicit ElementC(StringC strName) : m_strName(std::move(strName)) {}
    virtual ~ElementC() = default;

    virtual void Accept(ElementVisitorI& oVisitor) const = 0;

    const StringC& GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }
    bool IsActive() const { return m_bActive; }
    void SetActive(bool bActive) { m_bActive = bActive; }

private:
    StringC m_strName;
    bool m_bActive = true;
};

} // namespace CNV
