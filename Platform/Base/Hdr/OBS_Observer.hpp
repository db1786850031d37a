#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace OBS {

class ObserverC;

/// Whatever can be sent a code with a value: the receiver of a function key, the usual target of an observer.
class CommandC {
public:
    virtual ~CommandC() = default;
    virtual void OnCommand(int /*nCode*/, int /*nValue*/) {}
};

/// Sends (code, value) to its observers, at once and in the order in which they attached.
///
/// Notifications may nest. Inside one, an observer may attach, detach or die, and the subject may die; an observer
/// that attaches or reattaches is first called for the next one. A copy of a subject has no observers, and
/// assigning to a subject leaves its own alone.
class SubjectC {
public:
    SubjectC() = default;
    SubjectC(const SubjectC&) {}
    SubjectC& operator=(const SubjectC&) { return *this; }
    virtual ~SubjectC();

    void Notify(int nCode = 0, int nValue = 0) const;

private:
    friend class ObserverC;
    struct LinksC;

    /// Shared with the notifications in progress, which must outlive the subject.
    mutable std::shared_ptr<LinksC> m_poLinks;
};

/// A member that listens to any number of subjects. Destroying either end detaches.
///
///     OBS::ObserverC m_oModelObserver{this, &PageC::OnModelChanged};   // void OnModelChanged(int nCode, int nValue)
///     OBS::ObserverC m_oUnitObserver{[this](int, int) { UpdateFromModel(); }};
class ObserverC final {
public:
    using HandlerT = std::function<void(int nCode, int nValue)>;

    explicit ObserverC(HandlerT fnHandler);
    explicit ObserverC(CommandC* poReceiver) : ObserverC(poReceiver, &CommandC::OnCommand) {}

    template <class OwnerT, class BaseT>
    ObserverC(OwnerT* poOwner, void (BaseT::*fnMethod)(int, int))
        : ObserverC([poOwner, fnMethod](int nCode, int nValue) { (poOwner->*fnMethod)(nCode, nValue); })
    {
    }

    template <class OwnerT, class BaseT>
    ObserverC(OwnerT* poOwner, void (BaseT::*fnMethod)())
        : ObserverC([poOwner, fnMethod](int, int) { (poOwner->*fnMethod)(); })
    {
    }

    ~ObserverC();
    ObserverC(const ObserverC&) = delete;
    ObserverC& operator=(const ObserverC&) = delete;

    /// Attaching twice delivers once.
    void Attach(const SubjectC& oSubject);
    void Detach(const SubjectC& oSubject);
    void DetachAll();
    /// Leaves all other subjects.
    void MoveTo(const SubjectC& oSubject);

    bool IsAttached() const { return !m_aSubjects.empty(); }
    bool IsAttachedTo(const SubjectC& oSubject) const;

private:
    friend class SubjectC;

    /// Shared with the call in progress, in case the handler destroys this observer.
    std::shared_ptr<HandlerT> m_poHandler;
    std::vector<const SubjectC*> m_aSubjects;
};

} // namespace OBS
