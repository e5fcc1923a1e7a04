#ifndef BASE_IPC_IPC_WRITE_QUEUE_H
#define BASE_IPC_IPC_WRITE_QUEUE_H

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace base {

// The messages a channel still has to write, oldest first.
class IpcWriteQueue
{
public:
    struct Task
    {
        uint32_t channel_id = 0;
        QByteArray data; // Shares the caller's bytes; nothing is copied.
        bool reliable = false;
        bool wipe = false;
    };

    IpcWriteQueue() = default;
    // Tasks that never got written are wiped as well when they asked for it.
    ~IpcWriteQueue() { dropAll(); }
    IpcWriteQueue(const IpcWriteQueue&) = delete;
    IpcWriteQueue& operator=(const IpcWriteQueue&) = delete;

    void reserve(qsizetype count) { tasks_.reserve(count); }

    // True when the queue was empty, that is when the caller has to start writing.
    bool push(Task task);

    bool isEmpty() const { return tasks_.isEmpty(); }
    qsizetype size() const { return tasks_.size(); }
    // The payload bytes of every task not yet written.
    int64_t bytes() const { return bytes_; }
    const Task& at(qsizetype index) const { return tasks_.at(index); }
    const Task& front() const { return tasks_.front(); }

    // Drops the oldest task once it is written, zeroing its bytes first when it asked for that.
    // Hands the bytes back so that whoever holds them last decides when they go.
    QByteArray popFront();

    // Drops every task, zeroing first the bytes of those that asked for it, and hands the bytes back.
    QList<QByteArray> dropAll();

private:
    QList<Task> tasks_;
    int64_t bytes_ = 0;
};

} // namespace base

#endif // BASE_IPC_IPC_WRITE_QUEUE_H
