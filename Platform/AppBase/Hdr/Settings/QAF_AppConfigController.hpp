#pragma once

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Tabs.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace QAF {

/// Loads, shows and stores the settings of an `AppConfigModelC`. It loads and stores without ever being shown.
///
/// A control whose id is that of an item is filled from the item and written to it at each edit. OK stores the settings
/// if they were changed, and any other way out brings the stored ones back. F5 sets the defaults.
/// Unlike those of its bases, the hooks of this class do work: an override calls them.
class AppConfigControllerC : public GUI::TabbedControllerC {
public:
    explicit AppConfigControllerC(AppConfigModelC* poModel = nullptr);

    AppConfigModelC* GetConfigModel() const { return GetModelAs<AppConfigModelC>(); }

    /// Hands the model's entry to `ReadConfigSet`, and marks the model as loaded and unchanged. False without a model.
    virtual bool LoadConfigData();
    /// For a subclass's constructor: loads unless the model has been loaded.
    bool LoadOnce();
    /// Writes the entry through `WriteConfigSet`, changed or not.
    virtual bool StoreConfigData();

    /// Any page's control, or null.
    template <class T = GUI::BaseCtrlC>
    T* GetCtrl(int nId) const
    {
        return GetTabbedDialog()->GetCtrl<T>(nId);
    }

    /// Edits the display mask chosen on the screen in front, or else the model's. Other controllers may call it too.
    void OnF3Pressed() override;
    void OnF5Pressed() override;

protected:
    /// The base reads the display mask and the log settings. A null archive means the defaults: there is no entry, or
    /// none of a version that is accepted. An override calls the base exactly if its `WriteConfigSet` does.
    virtual void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive);
    virtual void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive);
    /// Whether an entry of another version is read all the same; the archive tells `ReadConfigSet` its version.
    virtual bool IsVersionAccepted(std::uint32_t /*ulEntryVersion*/) const { return false; }

    /// The surveyor has changed a control that has an id. The base writes it to the item of that id, if there is one.
    virtual void StoreItemValue(int nEvent, int nCtrlId);

    /// Leaving with Back brings the stored settings back; a mask that they choose and that the editor has renamed
    /// meanwhile (it is stored at once) stays chosen under its new name.
    void OnLeave(int nExitCode) override;
    void OnDialogRefresh(GUI::DialogC& oDialog) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;

    /// Back has brought the stored settings back: a mask that they choose and that the editor has renamed meanwhile (it
    /// is stored at once) stays chosen under its new name, and so stored. An override follows a choice kept elsewhere.
    virtual void FollowRenamedMask();
};

} // namespace QAF
