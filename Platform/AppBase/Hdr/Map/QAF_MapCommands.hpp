#pragma once

#include "Map/QAF_MapDialog.hpp"

namespace QAF {

/// What a command acts on: a map's selection and the place of its last tap. The map must outlive it.
class SelectionInfoC {
public:
    explicit SelectionInfoC(MapDialogC& oMap) : m_poMap(&oMap) {}

    MapDialogC& GetMap() const { return *m_poMap; }
    /// The job point selected last; null if there is none.
    ODM::PointRefC GetJobPoint() const;
    /// The selected point of any layer; empty if there is none.
    GMP::Point3DC GetSelectedPosition() const;
    /// Empty outside the plan view.
    GMP::Point3DC GetTapPosition() const;

private:
    MapDialogC* m_poMap;
};

/// Makes the stock commands; `MapDialogC::AddStockCommands` is the short way to use it.
class MapCommandFactoryContainerC {
public:
    /// Null for the separator.
    static CommandPtrC CreateCommandObject(MapCommandT eCommand, const SelectionInfoC& oSelection);
    static StringC GetText(MapCommandT eCommand);
};

/// Copies the selected CAD entity into the data job, one point for each vertex.
class ImportCadEntityCommandC : public UTL::CommandI {
public:
    enum EntityKindT { CEK_Any, CEK_Point, CEK_Vertices };

    explicit ImportCadEntityCommandC(MapDialogC& oMap, EntityKindT eKind = CEK_Any) : m_oMap(oMap), m_eKind(eKind) {}

    void Execute() override { Import(); }
    bool IsEnabled() const override { return !GetSelectedEntity().IsNull(); }

protected:
    MapDialogC& GetMap() const { return m_oMap; }
    /// The first selected entity of this command's kind, or null.
    ODM::FeatureRefC GetSelectedEntity() const;
    /// Gives the first of the new points, which are named after the entity; null, after a message, on failure.
    ODM::PointRefC Import() const;

private:
    MapDialogC& m_oMap;
    EntityKindT m_eKind;
};

} // namespace QAF
