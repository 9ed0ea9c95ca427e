/*
 * Keeps the fields of one process step, announces changes to its texts and carries those texts to
 * and from XML attributes. Reading goes through the same setters as an edit, so loading announces
 * changes too. The string constants serve both as property names in the change events and as
 * attribute names.
 */
#include "os/ui/process/Activity.h"

#include "os/kernel/util/XmlUtils.h"
#include "os/ui/process/IProcess.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::process {

using util::Changes;

RT_DEFINE_CLASS(Activity, "os.ui.process::Activity", b)
{
    b.base<kernel::lang::ValueObject>()
        .implements<IActivity>()
        .property("process", &Activity::process, &Activity::setProcess)
        .property("id", &Activity::id, &Activity::setId)
        .property("name", &Activity::name, &Activity::setName)
        .property("label", &Activity::label, &Activity::setLabel)
        .property("type", &Activity::type, &Activity::setType);
}

namespace {
const QString ID = QStringLiteral("id");
const QString NAME = QStringLiteral("name");
const QString LABEL = QStringLiteral("label");
const QString TYPE = QStringLiteral("type");
} // namespace

Activity::Activity() = default;

Activity::~Activity() = default;

// Kept as a weak pointer, so process() gives null once the process is gone. Unlike the text
// setters, it announces no change.
void Activity::setProcess(const std::shared_ptr<IProcess>& process)
{
    m_process = process;
}

void Activity::setId(const QString& id)
{
    Changes::propertyChange(*this, m_id, id, ID);
}

void Activity::setName(const QString& name)
{
    Changes::propertyChange(*this, m_name, name, NAME);
}

void Activity::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, LABEL);
}

void Activity::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, TYPE);
}

void Activity::marshal(const rt::XmlPtr& xml)
{
    ValueObject::marshal(xml);
    if (!xml)
        return;
    // id() and label() are written with their fallback: an activity that has only the name "check"
    // also writes "check" as id and label. Once read back these are stored texts and no longer
    // follow a new name.
    kernel::util::XmlUtils::setAttributes(xml, {{ID, id()}, {NAME, m_name}, {LABEL, label()}, {TYPE, m_type}});
}

void Activity::unmarshal(const rt::XmlPtr& xml)
{
    ValueObject::unmarshal(xml);
    if (!xml)
        return;
    kernel::util::XmlUtils::readAttributes(
        xml, *this,
        {{ID, &Activity::setId}, {NAME, &Activity::setName}, {LABEL, &Activity::setLabel}, {TYPE, &Activity::setType}});
}

} // namespace os::ui::process
