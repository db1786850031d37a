/*
 * Connects subjects to observers and calls the observers' handlers on Notify. Both sides record
 * the link, and whichever dies first removes itself from the other. Handlers may attach, detach or
 * destroy observers, or even the subject, while a notification runs.
 */
#include "OBS_Observer.hpp"

namespace OBS {

struct SubjectC::LinksC {
    /// Null where an observer left during a notification: the positions must hold until the outermost has ended.
    std::vector<ObserverC*> aObservers;
    int nNotifying = 0;

    void Remove(ObserverC* poObserver)
    {
        std::replace(aObservers.begin(), aObservers.end(), poObserver, static_cast<ObserverC*>(nullptr));
        Compact();
    }

    void Compact()
    {
        // Erasing during a notification would shift the entries and make the running loop skip
        // one.
        if (nNotifying == 0)
            std::erase(aObservers, nullptr);
    }
};

SubjectC::~SubjectC()
{
    if (!m_poLinks)
        return;
    for (ObserverC*& poObserver : m_poLinks->aObservers)
        if (poObserver)
            std::erase(std::exchange(poObserver, nullptr)->m_aSubjects, this);
}

void SubjectC::Notify(int nCode, int nValue) const
{
    if (!m_poLinks)
        return;

    struct PassC {
        // Shares ownership, so the list outlives a subject that a handler destroys. The destructor
        // lowers the count even if a handler throws.
        std::shared_ptr<LinksC> poLinks;
        ~PassC()
        {
            --poLinks->nNotifying;
            poLinks->Compact();
        }
    } const oPass{m_poLinks};
    ++oPass.poLinks->nNotifying;

    const std::vector<ObserverC*>& aObservers = oPass.poLinks->aObservers;
    // The count is taken once, so an observer attached by a handler waits for the next
    // notification. An index also survives the vector growing.
    for (std::size_t n = 0, nCount = aObservers.size(); n < nCount; ++n) {
        if (!aObservers[n])
            continue;
        // Keeps the handler alive if it destroys its own observer.
        const std::shared_ptr<ObserverC::HandlerT> poHandler = aObservers[n]->m_poHandler;
        (*poHandler)(nCode, nValue);
    }
}

ObserverC::ObserverC(HandlerT fnHandler) : m_poHandler(std::make_shared<HandlerT>(std::move(fnHandler))) {}

ObserverC::~ObserverC()
{
    DetachAll();
}

void ObserverC::Attach(const SubjectC& oSubject)
{
    if (IsAttachedTo(oSubject))
        return;
    if (!oSubject.m_poLinks)
        oSubject.m_poLinks = std::make_shared<SubjectC::LinksC>();
    oSubject.m_poLinks->aObservers.push_back(this);
    m_aSubjects.push_back(&oSubject);
}

void ObserverC::Detach(const SubjectC& oSubject)
{
    if (std::erase(m_aSubjects, &oSubject) > 0)
        oSubject.m_poLinks->Remove(this);
}

void ObserverC::DetachAll()
{
    while (!m_aSubjects.empty())
        Detach(*m_aSubjects.back());
}

void ObserverC::MoveTo(const SubjectC& oSubject)
{
    DetachAll();
    Attach(oSubject);
}

bool ObserverC::IsAttachedTo(const SubjectC& oSubject) const
{
    return std::ranges::find(m_aSubjects, &oSubject) != m_aSubjects.end();
}

} // namespace OBS
