#pragma once

#include "os/zarn/content/ContentDetailController.h"

namespace os::zarn::information {

// The detail controller of the chat channel: its detail action is a
// GetChatInfoAction, whose own service gives way to the injected `service`
// before every request, so "getChatInfo" always goes where the page says.
class SelfMediaDetailController : public content::ContentDetailController {
    RT_OBJECT
public:
    explicit SelfMediaDetailController(const rt::Value& view = rt::Value::null());
};

} // namespace os::zarn::information
