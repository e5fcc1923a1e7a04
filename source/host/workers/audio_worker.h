#ifndef HOST_WORKERS_AUDIO_WORKER_H
#define HOST_WORKERS_AUDIO_WORKER_H

#include <QByteArray>

#include "base/threading/worker.h"

namespace host {

// Captures and encodes the sound of the desktop agent's session.
class AudioWorker final : public base::Worker
{
    Q_OBJECT

public:
    AudioWorker();
    ~AudioWorker() final;

public slots:
    void onSetEnabled(bool /* enabled */) {}

signals:
    void sig_audioData(const QByteArray& data);

protected:
    void onStart() final;
    void onStop() final;
};

} // namespace host

#endif // HOST_WORKERS_AUDIO_WORKER_H
