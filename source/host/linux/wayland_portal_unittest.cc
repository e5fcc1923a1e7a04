#include "host/linux/wayland_portal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <memory>

#include "base/logging/log_capture_test_support.h"
#include "testing/core_application.h"
#include "testing/desktop_portal_stand_in.h"
#include "testing/login_sandbox.h"

namespace host {

namespace {

using testing_support::DesktopPortalStandIn;

class WaylandPortalTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        ASSERT_TRUE(sandbox_.ready()) << sandbox_.error();
        runtime_dir_ = sandbox_.runtimeDir();
    }

    void TearDown() override
    {
        portal_.reset();
        stand_in_.reset();
    }

    // A portal stand-in with |parameters| and a started session on it; the outcomes of start().
    QList<bool> startWith(const QJsonObject& parameters)
    {
        // One bus at a time owns the socket.
        TearDown();
        stand_in_ = std::make_unique<DesktopPortalStandIn>(sandbox_.uid(), runtime_dir_, parameters);
        EXPECT_TRUE(stand_in_->ready()) << stand_in_->error();
        portal_ = std::make_unique<WaylandPortal>(sandbox_.uid(), nullptr);
        QObject::connect(portal_.get(), &WaylandPortal::sig_started,
                         [this](bool ok) { started_.append(ok); });
        QObject::connect(portal_.get(), &WaylandPortal::sig_closed, [this] { ++closed_; });
        return restart();
    }

    QList<bool> restart()
    {
        started_.clear();
        portal_->start();
        test::processEventsUntil([this] { return !started_.isEmpty(); }, std::chrono::seconds(20));
        return started_;
    }

    // The calls of |method| the portal has had.
    QList<QJsonArray> callsOf(const QString& method) const
    {
        QList<QJsonArray> calls;
        for (const QJsonObject& call : stand_in_->calls())
        {
            if (call.value("method").toString() == method)
                calls.append(call.value("args").toArray());
        }
        return calls;
    }

    QStringList methods() const
    {
        QStringList names;
        for (const QJsonObject& call : stand_in_->calls())
            names.append(call.value("method").toString());
        return names;
    }

    testing_support::LoginSandbox sandbox_;
    QString runtime_dir_;
    std::unique_ptr<DesktopPortalStandIn> stand_in_;
    std::unique_ptr<WaylandPortal> portal_;
    QList<bool> started_;
    int closed_ = 0;
};

std::string json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QJsonObject options(const QJsonArray& args, int index)
{
    return args.at(index).toObject();
}

} // namespace

TEST_F(WaylandPortalTest, RunsTheSessionRequestsAndCarriesInput)
{
    ASSERT_EQ(startWith({}), QList<bool>({ true }));
    EXPECT_EQ(methods(), QStringList({ "CreateSession", "SelectDevices", "SelectSources", "Start",
                                       "OpenPipeWireRemote" }));

    const QJsonObject create = options(callsOf("CreateSession").constFirst(), 0);
    EXPECT_EQ(create.value("handle_token").toString(), "telvo_req1");
    EXPECT_EQ(create.value("session_handle_token").toString(), "telvo_ses2");
    const QJsonArray devices = callsOf("SelectDevices").constFirst();
    const QJsonValue session = devices.at(0);
    EXPECT_TRUE(session.toObject().value("o").toString().endsWith("/telvo_ses2"))
        << session.toObject().value("o").toString().toStdString();
    EXPECT_EQ(options(devices, 1),
              QJsonObject({ { "handle_token", "telvo_req3" }, { "types", 3 }, { "persist_mode", 2 } }));
    const QJsonArray sources = callsOf("SelectSources").constFirst();
    EXPECT_EQ(sources.at(0), session);
    EXPECT_EQ(options(sources, 1), QJsonObject({ { "handle_token", "telvo_req4" },
                                                 { "types", 1 },
                                                 { "multiple", false },
                                                 { "cursor_mode", 4 } }));
    const QJsonArray start = callsOf("Start").constFirst();
    EXPECT_EQ(start, QJsonArray({ session, "", QJsonObject({ { "handle_token", "telvo_req5" } }) }));

    EXPECT_TRUE(portal_->isStarted());
    EXPECT_EQ(portal_->stream().nodeId, 42u);
    EXPECT_EQ(portal_->stream().size, QSize(1280, 720));
    struct stat info;
    ASSERT_GE(portal_->pipeWireFd(), 0);
    ASSERT_EQ(fstat(portal_->pipeWireFd(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "not the portal's remote";
    EXPECT_EQ(portal_->pipeWireUid(), 0xFFFFFFFFu);
    EXPECT_TRUE(portal_->supportsInput());

    // Input goes to the session as the portal's remote desktop takes it.
    portal_->notifyPointerMotionAbsolute(10.5, 20);
    portal_->notifyPointerButton(272, true);
    portal_->notifyPointerAxis(1.5, -2);
    portal_->notifyPointerAxisDiscrete(1, -1);
    portal_->notifyKeyboardKeycode(30, false);
    portal_->notifyKeyboardKeysym(0x20AC | 0x01000000, true);
    ASSERT_TRUE(test::processEventsUntil([this] { return !callsOf("NotifyKeyboardKeysym").isEmpty(); }));
    const QJsonObject none;
    EXPECT_EQ(callsOf("NotifyPointerMotionAbsolute"),
              QList<QJsonArray>({ { session, none, 42, 10.5, 20.0 } }));
    EXPECT_EQ(callsOf("NotifyPointerButton"), QList<QJsonArray>({ { session, none, 272, 1 } }));
    EXPECT_EQ(callsOf("NotifyPointerAxis"), QList<QJsonArray>({ { session, none, 1.5, -2.0 } }));
    EXPECT_EQ(callsOf("NotifyPointerAxisDiscrete"), QList<QJsonArray>({ { session, none, 1, -1 } }));
    EXPECT_EQ(callsOf("NotifyKeyboardKeycode"), QList<QJsonArray>({ { session, none, 30, 0 } }));
    EXPECT_EQ(callsOf("NotifyKeyboardKeysym"), QList<QJsonArray>({ { session, none, 0x010020AC, 1 } }));

    // The portal ends the session: input stops; a new start asks anew with fresh tokens.
    ASSERT_TRUE(stand_in_->closeSession());
    ASSERT_TRUE(test::processEventsUntil([this] { return closed_ == 1; }));
    EXPECT_FALSE(portal_->isStarted());
    portal_->notifyKeyboardKeycode(31, true);
    ASSERT_EQ(restart(), QList<bool>({ true }));
    EXPECT_EQ(callsOf("NotifyKeyboardKeycode").size(), 1);
    EXPECT_EQ(options(callsOf("CreateSession").constLast(), 0).value("handle_token").toString(),
              "telvo_req6");
    EXPECT_EQ(options(callsOf("Start").constLast(), 2).value("handle_token").toString(), "telvo_req10");

    // A start of a running session closes it first.
    ASSERT_EQ(restart(), QList<bool>({ true }));
    EXPECT_EQ(callsOf("Close").size(), 1);
}

// A portal that stops answering after the probe holds its caller (the screen worker) no longer than
// the start's own work: the start returns at once, and the session begins once the portal answers.
TEST_F(WaylandPortalTest, APortalThatStopsAnsweringHoldsNoCaller)
{
    stand_in_ = std::make_unique<DesktopPortalStandIn>(sandbox_.uid(), runtime_dir_);
    ASSERT_TRUE(stand_in_->ready()) << stand_in_->error();
    portal_ = std::make_unique<WaylandPortal>(sandbox_.uid(), nullptr);
    QObject::connect(portal_.get(), &WaylandPortal::sig_started, [this](bool ok) { started_.append(ok); });

    const pid_t pid = static_cast<pid_t>(stand_in_->pid());
    ASSERT_GT(pid, 0);
    ASSERT_EQ(kill(pid, SIGSTOP), 0);
    const auto begun = std::chrono::steady_clock::now();
    portal_->start();
    const auto took = std::chrono::steady_clock::now() - begun;
    ASSERT_EQ(kill(pid, SIGCONT), 0);
    EXPECT_LT(took, std::chrono::seconds(1));

    test::processEventsUntil([this] { return !started_.isEmpty(); }, std::chrono::seconds(20));
    EXPECT_EQ(started_, QList<bool>({ true }));
}

TEST_F(WaylandPortalTest, AsksForWhatThePortalOffers)
{
    struct Case
    {
        int remote_desktop_version, device_types, source_types, cursor_modes;
        QJsonObject devices, sources;
    } cases[] = {
        { 1, 7, 7, 3, { { "types", 3 } }, { { "types", 1 }, { "cursor_mode", 2 } } },
        { 2, 2, 2, 1, { { "types", 2 }, { "persist_mode", 2 } }, { { "types", 0 }, { "cursor_mode", 1 } } },
        { 3, 0, 0, 0, { { "types", 3 }, { "persist_mode", 2 } }, { { "types", 1 }, { "cursor_mode", 1 } } },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.remote_desktop_version);
        ASSERT_EQ(startWith({ { "remote_desktop_version", c.remote_desktop_version },
                              { "device_types", c.device_types },
                              { "source_types", c.source_types },
                              { "cursor_modes", c.cursor_modes } }),
                  QList<bool>({ true }));
        QJsonObject devices = options(callsOf("SelectDevices").constFirst(), 1);
        devices.remove("handle_token");
        EXPECT_EQ(json(devices), json(c.devices));
        QJsonObject sources = options(callsOf("SelectSources").constFirst(), 1);
        sources.remove("handle_token");
        sources.remove("multiple");
        EXPECT_EQ(json(sources), json(c.sources));
        TearDown();
    }
}

TEST_F(WaylandPortalTest, TakesTheFirstStreamWithWhatItTells)
{
    ASSERT_EQ(
        startWith(
            { { "streams",
                QJsonArray({ QJsonArray({ 7, QJsonObject({ { "position", QJsonArray({ 5, 6 }) } }) }),
                             QJsonArray({ 8, QJsonObject({ { "size", QJsonArray({ 1, 1 }) } }) }) }) } }),
        QList<bool>({ true }));
    EXPECT_EQ(portal_->stream().nodeId, 7u);
    EXPECT_EQ(portal_->stream().size, QSize(-1, -1));
    EXPECT_EQ(portal_->stream().position, QPoint(5, 6));
}

TEST_F(WaylandPortalTest, EveryFailureEndsTheStartWithItsLine)
{
    struct Case
    {
        QJsonObject parameters;
        const char* line;
        const char* last_call;
    } cases[] = {
        { { { "responses", QJsonObject({ { "Start", 1 } }) } },
          "Portal request rejected (step: 4 response: 1 )",
          "Start" },
        { { { "responses", QJsonObject({ { "SelectDevices", 2 } }) } },
          "Portal request rejected (step: 2 response: 2 )",
          "SelectDevices" },
        { { { "session_handle", "" } }, "Portal returned an empty session handle", "CreateSession" },
        { { { "streams", QJsonValue::Null } }, "Portal returned no streams", "Start" },
        { { { "streams", QJsonArray() } }, "Portal returned no streams", "Start" },
        { { { "error", "SelectSources" } }, "SelectSources failed: refused by the test", "SelectSources" },
        { { { "error", "OpenPipeWireRemote" } },
          "OpenPipeWireRemote failed: no remote for the test",
          "OpenPipeWireRemote" },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        base::ScopedLogCapture log(base::LOG_ERROR);
        ASSERT_EQ(startWith(c.parameters), QList<bool>({ false }));
        EXPECT_EQ(log.takeCount(c.line), 1);
        EXPECT_EQ(portal_->step(), WaylandPortal::Step::FAILED);
        EXPECT_EQ(portal_->pipeWireFd(), -1);
        ASSERT_FALSE(methods().isEmpty());
        EXPECT_EQ(methods().constLast(), c.last_call);
        // Input is dropped.
        portal_->notifyKeyboardKeycode(30, true);
        QCoreApplication::processEvents();
        TearDown();
    }
}

TEST_F(WaylandPortalTest, ProbeAsksForTheSourceTypes)
{
    EXPECT_FALSE(WaylandPortal::isScreenCastAvailable(sandbox_.uid())) << "no bus";
    stand_in_ = std::make_unique<DesktopPortalStandIn>(sandbox_.uid(), runtime_dir_,
                                                       QJsonObject({ { "source_types", 0 } }));
    ASSERT_TRUE(stand_in_->ready()) << stand_in_->error();
    EXPECT_FALSE(WaylandPortal::isScreenCastAvailable(sandbox_.uid()));
    EXPECT_FALSE(WaylandCompositorSource::isPortalAvailable(sandbox_.uid()));
    std::unique_ptr<WaylandCompositorSource> none(WaylandCompositorSource::create(sandbox_.uid(), nullptr));
    EXPECT_EQ(none, nullptr);

    stand_in_.reset();
    stand_in_ = std::make_unique<DesktopPortalStandIn>(sandbox_.uid(), runtime_dir_,
                                                       QJsonObject({ { "source_types", 2 } }));
    ASSERT_TRUE(stand_in_->ready()) << stand_in_->error();
    EXPECT_TRUE(WaylandPortal::isScreenCastAvailable(sandbox_.uid()));
    // Without Mutter, the portal is the compositor source; nothing is started.
    std::unique_ptr<WaylandCompositorSource> source(WaylandCompositorSource::create(sandbox_.uid(), nullptr));
    ASSERT_NE(dynamic_cast<WaylandPortal*>(source.get()), nullptr);
    EXPECT_FALSE(source->isStarted());
    EXPECT_TRUE(stand_in_->calls().isEmpty());
    EXPECT_TRUE(source->monitors().isEmpty());
    EXPECT_TRUE(source->recordedMonitor().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace host
