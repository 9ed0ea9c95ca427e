#pragma once

#include "rt/net/HttpRequest.h"

#include <QByteArray>

#include <functional>

namespace rt {
class Object;
}

namespace os::sns::util {

// One HTTP request of the sharing layer and its one answer: `answer(ok,
// body)` on a later turn, `ok` for a completed transfer (a status below 400),
// false for every failure, an empty address included. The answer is dropped
// once `owner` is gone; the loader keeps itself alive until it answers.
class HttpCall {
public:
    HttpCall() = delete;

    using Answer = std::function<void(bool ok, const QByteArray& body)>;

    static void send(const rt::HttpRequest& request, const rt::Object* owner, Answer answer);
};

} // namespace os::sns::util
