#pragma once

#include "rt/binding/ChangeWatcher.h"
#include "rt/core/Function.h"

#include <functional>

namespace os::kernel::lang {

// Couples a property chain of one object (the output side) with a property
// chain of another (the input side) and copies the value between them: on
// demand (invalidate a side, then validate it) or, once bound, whenever the
// other side announces a change. Either side may read and write through
// functions of its own instead of its chain.
//
// The mode decides what bind() watches: IN copies the output into the input,
// OUT the input into the output, INOUT both ways; any other mode binds
// nothing. INOUT has no guard of its own: it settles because a side that
// receives a value equal to its own announces nothing, so both sides must
// announce only real changes.
//
// The watchers are weak and hold neither side: whoever makes a binding holds
// it while it should work. Each watcher listens on its host for a change of
// the property named by the whole property text (a dotted chain is one name
// to listen for), while the value is read along the chain.
class Binding : public rt::Object {
    RT_OBJECT
public:
    static inline const QString IN = QStringLiteral("in");
    static inline const QString OUT = QStringLiteral("out");
    static inline const QString INOUT = QStringLiteral("inout");

    using Setter = std::function<void(const rt::Value&)>;

    explicit Binding(rt::Value outputObject = rt::Value::null(), QString outputProperty = {},
                     bool outputCommitOnly = false, rt::Value inputObject = rt::Value::null(),
                     QString inputProperty = {}, bool inputCommitOnly = false, QString mode = {});
    ~Binding() override;

    // The chain's value (null when the object or a link is missing), or what
    // outputGetter(outputObject, outputProperty) answers when it is set.
    rt::Value getOutput() const;
    // Writes the end of the chain (nothing when a link or the last property
    // is missing), or calls outputSetter(outputObject, outputProperty, value).
    void setOutput(const rt::Value& value);
    rt::Value getInput() const;
    void setInput(const rt::Value& value);

    void updateInput() { setInput(getOutput()); }
    void updateOutput() { setOutput(getInput()); }
    void invalidateInput() { m_inputInvalid = true; }
    void invalidateOutput() { m_outputInvalid = true; }
    // Updates a side marked stale, once.
    void validateInput();
    void validateOutput();

    void bind();
    void unbind();
    void bindInput();
    void bindOutput();
    void unbindInput();
    void unbindOutput();

    // Writes the value of `chain` on the host into the end of the site's
    // property chain, now and after each announced change. Answers the
    // watcher, or null when the chain names nothing. The site is held weakly.
    static rt::ChangeWatcherPtr bindProperty(const rt::Value& site, const QString& property, const rt::Value& host,
                                             const rt::ChangeWatcher::Chain& chain, bool commitOnly = false,
                                             bool useWeakReference = false);
    // As bindProperty, calling the setter with the value.
    static rt::ChangeWatcherPtr bindSetter(Setter setter, const rt::Value& host, const rt::ChangeWatcher::Chain& chain,
                                           bool commitOnly = false, bool useWeakReference = false);
    // False only when a name on the chain is an own property of the object
    // reached so far and that property cannot be watched there; the walk
    // stops with true at a null object or a name the object lacks.
    static bool canWatch(const rt::Value& object, const QString& chain);

    QString mode;
    rt::Value outputObject = rt::Value::null();
    QString outputProperty;
    bool outputCommitOnly = false;
    // (object, property) -> value
    std::shared_ptr<rt::Function> outputGetter;
    // (object, property, value)
    std::shared_ptr<rt::Function> outputSetter;
    rt::ChangeWatcherPtr outputChangeWatcher;
    rt::Value inputObject = rt::Value::null();
    QString inputProperty;
    bool inputCommitOnly = false;
    std::shared_ptr<rt::Function> inputGetter;
    std::shared_ptr<rt::Function> inputSetter;
    rt::ChangeWatcherPtr inputChangeWatcher;

private:
    // A watcher of one link, named by the whole property text, that feeds
    // `receive` with what `read` answers.
    rt::ChangeWatcherPtr watchSide(const rt::Value& host, const QString& property, rt::Value (Binding::*read)() const,
                                   void (Binding::*receive)(const rt::Value&), bool commitOnly);

    bool m_inputInvalid = false;
    bool m_outputInvalid = false;
};

using BindingPtr = std::shared_ptr<Binding>;

} // namespace os::kernel::lang
