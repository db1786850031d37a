#pragma once

#include "GUI_Dialog.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

#include <array>

namespace QAF {

/// A page of stock lines that the surveyor has put together.
struct DisplayMaskC {
    static constexpr int MAX_NAME_SIZE = 6;
    static constexpr int LINE_COUNT = 10;

    StringC strName;
    std::array<int, LINE_COUNT> anLines{}; ///< `StockLineT`; spacers at the end are not shown.
};

/// The four display masks that an application has for a sensor, as they are in the settings archive.
class DisplayMaskSetC {
public:
    static constexpr int MASK_COUNT = 4;

    DisplayMaskSetC(int nApplication, SDI::MeasSysT eSensor) : m_nApplication(nApplication), m_eSensor(eSensor) {}
    explicit DisplayMaskSetC(const AppConfigModelC& oModel);

    DisplayMaskC Get(int nIndex) const;
    /// Stores the mask, and announces `AE_DisplayMaskChanged`.
    bool Set(int nIndex, const DisplayMaskC& oMask) const;
    /// `GUI::NO_ID` if no mask has that name.
    int Find(const StringC& strName) const;

    DisplayMaskC GetDefault(int nIndex) const;
    /// The lines that a mask can show with this sensor.
    std::vector<int> GetOfferedLines() const;

private:
    int GetSetNumber(int nIndex) const;

    int m_nApplication;
    SDI::MeasSysT m_eSensor;
};

/// The line that chooses a display mask, or none. While it has the focus, F3 edits the mask chosen.
class DisplayMaskCtrlC : public GUI::ComboLineCtrlC {
public:
    /// Starts on the model's mask. Writing the choice back is the page's business, or use `BindToModel`.
    explicit DisplayMaskCtrlC(AppConfigModelC* poModel, const StringC& strLabel = {});

    /// "<None>" for none.
    StringC GetSelectedName() const { return GetString(); }
    /// An unknown name selects none.
    void SetSelectedName(const StringC& strName);
    bool HasMask() const { return GetSelectedIndex() > 0; }
    /// False if none is chosen.
    bool EditSelectedMask() const;
    /// The dialog's `Refresh` shows the model's mask, and its `Store` sets it.
    DisplayMaskCtrlC& BindToModel();

    GUI::ItemValueC GetItemValue() const override { return GetSelectedName(); }
    void SetItemValue(const GUI::ItemValueC& oValue) override { SetSelectedName(oValue.GetOr(StringC())); }
    void MergeKeys(GUI::KeySetT& aKeys) const override;

private:
    void ListMasks();
    void OnApplicationEvent(int nCode, int nValue);

    UTL::RefPtrC<AppConfigModelC> m_poConfig;
    OBS::ObserverC m_oEventObserver{this, &DisplayMaskCtrlC::OnApplicationEvent};
};

/// The page that shows a display mask on a survey model. It follows changes to the mask.
class DisplayMaskDialogC : public GUI::DialogC {
public:
    DisplayMaskDialogC(const DisplayMaskSetC& oMasks, int nIndex, GUI::ModelC* poSurveyModel);

    /// The page for the mask that the settings name; null if they name none.
    static std::unique_ptr<DisplayMaskDialogC> Create(const AppConfigModelC& oConfig, GUI::ModelC* poSurveyModel);

    /// The title for its tab.
    StringC GetMaskName() const { return m_oMasks.Get(m_nIndex).strName; }

protected:
    void CreateCtrls() override;

private:
    void OnApplicationEvent(int nCode, int nValue);

    DisplayMaskSetC m_oMasks;
    int m_nIndex;
    OBS::ObserverC m_oEventObserver{this, &DisplayMaskDialogC::OnApplicationEvent};
};

/// Opens the editor of a mask on top of whatever runs; false if there is none of that name. A model that names the mask
/// follows when it is renamed.
bool EditDisplayMask(AppConfigModelC& oConfig, const StringC& strName);

} // namespace QAF
