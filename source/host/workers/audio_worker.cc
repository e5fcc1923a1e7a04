#include "host/workers/audio_worker.h"

namespace host {

AudioWorker::AudioWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

AudioWorker::~AudioWorker()
{
    LOG(INFO) << "Dtor";
}

void AudioWorker::onStart() {}

void AudioWorker::onStop() {}

} // namespace host
