#pragma once

#include "Lines/KVX_RoadComboLine.hpp"

/// The controls that place the design point relative to the reference line. Each edit has the method compute again.
namespace KVX {

/// An offset, across or up, of at most a kilometre.
class DefOffsetComboLineC : public DistanceInComboLineC {
public:
    DefOffsetComboLineC(const StringC& strLabel, int nItemId, ScaleModeT eScaleMode);

protected:
    /// The item has been written and announced; the computation follows.
    virtual void OnOffsetStored() {}
    void OnInputChanged() override;
};

/// Tells the surveyor of an offset that lies on the unexpected side, but keeps it.
class DefHosStkRefComboLineC : public DefOffsetComboLineC {
public:
    DefHosStkRefComboLineC();

protected:
    void OnOffsetStored() override;
};

class DefVosStkRefComboLineC : public DefOffsetComboLineC {
public:
    DefVosStkRefComboLineC();

protected:
    void OnOffsetStored() override;
};

class DefHos2ndLinComboLineC : public DefOffsetComboLineC {
public:
    DefHos2ndLinComboLineC();
};

class DefVos2ndLinComboLineC : public DefOffsetComboLineC {
public:
    DefVos2ndLinComboLineC();
};

/// Refuses an angle of zero, at which the stake line would never leave the centreline.
class DefOffsetAngleToCtlInOutComboLineC : public AngleInComboLineC {
public:
    DefOffsetAngleToCtlInOutComboLineC();

protected:
    void OnInputChanged() override;
};

class DefManualHeightInOutCombolineC : public DistanceInComboLineC {
public:
    DefManualHeightInOutCombolineC();

protected:
    void OnInputChanged() override;
};

/// Switches one of the definitions on and off.
class DefinitionCheckBoxC : public RoadCheckBoxC {
public:
    using RoadCheckBoxC::RoadCheckBoxC;

protected:
    /// The item has been written and announced; the computation follows.
    virtual void OnFlagStored() {}
    void OnToggled() override;
};

class DefUseManualHeightInOutCheckBoxC : public DefinitionCheckBoxC {
public:
    DefUseManualHeightInOutCheckBoxC();

protected:
    void OnFlagStored() override;
};

class ApplyDefOffCheckBoxC : public DefinitionCheckBoxC {
public:
    ApplyDefOffCheckBoxC();

protected:
    void OnFlagStored() override;
};

class ApplyTogHosCheckBoxC : public DefinitionCheckBoxC {
public:
    ApplyTogHosCheckBoxC();

protected:
    void OnFlagStored() override;
};

class ApplyDefOff2ndLineCheckBoxC : public DefinitionCheckBoxC {
public:
    ApplyDefOff2ndLineCheckBoxC();
};

class ApplyDefOffAngToCtlCheckBoxC : public DefinitionCheckBoxC {
public:
    ApplyDefOffAngToCtlCheckBoxC();
};

class ApplyDefHosStkRefCheckBoxC : public DefinitionCheckBoxC {
public:
    ApplyDefHosStkRefCheckBoxC();
};

} // namespace KVX
