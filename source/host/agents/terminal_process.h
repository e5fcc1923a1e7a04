#ifndef HOST_AGENTS_TERMINAL_PROCESS_H
#define HOST_AGENTS_TERMINAL_PROCESS_H

#include <QByteArray>
#include <QObject>

#include <cstdint>

namespace host {

// A shell on a pseudo-terminal, run as the calling process's account. Input and output are
// asynchronous on the calling thread's asio-based event dispatcher.
class TerminalProcess : public QObject
{
    Q_OBJECT

public:
    // Runs the account's login shell on a new pseudo-terminal of that size; called once.
    virtual bool start(int columns, int rows) = 0;
    // Queued in order; dropped before start().
    virtual void writeInput(const QByteArray& data) = 0;
    // Ignored before start().
    virtual void resize(int columns, int rows) = 0;
    // The input queued and not yet taken by the pseudo-terminal; sig_inputWritten tells when it shrinks.
    virtual int64_t pendingInputBytes() const = 0;
    // A paused terminal is not read: its buffer fills and the shell waits in its writes.
    virtual void setOutputPaused(bool paused) = 0;

    static TerminalProcess* create(QObject* parent);

signals:
    // One chunk of what the shell printed.
    void sig_output(const QByteArray& data);
    // The pseudo-terminal took some of the queued input.
    void sig_inputWritten();
    // The pseudo-terminal can no longer be read: the shell has ended.
    void sig_finished();

protected:
    explicit TerminalProcess(QObject* parent) : QObject(parent) {}
};

} // namespace host

#endif // HOST_AGENTS_TERMINAL_PROCESS_H
