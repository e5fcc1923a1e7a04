// What the service sends the tray interface over the tray link, from a fake service on an IPC
// server of this process: one message per record, its first byte the kind (bit 7 set: a desktop
// console's message relayed on the session channel in bits 0-6, such as the clipboard or its
// files; clear: the service's own, such as connect events, confirmation requests and chat), the
// rest the message. The tray's link worker runs on its own thread as in the tray and connects anew
// for every input; the clipboard events it passes on go into the tray's clipboard, which has no
// display here, and the clipboard offers one file to the consoles.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

#include "base/ipc/ipc_channel.h"
#include "base/ipc/ipc_server.h"
#include "base/strings/serialization.h"
#include "base/threading/worker_manager.h"
#include "common/clipboard.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/session_fuzz_support.h"
#include "host/tray/user_ipc_worker.h"
#include "proto/user.pb.h"

namespace {

constexpr char kLinkName[] = "telvo-fuzz-tray-link";
constexpr char kLastText[] = "telvo-fuzz: end of input";

// The tray's side, for the whole run.
struct Tray
{
    Tray()
    {
        auto owned = std::make_unique<host::UserIpcWorker>(kLinkName);
        worker = owned.get();
        qunsetenv("DISPLAY");
        clipboard.reset(common::Clipboard::create(nullptr));

        static QTemporaryDir directory;
        QFile file(directory.filePath("offered.txt"));
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(300000, 'o')) != 300000)
            fuzz::fail("the offered file cannot be written");
        common::LocalFileEntry entry;
        entry.path = file.fileName();
        entry.file_size = 300000;

        constexpr Qt::ConnectionType kDirect = Qt::DirectConnection;
        QObject::connect(
            worker, &host::UserIpcWorker::sig_statusChanged, worker,
            [this](host::UserIpcWorker::Status value) { status = value; }, kDirect);
        // As the tray's window does: the clipboard on the main thread, its file list for the consoles.
        QObject::connect(worker, &host::UserIpcWorker::sig_injectClipboardEvent, clipboard.get(),
                         &common::Clipboard::injectClipboardEvent, Qt::QueuedConnection);
        QObject::connect(
            worker, &host::UserIpcWorker::sig_clientListChanged, worker,
            [this, entry] { worker->onClipboardLocalFileListChanged({ entry }); }, kDirect);
        QObject::connect(
            worker, &host::UserIpcWorker::sig_chat, worker,
            [this](const proto::chat::Chat& chat) {
                if (chat.chat_message().text() == kLastText)
                    all_read = true;
            },
            kDirect);
        manager.add(std::move(owned));
        manager.start();
    }

    base::WorkerManager manager;
    host::UserIpcWorker* worker = nullptr;
    std::unique_ptr<common::Clipboard> clipboard;
    std::atomic<int> status { -1 };
    std::atomic<bool> all_read { false };
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ensureApplication();
    fuzz::useTemporaryIpcDirectory();
    static Tray* tray = new Tray();

    // The last input's server left its socket behind.
    QFile::remove(base::IpcChannel::channelPath(kLinkName));
    base::IpcServer service;
    if (!service.start(kLinkName, base::IpcServer::AccessMode::SYSTEM_ONLY))
        fuzz::fail("the fake service's IPC server does not start");
    tray->status = -1;
    tray->all_read = false;
    QMetaObject::invokeMethod(tray->worker, &host::UserIpcWorker::onConnectToService, Qt::QueuedConnection);
    if (!fuzz::serveUntil([&] { return service.hasPendingConnections(); }))
        fuzz::fail("the tray does not reach the fake service");
    std::unique_ptr<base::IpcChannel> link(service.nextPendingConnection());
    link->setPaused(false);
    if (!fuzz::serveUntil([&] { return tray->status == host::UserIpcWorker::CONNECTED_TO_SERVICE; }))
        fuzz::fail("the tray does not take the fake service for the service");

    for (const QByteArray& record : fuzz::recordsOf(data, size))
    {
        const uint8_t selector = record.isEmpty() ? 0 : static_cast<uint8_t>(record[0]);
        const uint32_t id = (selector & 0x80)
                                ? (uint32_t(proto::user::CHANNEL_ID_NETWORK) << 16) | (selector & 0x7F)
                                : uint32_t(proto::user::CHANNEL_ID_SERVICE) << 16;
        link->send(id, record.mid(1), true, false);
    }
    proto::user::ServiceToUser last;
    last.mutable_chat()->mutable_chat_message()->set_text(kLastText);
    link->send(uint32_t(proto::user::CHANNEL_ID_SERVICE) << 16, base::serialize(last), true, false);
    if (!fuzz::serveUntil([&] { return tray->all_read.load(); }))
        fuzz::fail("the tray does not read the service's messages in time");

    // The tray forgets this link's consoles before the next input's link.
    link.reset();
    if (!fuzz::serveUntil([&] { return tray->status == host::UserIpcWorker::DISCONNECTED_FROM_SERVICE; }))
        fuzz::fail("the tray does not see the link end");
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return 0;
}
