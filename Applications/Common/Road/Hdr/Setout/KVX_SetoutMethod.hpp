#pragma once

#include "Data/KVX_Stringline.hpp"
#include "KSN_Dtm.hpp"
#include "KVX_Ids.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVX {

class CogoPointStorerC;
class CogoUtilsC;
class InfoPageConfigC;
class MenuConfigC;

/// One way of staking or checking. It turns positions into the items of its setout model.
///
/// For each position this class projects onto the centreline, cuts the cross section, warns, and evaluates the
/// shifts; then it calls ComputeMeasuredPoint, which is the kind's own; then come terrain heights and guidance.
/// A kind's constructor hands over its model with SetModel, a leaf's its two configurations.
class SetoutMethodI : public OBS::CommandC, public GUI::ModelHandlerC {
public:
    SetoutMethodI();
    ~SetoutMethodI() override;

    int GetMethodId() const;
    SetoutModelC* GetSetoutModel() const { return GetModelAs<SetoutModelC>(); }
    InfoPageConfigC* GetInfoPageConfig() const { return m_poInfoPageConfig.get(); }
    const MenuConfigC* GetExtraMenuConfig() const { return m_poExtraMenuConfig.get(); }

    /// While measuring, the active method takes commands from the road model's subject too.
    virtual bool Activate();
    virtual void Deactivate() { m_oCommandObserver.DetachAll(); }
    /// Before new work: arms the warnings again.
    virtual void Reset();
    /// One of the SMC_ commands.
    virtual void ExecuteCommand(int nCommand);

    /// Computes the point to stake from MVI_DefSta and the offsets. With a new chainage the tangent is found afresh.
    virtual ResultT ComputeDesignPoint(bool bNewChainage) = 0;
    /// Makes the point MVI_DefEst, MVI_DefNor the one to stake, by finding its chainage and offset.
    virtual ResultT ApplyDefinedPoint() { return KVX_NotSupported; }
    /// Makes a chainage the one to stake and announces that. If the method has no point there, the surveyor is told
    /// why and the chainage last accepted comes back, with its point.
    ResultT TryChainage(const ChainageC& oChainage);

    // The step keys, and taking the measured chainage
    bool DefineDesignPoint();
    bool DefineMirroredDesignPoint();
    bool EqualiseDefinedChainage();

    /// True if the vector is to be added to the measured position.
    virtual bool CorrectPosition(const GMP::Point3DC& /*oMeasured*/, GMP::CoordC& /*oCorrection*/) { return false; }
    /// The chainage of the road model's current position; empty beyond the centreline's ends.
    virtual ChainageC ProjectCurrentPosition() const;
    /// Writes the values of any point against the centreline and the reference line into any model, without warnings.
    virtual void ComputeCentrelineData(const GMP::Point3DC& oPoint, SetoutModelC& oModel) const;
    /// A further group of items for the models that ComputeCentrelineData fills.
    virtual std::unique_ptr<SetoutDataI> CreateExtraSetoutData() const { return nullptr; }
    // How the COGO tool shows and stores those models
    virtual std::unique_ptr<CogoUtilsC> CreateCogoUtils() const;
    virtual std::unique_ptr<CogoPointStorerC> CreateCogoPointStorer() const;

    virtual bool IsStringlineMethod() const;
    /// An extension may rewrite the chainage; callers go on with the new one.
    virtual bool IsChainageValid(ChainageC& oChainage) const { return oChainage.IsChainageValid(); }

    /// Writes MVI_DefShfHos and MVI_DefShfVos, and tells whether both have a value there.
    bool ComputeShiftAtChainage(ChainageC oChainage);
    /// With a manual height, makes that and the height offset the height to stake. False without one.
    bool UpdateDefinedHeight();
    /// Nothing off the terrain model, or if there is none with that index.
    static std::optional<KSN::DtmResultC> ComputeDtmHeight(const GMP::Point3DC& oPoint, std::size_t iDtm);

    /// The elements of the centreline at the last position; null without a foot.
    const KSN::InfoPtrC& GetProjectionInfo() const { return m_spProjectionInfo; }
    void ClearCachedValues() { m_spProjectionInfo.reset(); }

protected:
    void SetInfoPageConfig(std::unique_ptr<InfoPageConfigC> poConfig);
    void SetExtraMenuConfig(std::unique_ptr<MenuConfigC> poConfig);

    void UpdateStakeValues();
    void ClearCentrelineItems();

    // For each position, in this order
    virtual void CheckWorkingCorridor(const KSN::Project3DResultC& oFoot);
    /// An override puts the names of its missing lines into MVI_ErrNamLin1 to 3; this one then warns, once.
    virtual void CheckNamedItems();
    /// The kind's own values and the stake differences.
    virtual void ComputeMeasuredPoint() = 0;
    /// Adds what is drawn beside the layer in the cross section: here the reference line and the terrain.
    virtual void AddDtmSectionEdges();

    /// Warns that there is no shift at a chainage. While positions stream in, only once until there is one again.
    void ShowMessageOnce(bool bShiftIsValid);

private:
    bool UpdateCentrelineValues();
    KSN::ProjectionPtrC ProjectOnCentreline(const RoadStringlineC& oCentreline, const ValueC& oStakeDistance) const;
    bool IsStakeLineAtAnAngle(const ValueC& oStakeDistance) const;
    ValueC ComputeOffsetDirection(const ValueC& oStakeDistance, const ValueC& oTangent);
    void UpdateCrossSections(const RoadStringlineC& oCentreline, const ChainageC& oChainage);
    void WarnLineExtensions(RoadStringlineC& oCentreline, const KSN::Project3DResultC& oFoot);
    void ProjectOnSecondLine();
    void ForgetSecondLine();
    void UpdateDtmHeights();
    void UpdateSecondDtmHeights();
    CrossSectionEdgePtrC ComputeDtmSectionEdge(std::size_t iDtm) const;

    std::unique_ptr<InfoPageConfigC> m_poInfoPageConfig;
    std::unique_ptr<MenuConfigC> m_poExtraMenuConfig;
    OBS::ObserverC m_oCommandObserver{[this](int nCommand, int) { ExecuteCommand(nCommand); }};
    KSN::InfoPtrC m_spProjectionInfo;
    bool m_bCorridorWarningShown = false;
    bool m_bLineNamesShown = false;
    bool m_bShiftMessageShown = false;
};

/// Owns the methods of a configuration, and knows the active one.
class SetoutMethodContainerC {
public:
    virtual ~SetoutMethodContainerC();

    /// False if the id is taken or there are twenty already.
    bool AddSetoutMethod(std::unique_ptr<SetoutMethodI> poMethod);
    const std::vector<std::unique_ptr<SetoutMethodI>>& GetSetoutMethods() const { return m_apoMethods; }
    SetoutMethodI* GetSetoutMethod(int nMethodId) const;

    SetoutMethodI* GetActiveSetoutMethod() const { return m_poActive; }
    /// An id that no method has leaves none active, and gives false.
    bool SetActiveSetoutMethod(int nMethodId);

private:
    std::vector<std::unique_ptr<SetoutMethodI>> m_apoMethods;
    SetoutMethodI* m_poActive = nullptr;
};

} // namespace KVX
