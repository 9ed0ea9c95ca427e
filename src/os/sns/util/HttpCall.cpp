/*
 * Sends one request and turns the loader's completion or failure events into a single callback
 * form. The owner is held only weakly, and its life is checked when the event arrives.
 */
#include "os/sns/util/HttpCall.h"

#include "rt/core/WeakRef.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/net/HttpLoader.h"

namespace os::sns::util {

void HttpCall::send(const rt::HttpRequest& request, const rt::Object* owner, Answer answer)
{
    const auto loader = rt::HttpLoader::create();
    const rt::WeakRef<const rt::Object> alive(owner);
    const auto heard = [alive, answer = std::move(answer)](const rt::EventPtr& event) {
        const auto from = std::dynamic_pointer_cast<rt::HttpLoader>(event->target());
        const auto guard = alive.lock();
        // An answer may capture its owner as a raw pointer, so it must not run without this check;
        // `guard` also keeps the owner alive during the call.
        if (!from || !guard)
            return;
        answer(event->type() == rt::Event::COMPLETE, from->data());
    };
    for (const QString& type :
         {rt::Event::COMPLETE, rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR})
        loader->addEventListener(type, rt::Listener::function(heard));
    loader->load(request);
}

} // namespace os::sns::util
