#include "host/workers/screen_worker.h"

namespace host {

ScreenWorker::ScreenWorker() : base::Worker(base::Thread::ASIO, std::chrono::milliseconds(0))
{
    LOG(INFO) << "Ctor";
}

ScreenWorker::~ScreenWorker()
{
    LOG(INFO) << "Dtor";
}

void ScreenWorker::injectKeyEvent(const proto::input::KeyEvent& /* event */) {}

void ScreenWorker::injectTextEvent(const proto::input::TextEvent& /* event */) {}

void ScreenWorker::injectMouseEvent(const proto::input::MouseEvent& /* event */) {}

void ScreenWorker::injectTouchEvent(const proto::input::TouchEvent& /* event */) {}

void ScreenWorker::setBlockInput(bool /* enable */) {}

void ScreenWorker::releaseAllInput() {}

void ScreenWorker::onStart() {}

void ScreenWorker::onStop() {}

} // namespace host
