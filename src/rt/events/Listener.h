#pragma once

#include "rt/core/OwnerRef.h"
#include "rt/events/Event.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace rt {

class Function;

// An event listener: a member function of an rt::Object (the owner is held
// weakly: a dead owner's listener is skipped and pruned), a callable with an
// identity of its own (keep the Listener to remove it later), a callable bound
// to an owner's lifetime, or a Function value.
//
// Two listeners are the same registration when they name the same owner and
// member function, the same callable identity, or the same Function object.
class Listener {
public:
    using Callback = std::function<void(const EventPtr&)>;

    Listener() = default;

    // obj->method(event) where the method takes the event as shared_ptr<E>; an
    // event that is no E is not delivered (and logged).
    template <class T, class E>
    Listener(T* owner, void (T::*method)(const std::shared_ptr<E>&))
    {
        static_assert(std::is_base_of_v<Object, T>, "listener owners are rt::Objects");
        static_assert(std::is_base_of_v<Event, E>, "listeners take events");
        if (!owner)
            return; // an invalid listener, ignored by dispatchers
        setOwner(owner);
        setMethodKey(method);
        m_call = [owner, method](const EventPtr& e) {
            if constexpr (std::is_same_v<E, Event>) {
                (owner->*method)(e);
            } else {
                if (auto typed = std::dynamic_pointer_cast<E>(e))
                    (owner->*method)(typed);
                else
                    reportTypeMismatch(e);
            }
        };
    }
    // Forwarding: another dispatcher's dispatchEvent registered as a listener.
    template <class T>
    Listener(T* owner, bool (T::*method)(const EventPtr&))
    {
        static_assert(std::is_base_of_v<Object, T>, "listener owners are rt::Objects");
        if (!owner)
            return;
        setOwner(owner);
        setMethodKey(method);
        m_call = [owner, method](const EventPtr& e) { (owner->*method)(e); };
        // Comparing pointers to virtual members is left to the compiler by
        // the language; a wrong "no" only costs a clone.
        if constexpr (requires { static_cast<bool (T::*)(const EventPtr&)>(&T::dispatchEvent); })
            m_forwards = method == static_cast<bool (T::*)(const EventPtr&)>(&T::dispatchEvent);
    }
    template <class T>
    Listener(const std::shared_ptr<T>& owner, void (T::*method)(const EventPtr&)) : Listener(owner.get(), method)
    {
    }

    // A callable with a fresh identity.
    static Listener function(Callback callback);
    // A callable that lives as long as the owner (held weakly), with a fresh identity.
    static Listener bound(const Object* owner, Callback callback);
    // A Function value, called with the event as its one argument; identity is the Function.
    static Listener value(const std::shared_ptr<Function>& function);

    bool isValid() const { return static_cast<bool>(m_call); }
    // False once a weakly held owner has died.
    bool isAlive() const;
    // Calls the listener; a shared-owned owner is kept alive for the call.
    void invoke(const EventPtr& event) const { tryInvoke(event); }
    // As invoke; false (and nothing called) when the owner has died.
    bool tryInvoke(const EventPtr& event) const;

    bool operator==(const Listener& other) const;
    bool operator!=(const Listener& other) const { return !(*this == other); }

    // The object or Function value the listener belongs to (null for a plain callable).
    const void* owner() const { return m_identity; }
    // True for an owner's own dispatchEvent: the listener hands the event on
    // and keeps nothing of it.
    bool forwards() const { return m_forwards; }

    // The owner that the innermost listener call under way holds alive (null
    // when none does): a dispatcher forwarding from its own registration
    // need not keep itself alive a second time.
    static const Object* ownerHeldByCall() { return s_heldByCall; }

private:
    void setOwner(const Object* owner);
    template <class M>
    void setMethodKey(M method)
    {
        static_assert(sizeof(M) <= sizeof(m_key), "member pointer too large");
        m_key.fill(0);
        std::memcpy(m_key.data(), &method, sizeof(M));
    }
    static void reportTypeMismatch(const EventPtr& event);

    static inline const Object* s_heldByCall = nullptr;

    const void* m_identity = nullptr;
    OwnerRef m_owner;
    std::array<unsigned char, 2 * sizeof(void*)> m_key{};
    std::uint64_t m_id = 0;
    bool m_forwards = false;
    std::shared_ptr<void> m_keepAlive; // a Function value
    Callback m_call;
};

} // namespace rt
