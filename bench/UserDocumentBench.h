#pragma once

// The anchor of the start-up benchmarks: the bare remoting call that fetches
// the user document from the development server, with nothing of the
// framework around it. A start-up is measured against it.

#include "devserver/DevServer.h"
#include "devserver/SecurityDestination.h"
#include "rt/core/Singletons.h"
#include "rt/remoting/Operation.h"
#include "rt/remoting/RemoteObject.h"
#include "rt/remoting/Responder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

// Runs the loop until done() holds, or gives up after a long while (a lost
// server must not hang the benchmark); answers done().
inline bool waitFor(const std::function<bool()>& done)
{
    for (int turns = 0; turns < 100000 && !done(); ++turns)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

inline void bareUserDocumentCall(benchmark::State& state, const devserver::DevServerOptions& options = {})
{
    devserver::DevServer server(options);
    if (!server.start()) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    const QString request =
        QStringLiteral("<user preference=\"true\" acl=\"true\"><application name=\"vesk\"/></user>");
    for (auto _ : state) {
        rt::Singletons::resetAll();
        auto remote = rt::remoting::RemoteObject::create(devserver::SecurityDestination::NAME);
        remote->setEndpoint(server.endpoint());
        bool answered = false;
        const auto done = [&answered](const rt::Value&) { answered = true; };
        remote->getOperation(QStringLiteral("getUserXML"))
            ->send({rt::Value(QString()), rt::Value(QString()), rt::Value(QString()), rt::Value(request)})
            ->addResponder(rt::remoting::Responder::create(done, done));
        if (!waitFor([&answered] { return answered; })) {
            state.SkipWithError("the server did not answer");
            break;
        }
    }
    rt::Singletons::resetAll();
    state.SetItemsProcessed(state.iterations());
}

} // namespace bench
