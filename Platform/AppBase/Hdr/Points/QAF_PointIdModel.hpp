#pragma once

#include "GUI_Model.hpp"

namespace QAF {

/// The id of the next point or line. An `IdGeneratorC` fills it, and the stock line for the point id shows it.
///
/// A model that stands for another one overrides `GetIdState`, and so shares the other's id and its subject.
class PointIdModelC : public GUI::ModelC {
public:
    /// What the id's subject notifies.
    enum IdEventT { EV_PointIdChanged = 1, EV_IndividualChanged };

    struct IdStateC {
        StringC strId;
        bool bEntered = false;
        bool bIndividual = false;
        OBS::SubjectC oSubject;
    };

    const StringC& GetPointId() const { return GetIdState().strId; }
    void SetPointId(const StringC& strId, bool bNotify = true);
    /// For an id that the surveyor has typed: a generator's `Refresh` keeps it.
    void EnterPointId(const StringC& strId);
    bool IsEntered() const { return GetIdState().bEntered; }

    /// An individual id is for one point only, and does not move the running ids on.
    bool IsIndividual() const { return GetIdState().bIndividual; }
    void SetIndividual(bool bIndividual);

    OBS::SubjectC& GetIdSubject() const { return GetIdState().oSubject; }
    virtual IdStateC& GetIdState() const { return m_oIdState; }

private:
    mutable IdStateC m_oIdState;
};

} // namespace QAF
