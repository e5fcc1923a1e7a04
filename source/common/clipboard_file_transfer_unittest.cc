#include "common/clipboard_file_transfer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "base/logging/log_capture_test_support.h"

namespace common {
namespace {

constexpr qint64 kChunk = ClipboardFileTransfer::kChunkSize;

QByteArray patternBytes(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return bytes;
}

// Plays the console: collects what the transfer sends and feeds it messages.
class FileTransferTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        QObject::connect(
            &transfer_, &ClipboardFileTransfer::sig_sendMessage, [this](const QByteArray& buffer) {
                proto::file::Message message;
                ASSERT_TRUE(message.ParseFromArray(buffer.constData(), static_cast<int>(buffer.size())));
                sent_.push_back(message);
            });
        QObject::connect(&transfer_, &ClipboardFileTransfer::sig_fileDataChunk,
                         [this](int index, const QByteArray& data, bool is_last) {
                             chunks_.push_back({ index, data, is_last });
                         });
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    void request(uint64_t id, int index, uint64_t offset = 0)
    {
        proto::file::Message message;
        message.mutable_request()->set_transfer_id(id);
        message.mutable_request()->set_file_index(index);
        message.mutable_request()->set_offset(offset);
        transfer_.onIncomingMessage(QByteArray::fromStdString(message.SerializeAsString()));
    }

    // The data messages sent so far, taken.
    std::vector<proto::file::Data> takeData()
    {
        std::vector<proto::file::Data> data;
        for (const auto& message : sent_)
        {
            EXPECT_TRUE(message.has_data());
            data.push_back(message.data());
        }
        sent_.clear();
        return data;
    }

    struct Chunk
    {
        int index;
        QByteArray data;
        bool is_last;
    };

    QTemporaryDir dir_;
    ClipboardFileTransfer transfer_ { nullptr };
    std::vector<proto::file::Message> sent_;
    std::vector<Chunk> chunks_;
};

TEST_F(FileTransferTest, ServesInAWindowOfEightChunks)
{
    const QByteArray bytes = patternBytes(5 * 1024 * 1024);
    transfer_.setLocalFileList({ { writeFile("five", bytes), false } });

    request(7, 0);
    std::vector<proto::file::Data> data = takeData();
    ASSERT_EQ(data.size(), 8u);
    QByteArray received;
    for (const auto& chunk : data)
        received += QByteArray::fromStdString(chunk.data());

    // Each acknowledgement releases one more; the 20th is the last.
    for (int ack = 0; ack < 12; ++ack)
    {
        request(7, 99);
        data = takeData();
        ASSERT_EQ(data.size(), 1u) << ack;
        received += QByteArray::fromStdString(data[0].data());
        EXPECT_EQ(data[0].is_last(), ack == 11);
    }
    EXPECT_TRUE(received == bytes);
    // The outstanding acknowledgements end the transfer; a later one with its id starts nothing.
    for (int ack = 0; ack < 7; ++ack)
        request(7, 0);
    EXPECT_TRUE(takeData().empty());
    request(7, 0);
    EXPECT_EQ(takeData().size(), 8u);
}

TEST_F(FileTransferTest, EdgeSizesOffsetsAndDirectories)
{
    transfer_.setLocalFileList({ { writeFile("empty", {}), false },
                                 { writeFile("one", patternBytes(kChunk)), false },
                                 { dir_.path(), true },
                                 { writeFile("ten", "0123456789"), false } });

    request(1, 0);
    std::vector<proto::file::Data> data = takeData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_TRUE(data[0].data().empty());
    EXPECT_TRUE(data[0].is_last());

    request(2, 1);
    data = takeData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(qint64(data[0].data().size()), kChunk);
    EXPECT_TRUE(data[0].is_last());

    request(3, 2);
    data = takeData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_TRUE(data[0].is_last());

    request(4, 3, 6);
    data = takeData();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].data(), "6789");
    EXPECT_EQ(data[0].file_index(), 3);
}

TEST_F(FileTransferTest, ErrorsToTheConsole)
{
    base::ScopedLogCapture log;
    transfer_.setLocalFileList({ { dir_.filePath("missing"), false } });
    for (int index : { -1, 1 })
        request(10, index);
    request(11, 0);
    ASSERT_EQ(sent_.size(), 3u);
    const char* expected[] = { "invalid_file_index", "invalid_file_index", "open_failed" };
    for (size_t i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(sent_[i].has_error());
        EXPECT_EQ(sent_[i].error().error_id(), expected[i]);
    }
    EXPECT_EQ(sent_[2].error().transfer_id(), 11u);
    EXPECT_EQ(log.takeCount("Invalid file_index:"), 2);

    sent_.clear();
    transfer_.onIncomingMessage("\xff\xff\xff");
    EXPECT_EQ(log.takeCount("Unable to parse file message"), 1);
    EXPECT_TRUE(sent_.empty());
}

// A file cut short while it is served ends in an error, not in a complete-looking shorter file.
TEST_F(FileTransferTest, FileCutShortIsAnError)
{
    const QString path = writeFile("shrinks", patternBytes(20 * kChunk));
    transfer_.setLocalFileList({ { path, false } });
    request(5, 0);
    EXPECT_EQ(takeData().size(), 8u);

    QFile::resize(path, 8 * kChunk);
    request(5, 0);
    ASSERT_EQ(sent_.size(), 1u);
    ASSERT_TRUE(sent_[0].has_error());
    EXPECT_EQ(sent_[0].error().error_id(), "read_failed");
}

TEST_F(FileTransferTest, FilesFromTheConsole)
{
    transfer_.requestFileData(4);
    transfer_.requestFileData(4);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[0].request().transfer_id(), 1u);
    EXPECT_EQ(sent_[1].request().transfer_id(), 2u);
    EXPECT_EQ(sent_[0].request().file_index(), 4);
    sent_.clear();

    proto::file::Message message;
    message.mutable_data()->set_transfer_id(1);
    message.mutable_data()->set_file_index(4);
    message.mutable_data()->set_data("abc");
    transfer_.onIncomingMessage(QByteArray::fromStdString(message.SerializeAsString()));
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].request().transfer_id(), 1u);

    // The last chunk is not acknowledged; an error ends the file for its consumer.
    message.mutable_data()->set_is_last(true);
    transfer_.onIncomingMessage(QByteArray::fromStdString(message.SerializeAsString()));
    message.Clear();
    message.mutable_error()->set_transfer_id(2);
    message.mutable_error()->set_file_index(4);
    message.mutable_error()->set_error_id("open_failed");
    transfer_.onIncomingMessage(QByteArray::fromStdString(message.SerializeAsString()));
    EXPECT_EQ(sent_.size(), 1u);
    ASSERT_EQ(chunks_.size(), 3u);
    EXPECT_EQ(chunks_[0].data, "abc");
    EXPECT_FALSE(chunks_[0].is_last);
    EXPECT_TRUE(chunks_[1].is_last);
    EXPECT_TRUE(chunks_[2].data.isEmpty());
    EXPECT_TRUE(chunks_[2].is_last);
}

TEST_F(FileTransferTest, CancelAndNewListEndTransfers)
{
    const QString path = writeFile("big", patternBytes(20 * kChunk));
    transfer_.setLocalFileList({ { path, false } });
    request(1, 0);
    request(2, 0);
    takeData();

    proto::file::Message cancel;
    cancel.mutable_cancel()->set_transfer_id(1);
    transfer_.onIncomingMessage(QByteArray::fromStdString(cancel.SerializeAsString()));
    // Its acknowledgement now starts a new transfer of the same id.
    request(1, 0);
    EXPECT_EQ(takeData().size(), 8u);

    transfer_.setLocalFileList({});
    request(2, 0);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].error().error_id(), "invalid_file_index");
}

} // namespace
} // namespace common
