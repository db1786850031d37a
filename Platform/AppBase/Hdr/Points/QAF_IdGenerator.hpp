#pragma once

#include "ODM_Database.hpp"
#include "Points/QAF_PointIdModel.hpp"

namespace QAF {

/// The id that follows another: its last run of digits counts up and keeps its width ("Scan0009" to "Scan0010"); an
/// id without digits gets a 1. Empty if the result would be longer than an id may be.
StringC IncrementId(const StringC& strId);

/// Proposes the ids of new points or lines. Each kind is one sequence, shared by all generators and remembered.
///
/// The sequence goes on from the id last stored, whoever chose it, and passes over ids that the job holds. An
/// individual id is used once and leaves the sequence where it was.
class IdGeneratorC {
public:
    enum KindT { IK_GnssPoints = 0, IK_TpsPoints = 1, IK_AuxiliaryPoints = 4, IK_Lines = 5 };

    enum ModeT {
        GM_Proposal,
        GM_Manual,   ///< The surveyor has given the id: `Refresh` leaves it alone.
        GM_Stakeout, ///< The target has no id to lend, as on a terrain model: entering the mode proposes one.
    };

    /// The code of a notification is a set of these flags.
    enum ChangeT { CF_Id = 1, CF_Individual = 4 };

    /// The model may be null. Without a job, ids are checked against the measurement job of the moment.
    explicit IdGeneratorC(KindT eKind, PointIdModelC* poModel = nullptr, ODM::DbDatabaseC oJob = {});

    void SetModel(PointIdModelC* poModel) { m_poModel = poModel; }
    PointIdModelC* GetModel() const { return m_poModel.get(); }
    void SetKind(KindT eKind) { m_eKind = eKind; }
    void SetMode(ModeT eMode);
    ModeT GetMode() const { return m_eMode; }

    /// Does not advance.
    StringC GetNextPointId() const;
    /// Gives the model the next id, unless it holds one that the surveyor has typed and not yet stored.
    bool Refresh();
    /// Drops a typed or individual id, and gives the model the next one.
    void Reset();
    /// Gives the model the next id if it has none. False without a model.
    bool GenerateNextPointIdBeforeStore();
    /// Advances past the model's id, and gives the model the next one. False without a model.
    bool GenerateNextPointIdAfterStore();
    /// Advances past an id that was stored without the model.
    void MarkAsUsed(const StringC& strId);

    bool IsIndividual() const { return m_poModel && m_poModel->IsIndividual(); }
    /// What SHIFT F5 does on a measuring screen. Going back to running ids proposes the next one.
    void ToggleIndividual();
    /// The label of that key: the state that it leads to.
    UTL::TextC GetToggleKeyText() const;

    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    bool IsTaken(const ODM::DbDatabaseC& oJob, const StringC& strId) const;
    StringC GetFirstId() const;
    void Propose();

    KindT m_eKind;
    ModeT m_eMode = GM_Proposal;
    UTL::RefPtrC<PointIdModelC> m_poModel;
    ODM::DbDatabaseC m_oJob;
    OBS::SubjectC m_oSubject;
};

} // namespace QAF
