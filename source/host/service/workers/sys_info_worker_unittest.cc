#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMetaObject>

#include <memory>

#include "base/threading/race_annotations.h"
#include "base/threading/worker_manager.h"
#include "host/service/workers/sys_info_worker.h"
#include "proto/system_info_constants.h"
#include "testing/core_application.h"

namespace host {
namespace {

using proto::system_info::SystemInfo;
using proto::system_info::SystemInfoRequest;

QByteArray request(const std::string& category)
{
    SystemInfoRequest message;
    message.set_category(category);
    return QByteArray::fromStdString(message.SerializeAsString());
}

class SysInfoWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        test::ensureCoreApplication();
        auto worker = std::make_unique<SysInfoWorker>();
        worker_ = worker.get();
        manager_.add(std::move(worker));
        QObject::connect(worker_, &SysInfoWorker::sig_systemInfo, &receiver_,
                         [this](uint32_t id, const QByteArray& bytes) {
                             replies_.push_back({ id, bytes });
                         });
        manager_.start();
    }

    void query(uint32_t id, const QByteArray& bytes)
    {
        SysInfoWorker* worker = worker_;
        QMetaObject::invokeMethod(worker, base::handOff([worker, id, bytes] { worker->onQuery(id, bytes); }),
                                  Qt::QueuedConnection);
    }

    base::WorkerManager manager_;
    SysInfoWorker* worker_ = nullptr;
    QObject receiver_;
    std::vector<std::pair<uint32_t, QByteArray>> replies_;
};

TEST_F(SysInfoWorkerTest, OneReplyPerParsedRequestInOrderWithTheConsumersId)
{
    const uint32_t first = SysInfoWorker::createConsumerId();
    const uint32_t second = SysInfoWorker::createConsumerId();
    EXPECT_EQ(second, first + 1);

    const std::string lower_case =
        QByteArray(proto::system_info::kSystemInfo_Computer).toLower().toStdString();
    query(first, request(proto::system_info::kSystemInfo_Computer));
    query(second, QByteArray("\xff\xff\xff", 3));
    query(second, request(lower_case));
    query(first, QByteArray());
    ASSERT_TRUE(test::processEventsUntil([this] { return replies_.size() >= 3; }));
    test::processEventsUntil([] { return false; }, std::chrono::milliseconds(100));
    ASSERT_EQ(replies_.size(), 3u);

    SystemInfo computer;
    ASSERT_TRUE(
        computer.ParseFromArray(replies_[0].second.constData(), static_cast<int>(replies_[0].second.size())));
    EXPECT_EQ(replies_[0].first, first);
    EXPECT_EQ(computer.header().category(), proto::system_info::kSystemInfo_Computer);
    EXPECT_TRUE(computer.has_computer());
    EXPECT_FALSE(computer.computer().name().empty());

    // Unknown categories, the lower-case GUID and the empty text among them, get the header alone.
    SystemInfo unknown;
    ASSERT_TRUE(
        unknown.ParseFromArray(replies_[1].second.constData(), static_cast<int>(replies_[1].second.size())));
    EXPECT_EQ(replies_[1].first, second);
    EXPECT_EQ(unknown.header().category(), lower_case);
    EXPECT_EQ(unknown.ByteSizeLong(), unknown.header().ByteSizeLong() + 2);
    SystemInfo empty;
    ASSERT_TRUE(
        empty.ParseFromArray(replies_[2].second.constData(), static_cast<int>(replies_[2].second.size())));
    EXPECT_EQ(replies_[2].first, first);
    EXPECT_EQ(replies_[2].second, QByteArray::fromHex("0a00"));
}

// Categories are collected side by side, yet the replies keep the order of the requests: the
// whole machine's processes and connections, asked first, still come before the computer's name.
TEST_F(SysInfoWorkerTest, SlowCategoriesAskedFirstAreAnsweredFirst)
{
    using namespace proto::system_info;
    const uint32_t consumer = SysInfoWorker::createConsumerId();
    const std::vector<std::string> categories = { kSystemInfo_Processes, kSystemInfo_Connections,
                                                  kSystemInfo_Computer,  kSystemInfo_OperatingSystem,
                                                  kSystemInfo_Processes, kSystemInfo_Computer };
    for (const std::string& category : categories)
        query(consumer, request(category));
    ASSERT_TRUE(test::processEventsUntil([&] { return replies_.size() >= categories.size(); }));

    ASSERT_EQ(replies_.size(), categories.size());
    for (size_t i = 0; i < categories.size(); ++i)
    {
        SCOPED_TRACE(i);
        SystemInfo reply;
        ASSERT_TRUE(reply.ParseFromArray(replies_[i].second.constData(),
                                         static_cast<int>(replies_[i].second.size())));
        EXPECT_EQ(replies_[i].first, consumer);
        EXPECT_EQ(reply.header().category(), categories[i]);
    }
    SystemInfo processes;
    ASSERT_TRUE(processes.ParseFromArray(replies_[0].second.constData(),
                                         static_cast<int>(replies_[0].second.size())));
    EXPECT_GT(processes.processes().process_size(), 0);
}

} // namespace
} // namespace host
