#pragma once

#include "os/kernel/lang/IFactory.h"
#include "os/ui/action/IViewAction.h"

namespace os::ui::action {

// An action that calls a service. Its kind (the command's `type`) tells how
// a caller hands it the arguments and reads its replies: OBJECT, a call of a
// remote object whose context is the array of call arguments; SERVICE, a
// request whose context is an XML document and whose reply wraps a list
// document as text. A text reply is made into items by the result item
// factory, one item per element.
//
// The kinds are held here so that every service action shares them.
class IServiceAction : public virtual IViewAction {
    RT_INTERFACE
public:
    static inline const QString OBJECT = QStringLiteral("object");
    static inline const QString SERVICE = QStringLiteral("service");

    // Makes one item of a text reply from its element; none gives no items.
    virtual kernel::lang::IFactoryPtr resultItemFactory() const = 0;
    virtual void setResultItemFactory(const rt::Value& factory) = 0;
};

using IServiceActionPtr = std::shared_ptr<IServiceAction>;

} // namespace os::ui::action
