#pragma once

#include "os/ui/action/ServiceAction.h"

namespace os::zarn::person {

// Saves a person record and, with it, a new picture of the person:
// "savePerson" on its service (a PersonService unless another is set). The
// context of an execution is a new array of the person (a TbPersonVO), the
// icon path to save the picture under (or null) and the PNG bytes of the
// picture (or null). "result" gives the status text as the action's `data`
// ("2": the nickname is taken); a failure, "fault". An execution while a
// call is out does nothing.
//
// Lifetime: as ServiceAction; its owner holds it.
class SavePersonAction : public ui::action::ServiceAction {
    RT_OBJECT
public:
    static inline const QString NAME = QStringLiteral("savePersonAction");
    static inline const QString OPERATION = QStringLiteral("savePerson");

    SavePersonAction();
};

using SavePersonActionPtr = std::shared_ptr<SavePersonAction>;

} // namespace os::zarn::person
