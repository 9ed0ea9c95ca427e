#pragma once

#include "os/kernel/command/AsyncCommand.h"
#include "os/kernel/command/ICompositeCommand.h"

#include <QList>

namespace os::kernel::command {

// An asynchronous command that runs its children first, one after another
// (sequence, the default) or all at once (parallel), and then its own
// execute step as its completion. It never dispatches "result" by itself.
//
// Per child it dispatches plain CommandEvents: "execute" whose data is the
// child (sequence only), "preprocess" and "postprocess" whose command is the
// child. A child's fault becomes the composite's and is dispatched as its
// "fault"; a cancelled child cancels the composite.
//
// A sequence is driven by a loop, not by recursion: a child that answers
// inside its own execute only asks the loop for the next step, so any number
// of children that answer at once run in constant stack depth.
//
// While it waits for an asynchronous child the composite is kept alive by
// the runtime's keep-alive set, rt::KeepAlive (the child refers to it only
// weakly), so a caller may drop it after execute; it leaves that set when the
// child answers.
class CompositeCommand : public AsyncCommand, public virtual ICompositeCommand {
    RT_OBJECT
public:
    static inline const QString SEQUENCE = QStringLiteral("sequence");
    static inline const QString PARALLEL = QStringLiteral("parallel");

    // An empty `concurrent` leaves the kind unset (sequence); each command is added in order.
    explicit CompositeCommand(const QString& concurrent = QString(), const QList<ICommandPtr>& commands = {});
    ~CompositeCommand() override;

    // "parallel" or "sequence"; only the exact text "parallel" selects parallel.
    QString concurrent() const;
    void setConcurrent(const QString& concurrent);
    CompositeKind kind() const override { return m_kind; }
    void setKind(CompositeKind kind) override;
    int numCommands() const override;
    // The child a sequence is at: none before the first child and after a stopping fault.
    ICommandPtr currentCommand() const { return m_current; }
    // Whether a fault of a child stops a sequence.
    bool failOnFault() const { return m_failOnFault; }
    void setFailOnFault(bool failOnFault);

    // Runs the children, or without children the plain execute step at once.
    rt::Value execute() override;

    ICompositeCommandPtr addCommand(const ICommandPtr& command) override;
    ICompositeCommandPtr addCommandAt(const ICommandPtr& command, int index) override;
    // The generic operation command is not offered: both raise UnsupportedError
    // (a null class raises "The operationClass argument must not be null" first).
    ICompositeCommandPtr addOperation(const rt::Value& operationClass, const rt::ValueList& args = {}) override;
    ICompositeCommandPtr addOperationAt(const rt::Value& operationClass, int index,
                                        const rt::ValueList& args = {}) override;
    ICompositeCommandPtr removeCommand(const ICommandPtr& command) override;

    // A composite always has a child list; a new empty one.
    rt::IListPtr createChildren() override;

    // The commands of a list value given to a factory, in order; none for anything else.
    static QList<ICommandPtr> commandsOf(const rt::Value& list);

protected:
    // One child of a sequence.
    virtual void executeCommand(const ICommandPtr& command);
    virtual void executeNextCommand();
    virtual void executeCommandsInParallel();
    virtual void addCommandListeners(const IAsyncCommandPtr& command);
    virtual void removeCommandListeners(const IAsyncCommandPtr& command);
    virtual void onCommandResult(const rt::EventPtr& event);
    virtual void onCommandCancel(const rt::EventPtr& event);
    virtual void onCommandFault(const rt::EventPtr& event);
    virtual bool dispatchAfterCommandEvent(const ICommandPtr& command);
    virtual bool dispatchBeforeCommandEvent(const ICommandPtr& command);

private:
    // The plain execute step of a command: "execute" with the composite as
    // command, then handle; gives what handle gave.
    rt::Value complete();
    // One step of the sequence loop: the next child, or completion.
    void runNextChild();
    // Position of the current command in the list (-1 when it is not there).
    int currentIndex() const;
    // The reporting child of an answer; null for an answer to be ignored.
    IAsyncCommandPtr answeringChild(const rt::EventPtr& event) const;
    void takeOffList(const ICommandPtr& command);
    // A "preprocess" or "postprocess" event about the child.
    std::shared_ptr<event::CommandEvent> childEvent(const QString& type, const ICommandPtr& command) const;
    void finishParallelChild();
    // Whether a parallel run has nothing left to wait for and nothing that stopped it.
    bool parallelDone() const;
    // The end of a run whose children have all answered.
    void completeRun();
    void wait();
    void stopWaiting();

    CompositeKind m_kind = CompositeKind::Sequence;
    bool m_failOnFault = true;
    ICommandPtr m_current;
    rt::Value m_currentValue;
    IAsyncCommand* m_currentAsync = nullptr;
    mutable int m_currentIndex = -1;
    // Sequence loop: running, and whether a step asked for the next child.
    bool m_driving = false;
    bool m_nextRequested = false;
    // Set once a run has started: a later run waits for each child's new
    // answer instead of taking the one it gave before.
    bool m_hasRun = false;
    bool m_rerun = false;
    // Parallel run: starting the children, children still to answer, and
    // whether a child faulted or was cancelled.
    bool m_starting = false;
    int m_waiting = 0;
    bool m_parallelFaulted = false;
    bool m_parallelCancelled = false;
};

using CompositeCommandPtr = std::shared_ptr<CompositeCommand>;

} // namespace os::kernel::command
