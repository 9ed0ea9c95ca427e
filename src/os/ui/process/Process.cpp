/*
 * Implements a workflow model that loads from XML, makes its parts on demand and writes itself
 * back into an element. Much hinges on the type: it is read first, the first adapter read asks a
 * factory for the adapter of that type, and without an adapter the activity sequence is not
 * loaded. The adapter's hooks run after the variables are loaded and before they are written, so
 * its state travels in the same list as the handler and the listener. The activities collection is
 * drawn from the sequence and dropped when the sequence changes.
 */
#include "os/ui/process/Process.h"

#include "os/kernel/lang/Collection.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/kernel/lang/Variable.h"
#include "os/kernel/util/XmlUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/process/bpel/Sequence.h"
#include "os/ui/system/Task.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/log/Log.h"

namespace os::ui::process {

using kernel::lang::Collection;
using kernel::lang::IVariable;
using kernel::lang::IVariablePtr;
using kernel::lang::Variable;
using util::Changes;

RT_DEFINE_CLASS(Process, "os.ui.process::Process", b)
{
    b.base<category::ClassifiableCategorizableModel>()
        .implements<IProcess>()
        .property("adapter", &Process::adapter, &Process::setAdapter)
        .property("processAdapter", &Process::processAdapter, &Process::setProcessAdapter)
        .property("label", &Process::label, &Process::setLabel)
        .property("type", &Process::type, &Process::setType)
        .property("description", &Process::description, &Process::setDescription)
        .property("state", &Process::state, &Process::setState)
        .property("variables", &Process::variables, &Process::setVariables)
        .property("variableList", &Process::variableList, &Process::setVariableList)
        .property("sequence", &Process::sequence, &Process::setSequence)
        .property("handler", &Process::handler, &Process::setHandler)
        .property("listener", &Process::listener, &Process::setListener)
        .property("task", &Process::task, &Process::setTask)
        .property("activities", &Process::activities, &Process::setActivities);
}

namespace {
const QString LABEL = QStringLiteral("label");
const QString TYPE = QStringLiteral("type");
const QString DESCRIPTION = QStringLiteral("description");
const QString STATE = QStringLiteral("state");
const QString MODEL = QStringLiteral("model");
const QString BPEL = QStringLiteral("bpel");
const QString VARIABLES = QStringLiteral("variables");
const QString ACTIVITIES = QStringLiteral("activities");

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("Process"));
    return log;
}

// Reuses the first child of that name, so that writing into an existing element keeps whatever
// marshal does not replace itself.
rt::XmlPtr childOrAppend(const rt::XmlPtr& parent, const QString& name)
{
    if (rt::XmlPtr found = parent->firstChild(name))
        return found;
    const rt::XmlPtr made = rt::Xml::createElement(name);
    parent->appendChild(made);
    return made;
}
} // namespace

Process::Process()
{
    setClassification(PROCESS);
}

Process::~Process() = default;

rt::Value Process::createDefaultMetamodel() const
{
    const auto metamodel = rt::make<mvc::model::ContentMetamodel>();
    metamodel->setLabel(QStringLiteral("流程"));
    metamodel->setPercentWidth(100);
    metamodel->setPercentHeight(100);
    return rt::toValue(metamodel);
}

// Makes the adapter at most once. The type must be set before the first read, since a later
// setType does not make another adapter.
rt::Value Process::adapter() const
{
    if (!m_adapterMade) {
        // Set before the call, so that a read of adapter() during createAdapter or setOwner gives
        // null and does not recurse. It also means that a type without an adapter is looked up,
        // and warned about, only once.
        m_adapterMade = true;
        auto* self = const_cast<Process*>(this);
        const rt::Value made = self->createAdapter();
        if (const auto aware = made.as<kernel::lang::IOwnerAware>())
            aware->setOwner(rt::toValue(self->self<Process>()));
        m_adapter = made;
    }
    return m_adapter;
}

void Process::setAdapter(const rt::Value& adapter)
{
    // Counts as made even when the given adapter is null, so the next read does not ask the
    // factory.
    m_adapterMade = true;
    Changes::change(*this, m_adapter, adapter, IAdapterAware::ADAPTER_CHANGE);
}

IProcessAdapterPtr Process::processAdapter() const
{
    return adapter().as<IProcessAdapter>();
}

void Process::setProcessAdapter(const IProcessAdapterPtr& adapter)
{
    setAdapter(rt::toValue(adapter));
}

rt::Value Process::createAdapter()
{
    rt::Value made = rt::Value::null();
    try {
        if (const auto objects = Surface::objectManager())
            if (const auto factory = objects->getObject(PROCESS_ADAPTER_FACTORY).as<kernel::lang::IFactory>())
                made = factory->create({rt::Value(m_type)});
    } catch (const rt::Error& error) {
        logger().debug(QStringLiteral("no process adapter made for the type '{0}': {1}"), m_type, error.message());
    }
    // Catches every way to fail: no object manager, no factory, an error thrown by it, or an
    // object that is no process adapter.
    if (!made.as<IProcessAdapter>()) {
        logger().warn(QStringLiteral("the process type '{0}' has no adapter: its activities are not read"), m_type);
        return rt::Value::null();
    }
    return made;
}

IActivityFactoryPtr Process::activityFactory() const
{
    const IProcessAdapterPtr made = processAdapter();
    return made ? made->activityFactory() : nullptr;
}

// Works on the stored text, not on label(): setting an empty label makes label() follow the name
// again.
void Process::setLabel(const QString& label)
{
    Changes::propertyChange(*this, m_label, label, LABEL);
}

void Process::setType(const QString& type)
{
    Changes::propertyChange(*this, m_type, type, TYPE);
}

void Process::setDescription(const QString& description)
{
    Changes::propertyChange(*this, m_description, description, DESCRIPTION);
}

void Process::setState(const QString& state)
{
    Changes::propertyChange(*this, m_state, state, STATE);
}

// Made even by a const read, so callers in this class can use the list without a null check.
rt::IListPtr Process::variableList() const
{
    if (!m_variables)
        m_variables = rt::ArrayList::create();
    return m_variables;
}

void Process::setVariableList(const rt::IListPtr& variables)
{
    Changes::change(*this, m_variables, variables, VARIABLES_CHANGE);
}

void Process::setSequence(const bpel::ISequencePtr& sequence)
{
    // The kept collection was built over the old sequence's children. Dropping it only on a real
    // change lets activities() build a new one on the next read, while setting the same sequence
    // again keeps it.
    if (Changes::propertyChange(*this, m_sequence, sequence, QStringLiteral("sequence")))
        m_activities.reset();
}

// Reading has a side effect: a missing variable is added to the list, and marshal then writes it
// out.
rt::Value Process::handler() const
{
    return const_cast<Process*>(this)->getVariable(HANDLER, true)->value();
}

void Process::setHandler(const rt::Value& handler)
{
    setVariableValue(HANDLER, handler);
}

rt::Value Process::listener() const
{
    return const_cast<Process*>(this)->getVariable(LISTENER, true)->value();
}

void Process::setListener(const rt::Value& listener)
{
    setVariableValue(LISTENER, listener);
}

// The domain, category and name are copied once. A later change to the process does not reach a
// task already made, so set them before the first read.
system::ITaskPtr Process::task() const
{
    if (!m_task) {
        const auto made = rt::make<system::Task>();
        made->setClassification(PROCESS);
        made->setDomain(domain());
        made->setCategory(category());
        made->setName(name());
        m_task = made;
    }
    return m_task;
}

void Process::setTask(const system::ITaskPtr& task)
{
    Changes::propertyChange(*this, m_task, task, QStringLiteral("task"));
}

std::shared_ptr<Collection> Process::activities() const
{
    if (m_activities)
        return m_activities;
    // Each call gives a new empty collection here, so items added to it are lost to the process.
    if (!m_sequence)
        return rt::make<Collection>();
    const auto made = rt::make<Collection>(rt::toValue(m_sequence->children()));
    // Items are named by "id", which for an Activity falls back to its name.
    made->setNameAttribute(QStringLiteral("id"));
    made->setChildrenClassification(ACTIVITIES);
    made->setChildClassification(Activity::ACTIVITY);
    // The factory comes from the adapter, so this read can be the one that makes the adapter; it
    // is null when the type has none.
    made->setChildFactory(rt::toValue(activityFactory()));
    m_activities = made;
    return m_activities;
}

// Replaces the kept collection without touching the sequence, and marshal writes from the
// sequence. The next change of sequence discards what was set here.
void Process::setActivities(const std::shared_ptr<Collection>& activities)
{
    Changes::propertyChange(*this, m_activities, activities, ACTIVITIES);
}

// Searches in list order, so the first of two variables with the same name wins. Items that are
// not variables are skipped.
IVariablePtr Process::getVariable(const QString& name, bool create)
{
    const rt::IListPtr list = variableList();
    for (int i = 0, n = list->length(); i < n; ++i)
        if (const auto variable = list->getItemAt(i).as<IVariable>(); variable && variable->name() == name)
            return variable;
    if (!create)
        return nullptr;
    const auto made = rt::make<Variable>(name);
    list->addItem(rt::toValue(made));
    return made;
}

rt::Value Process::getVariableValue(const QString& name) const
{
    const IVariablePtr variable = const_cast<Process*>(this)->getVariable(name);
    return variable ? variable->value() : rt::Value::null();
}

void Process::setVariableValue(const QString& name, const rt::Value& value)
{
    // With `create` true the result is never null, so a value can be set under a name not yet in
    // the list.
    getVariable(name, true)->setValue(value);
}

void Process::marshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizableModel::marshal(xml);
    if (!xml)
        return;
    kernel::util::XmlUtils::setAttributes(
        xml, {{LABEL, label()}, {TYPE, m_type}, {DESCRIPTION, m_description}, {STATE, m_state}});

    const rt::XmlPtr model = childOrAppend(xml, MODEL);
    // Old task elements go first, so writing twice into one element leaves one task. task() makes
    // a task if there was none, so one is written even for a process that never had it set.
    model->removeChildren(system::Task::TASK);
    if (const auto aware = std::dynamic_pointer_cast<kernel::data::IXmlAware>(task()))
        model->appendChild(aware->getXML());
    const rt::XmlPtr bpel = childOrAppend(model, BPEL);
    const IProcessAdapterPtr made = processAdapter();
    // Must come before the loop below, or the adapter's latest state would be missing from the
    // written variables.
    if (made)
        made->setVariables();
    const rt::XmlPtr variables = childOrAppend(bpel, VARIABLES);
    variables->removeChildren(Variable::VARIABLE);
    const rt::IListPtr list = variableList();
    for (int i = 0, n = list->length(); i < n; ++i)
        if (const auto variable = list->getItemAt(i).as<kernel::data::IXmlAware>())
            variables->appendChild(variable->getXML());
    // Without an adapter the sequence was never read: the element keeps its own.
    if (!made && !m_sequence)
        return;
    // With an adapter but no sequence, the old element is removed and nothing takes its place.
    bpel->removeChildren(bpel::Sequence::SEQUENCE);
    if (const auto aware = std::dynamic_pointer_cast<kernel::data::IXmlAware>(m_sequence))
        bpel->appendChild(aware->getXML());
}

void Process::unmarshal(const rt::XmlPtr& xml)
{
    ClassifiableCategorizableModel::unmarshal(xml);
    if (!xml)
        return;
    // The type has to be in place before processAdapter() is called below, as the adapter is
    // chosen by it.
    kernel::util::XmlUtils::readAttributes(xml, *this,
                                           {{LABEL, &Process::setLabel},
                                            {TYPE, &Process::setType},
                                            {DESCRIPTION, &Process::setDescription},
                                            {STATE, &Process::setState}});

    // A missing element leaves the matching part as it was: without `model`, the task, variables
    // and sequence all stay.
    const rt::XmlPtr model = xml->firstChild(MODEL);
    if (!model)
        return;
    if (const rt::XmlPtr element = model->firstChild(system::Task::TASK)) {
        const auto read = rt::make<system::Task>();
        read->setXML(element);
        setTask(read);
    }
    const rt::XmlPtr bpel = model->firstChild(BPEL);
    if (!bpel)
        return;
    if (const rt::XmlPtr variables = bpel->firstChild(VARIABLES)) {
        const rt::IListPtr list = variableList();
        // Emptied in place, so holders of the list see the loaded variables and a second load does
        // not double them.
        list->removeAll();
        const rt::XmlListPtr elements = variables->child(Variable::VARIABLE);
        for (const rt::XmlPtr& element : elements->items()) {
            const auto variable = rt::make<Variable>();
            variable->setXML(element);
            list->addItem(rt::toValue(variable));
        }
    }
    const IProcessAdapterPtr made = processAdapter();
    // Runs once the list is filled, so the adapter finds the loaded values, and before the
    // sequence is read.
    if (made)
        made->getVariables();
    if (const rt::XmlPtr element = bpel->firstChild(bpel::Sequence::SEQUENCE); element && made) {
        const auto sequence = rt::make<bpel::Sequence>();
        // The sequence gets its process before its XML, so the process is at hand while it reads.
        // It is set on this process only when filled, so listeners do not see it half read.
        sequence->setProcess(self<Process>());
        sequence->setXML(element);
        setSequence(sequence);
    }
}

} // namespace os::ui::process
