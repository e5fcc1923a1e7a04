#include "common/file_transfer/file_request_handler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "base/logging/log_capture_test_support.h"
#include "common/file_transfer/file_packetizer.h"
#include "common/reply_budget.h"
#include "testing/qt_gtest_printers.h"

namespace common {

namespace {

namespace ft = proto::file_transfer;

constexpr uint32_t kFirst = FilePacketizer::kFirstPacket;
constexpr uint32_t kLast = FilePacketizer::kLastPacket;
constexpr int64_t kChunk = FilePacketizer::kMaxPacketSize;

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(QRandomGenerator::global()->bounded(256));
    return bytes;
}

class FileRequestHandlerTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()) << "no temporary directory"; }

    std::string path(const QString& name) const { return dir_.filePath(name).toStdString(); }

    void writeFile(const QString& name, const QByteArray& content)
    {
        QFile file(dir_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    }

    QByteArray readFile(const QString& name) const
    {
        QFile file(dir_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    bool exists(const QString& name) const
    {
        struct stat info;
        return ::lstat(dir_.filePath(name).toUtf8().constData(), &info) == 0;
    }

    QStringList entries() const
    {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    ft::Reply run(const std::function<void(ft::Request*)>& fill)
    {
        ft::Request request;
        request.set_request_id(++request_id_);
        fill(&request);
        ft::Reply reply;
        // As the agent hands it over: the request's bytes.
        QByteArray ready_reply;
        EXPECT_TRUE(handler_->doSerializedRequest(request.SerializeAsString(), &reply, &ready_reply));
        if (!ready_reply.isEmpty())
        {
            EXPECT_EQ(reply.ByteSizeLong(), 0u) << "a reply in two forms";
            EXPECT_TRUE(reply.ParseFromArray(ready_reply.constData(), static_cast<int>(ready_reply.size())));
            // The bytes that the message serializes to, as before they were laid out by hand.
            EXPECT_EQ(QByteArray::fromStdString(reply.SerializeAsString()), ready_reply);
            ++ready_replies_;
        }
        EXPECT_EQ(reply.request_id(), request_id_);
        // As the agent does once the reply is sent: each download's next packet is read before it
        // is asked for.
        handler_->readAhead();
        return reply;
    }

    ft::ErrorCode list(const std::string& p)
    {
        return run([&](ft::Request* r) { r->mutable_file_list_request()->set_path(p); }).error_code();
    }
    ft::ErrorCode mkdir(const std::string& p)
    {
        return run([&](ft::Request* r) { r->mutable_create_directory_request()->set_path(p); }).error_code();
    }
    ft::ErrorCode remove(const std::string& p)
    {
        return run([&](ft::Request* r) { r->mutable_remove_request()->set_path(p); }).error_code();
    }
    ft::ErrorCode rename(const std::string& from, const std::string& to)
    {
        return run([&](ft::Request* r) {
                   r->mutable_rename_request()->set_old_name(from);
                   r->mutable_rename_request()->set_new_name(to);
               })
            .error_code();
    }
    ft::ErrorCode download(const std::string& p)
    {
        return run([&](ft::Request* r) { r->mutable_download_request()->set_path(p); }).error_code();
    }
    ft::ErrorCode upload(const std::string& p, bool overwrite)
    {
        return run([&](ft::Request* r) {
                   r->mutable_upload_request()->set_path(p);
                   r->mutable_upload_request()->set_overwrite(overwrite);
               })
            .error_code();
    }
    ft::Reply packetRequest(uint32_t flags = 0)
    {
        return run([&](ft::Request* r) { r->mutable_packet_request()->set_flags(flags); });
    }
    ft::ErrorCode packet(uint32_t flags, const QByteArray& data, uint64_t file_size = 0)
    {
        return run([&](ft::Request* r) {
                   r->mutable_packet()->set_flags(flags);
                   r->mutable_packet()->set_file_size(file_size);
                   r->mutable_packet()->set_data(data.toStdString());
               })
            .error_code();
    }

    // Sends |content| as an upload's packets; false at the first refused packet.
    bool sendFile(const QByteArray& content)
    {
        qsizetype offset = 0;
        do
        {
            const qsizetype size = std::min<qsizetype>(kChunk, content.size() - offset);
            uint32_t flags = offset == 0 ? kFirst : 0;
            if (offset + size == content.size())
                flags |= kLast;
            if (packet(flags, content.mid(offset, size), offset == 0 ? content.size() : 0) !=
                ft::ERROR_CODE_SUCCESS)
                return false;
            offset += size;
        } while (offset < content.size());
        return true;
    }

    QTemporaryDir dir_;
    std::unique_ptr<FileRequestHandler> handler_ = std::make_unique<FileRequestHandler>();
    int64_t request_id_ = 0;
    // Packets that went as read ahead, already in their reply.
    int ready_replies_ = 0;
};

TEST_F(FileRequestHandlerTest, ServesTheFirstRequestFieldOnly)
{
    EXPECT_EQ(run([](ft::Request*) {}).error_code(), ft::ERROR_CODE_INVALID_REQUEST);

    // A list request beside a packet is a list request; the packet would be ERROR_CODE_UNKNOWN.
    const ft::Reply reply = run([&](ft::Request* r) {
        r->mutable_file_list_request()->set_path(dir_.path().toStdString());
        r->mutable_packet()->set_flags(kFirst | kLast);
    });
    EXPECT_EQ(reply.error_code(), ft::ERROR_CODE_SUCCESS);
    EXPECT_TRUE(reply.has_file_list());
}

TEST_F(FileRequestHandlerTest, ListsFilesAndDirectoriesButNoLinksOrSpecialFiles)
{
    writeFile("file", "12345");
    writeFile(".hidden", "");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
    ASSERT_EQ(::symlink("file", path("link").c_str()), 0);
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    struct stat info;
    ASSERT_EQ(::stat(path("file").c_str(), &info), 0);

    const ft::Reply reply =
        run([&](ft::Request* r) { r->mutable_file_list_request()->set_path(dir_.path().toStdString()); });
    ASSERT_EQ(reply.error_code(), ft::ERROR_CODE_SUCCESS);

    QStringList names;
    for (const ft::List::Item& item : reply.file_list().item())
    {
        names.append(QString::fromStdString(item.name()));
        if (item.name() == "file")
        {
            EXPECT_EQ(item.size(), 5u);
            EXPECT_EQ(item.modification_time(), info.st_mtim.tv_sec);
            EXPECT_FALSE(item.is_directory());
        }
        if (item.name() == "sub")
        {
            EXPECT_TRUE(item.is_directory());
        }
    }
    names.sort();
    EXPECT_EQ(names, QStringList({ ".hidden", "file", "sub" }));

    const ft::Reply empty =
        run([&](ft::Request* r) { r->mutable_file_list_request()->set_path(path("sub")); });
    EXPECT_EQ(empty.error_code(), ft::ERROR_CODE_SUCCESS);
    EXPECT_TRUE(empty.has_file_list());
    EXPECT_EQ(empty.file_list().item_size(), 0);
}

// Every refusal of the file-system requests, each on a fresh tree.
// A directory whose listing would pass the console channel's message limit: the reply holds the
// entries that fit, right up to the reply limit, and says that the listing is not whole.
TEST_F(FileRequestHandlerTest, ATooLargeListingIsCutAtTheReplyLimit)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("many"));
    constexpr int kFiles = 18000;
    for (int i = 0; i < kFiles; ++i)
    {
        const QString name = QString::number(i).leftJustified(240, 'n');
        const int fd = ::open(path("many/" + name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << name.toStdString();
        ::close(fd);
    }

    const ft::Reply reply =
        run([&](ft::Request* r) { r->mutable_file_list_request()->set_path(path("many")); });
    EXPECT_EQ(reply.error_code(), ft::ERROR_CODE_OPERATION_FAILED);
    const size_t size = reply.ByteSizeLong();
    EXPECT_LE(size, ReplyBudget::kMaxReplySize + 64);
    EXPECT_GT(size, ReplyBudget::kMaxReplySize - 512);
    EXPECT_LT(reply.file_list().item_size(), kFiles);
    QSet<QString> names;
    for (const ft::List::Item& item : reply.file_list().item())
        names.insert(QString::fromStdString(item.name()));
    EXPECT_EQ(names.size(), reply.file_list().item_size());
    EXPECT_TRUE(exists("many/" + *names.begin()));
}

TEST_F(FileRequestHandlerTest, FileSystemRequestErrors)
{
    writeFile("file", "x");
    writeFile("other", "y");
    ASSERT_TRUE(QDir(dir_.path()).mkpath("full/inner"));
    ASSERT_EQ(::symlink("nowhere", path("dangling").c_str()), 0);

    struct Case
    {
        const char* what;
        std::function<ft::ErrorCode()> request;
        ft::ErrorCode expected;
    } cases[] = {
        { "list missing", [&] { return list(path("missing")); }, ft::ERROR_CODE_PATH_NOT_FOUND },
        { "list a file", [&] { return list(path("file")); }, ft::ERROR_CODE_NOT_A_DIRECTORY },
        { "list a dangling link", [&] { return list(path("dangling")); }, ft::ERROR_CODE_PATH_NOT_FOUND },
        { "mkdir existing", [&] { return mkdir(path("file")); }, ft::ERROR_CODE_PATH_ALREADY_EXISTS },
        { "mkdir without parent", [&] { return mkdir(path("no/parent")); }, ft::ERROR_CODE_OPERATION_FAILED },
        { "mkdir over dangling link", [&] { return mkdir(path("dangling")); },
          ft::ERROR_CODE_PATH_ALREADY_EXISTS },
        { "rename to itself", [&] { return rename(path("file"), path("file")); }, ft::ERROR_CODE_SUCCESS },
        { "rename missing", [&] { return rename(path("missing"), path("new")); },
          ft::ERROR_CODE_PATH_NOT_FOUND },
        { "rename onto existing", [&] { return rename(path("file"), path("other")); },
          ft::ERROR_CODE_PATH_ALREADY_EXISTS },
        { "rename onto dangling link", [&] { return rename(path("file"), path("dangling")); },
          ft::ERROR_CODE_PATH_ALREADY_EXISTS },
        { "rename into itself", [&] { return rename(path("full"), path("full/inner/x")); },
          ft::ERROR_CODE_OPERATION_FAILED },
        { "remove missing", [&] { return remove(path("missing")); }, ft::ERROR_CODE_PATH_NOT_FOUND },
        { "remove dangling link", [&] { return remove(path("dangling")); }, ft::ERROR_CODE_PATH_NOT_FOUND },
        { "remove non-empty directory", [&] { return remove(path("full")); },
          ft::ERROR_CODE_OPERATION_FAILED },
        // A trailing slash names a directory, so a file under that name is not found.
        { "remove a file named as a directory", [&] { return remove(path("file") + "/"); },
          ft::ERROR_CODE_PATH_NOT_FOUND },
        { "download a file named as a directory", [&] { return download(path("file") + "/"); },
          ft::ERROR_CODE_FILE_OPEN_ERROR },
        { "download missing", [&] { return download(path("missing")); }, ft::ERROR_CODE_FILE_OPEN_ERROR },
        { "download a directory", [&] { return download(path("full")); }, ft::ERROR_CODE_FILE_OPEN_ERROR },
        { "download a fifo",
          [&] {
              EXPECT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
              return download(path("fifo"));
          },
          ft::ERROR_CODE_FILE_OPEN_ERROR },
        { "upload onto existing", [&] { return upload(path("file"), false); },
          ft::ERROR_CODE_PATH_ALREADY_EXISTS },
        { "upload without directory", [&] { return upload(path("no/file"), false); },
          ft::ERROR_CODE_FILE_CREATE_ERROR },
        { "overwrite without directory", [&] { return upload(path("no/file"), true); },
          ft::ERROR_CODE_FILE_CREATE_ERROR },
        { "overwrite a directory", [&] { return upload(path("full"), true); },
          ft::ERROR_CODE_FILE_CREATE_ERROR },
        { "packet request without download", [&] { return packetRequest().error_code(); },
          ft::ERROR_CODE_UNKNOWN },
        { "packet without upload", [&] { return packet(kFirst | kLast, ""); }, ft::ERROR_CODE_UNKNOWN },
    };

    for (const Case& test : cases)
    {
        EXPECT_EQ(test.request(), test.expected) << test.what;
        EXPECT_EQ(readFile("file"), "x") << test.what;
        EXPECT_EQ(readFile("other"), "y") << test.what;
        EXPECT_TRUE(exists("full/inner")) << test.what;
    }
    EXPECT_EQ(entries(), QStringList({ "dangling", "fifo", "file", "full", "other" }));
}

// The system calls would stop at the NUL and act on the shorter path: every request that names a
// path holding one is refused and touches nothing.
TEST_F(FileRequestHandlerTest, APathWithANulIsRefusedNotCutShort)
{
    writeFile("file", "x");
    ASSERT_TRUE(QDir(dir_.path()).mkpath("full/inner"));
    const auto nul = [this](const char* name) { return path(name) + std::string("\0.bak", 5); };

    struct Case
    {
        const char* what;
        std::function<ft::ErrorCode()> request;
    } cases[] = {
        { "remove a file", [&] { return remove(nul("file")); } },
        { "remove an empty directory", [&] { return remove(nul("full/inner")); } },
        { "rename from", [&] { return rename(nul("file"), path("other")); } },
        { "rename to", [&] { return rename(path("file"), nul("other")); } },
        { "mkdir", [&] { return mkdir(nul("new")); } },
        { "upload", [&] { return upload(nul("new"), false); } },
        { "overwrite", [&] { return upload(nul("file"), true); } },
        { "download", [&] { return download(nul("file")); } },
        { "list", [&] { return list(nul("full")); } },
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(test.request(), ft::ERROR_CODE_INVALID_REQUEST) << test.what;
        EXPECT_EQ(readFile("file"), "x") << test.what;
        EXPECT_TRUE(exists("full/inner")) << test.what;
    }
    EXPECT_EQ(entries(), QStringList({ "file", "full" }));
    EXPECT_EQ(packetRequest().error_code(), ft::ERROR_CODE_UNKNOWN) << "a download was opened";
}

TEST_F(FileRequestHandlerTest, CreatesRenamesAndRemoves)
{
    EXPECT_EQ(mkdir(path("dir")), ft::ERROR_CODE_SUCCESS);
    writeFile("dir/a", "a");
    EXPECT_EQ(rename(path("dir/a"), path("A")), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(readFile("A"), "a");
    // Only letter case differs: still a real rename.
    EXPECT_EQ(rename(path("A"), path("a")), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(rename(path("dir"), path("moved")), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(remove(path("moved")), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(remove(path("a")), ft::ERROR_CODE_SUCCESS);
    EXPECT_TRUE(entries().isEmpty());
}

// Removing works on the entry itself: a link goes, its target keeps its content and mode, and a
// read-only file is removed without its permissions being touched first.
TEST_F(FileRequestHandlerTest, RemovingALinkLeavesItsTargetUntouched)
{
    writeFile("target", "keep");
    ASSERT_EQ(::chmod(path("target").c_str(), 0400), 0);
    ASSERT_TRUE(QDir(dir_.path()).mkdir("target_dir"));
    ASSERT_EQ(::chmod(path("target_dir").c_str(), 0750), 0);
    ASSERT_EQ(::symlink(path("target").c_str(), path("link").c_str()), 0);
    ASSERT_EQ(::symlink("target_dir", path("dir_link").c_str()), 0);

    EXPECT_EQ(remove(path("link")), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(remove(path("dir_link")), ft::ERROR_CODE_SUCCESS);

    struct stat info;
    ASSERT_EQ(::stat(path("target").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0400u);
    ASSERT_EQ(::stat(path("target_dir").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0750u);
    EXPECT_EQ(readFile("target"), "keep");
    EXPECT_EQ(entries(), QStringList({ "target", "target_dir" }));

    // The hard link keeps the inode alive, so its mode after the removal shows any chmod.
    ASSERT_EQ(::link(path("target").c_str(), path("second").c_str()), 0);
    EXPECT_EQ(remove(path("second")), ft::ERROR_CODE_SUCCESS);
    ASSERT_EQ(::stat(path("target").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0400u);
}

TEST_F(FileRequestHandlerTest, DownloadsInPacketsOfAtMost256KiB)
{
    const struct
    {
        qsizetype size;
        std::vector<std::pair<uint32_t, qsizetype>> packets; // flags and data size
    } cases[] = {
        { 0, { { kFirst | kLast, 0 } } },
        { kChunk, { { kFirst | kLast, kChunk } } },
        { kChunk + 1, { { kFirst, kChunk }, { kLast, 1 } } },
        { 3 * kChunk + 17, { { kFirst, kChunk }, { 0, kChunk }, { 0, kChunk }, { kLast, 17 } } },
    };

    for (const auto& test : cases)
    {
        const QByteArray content = randomBytes(test.size);
        writeFile("download", content);
        ASSERT_EQ(download(path("download")), ft::ERROR_CODE_SUCCESS);

        const int ready_before = ready_replies_;
        QByteArray received;
        for (size_t i = 0; i < test.packets.size(); ++i)
        {
            const ft::Reply reply = packetRequest();
            ASSERT_EQ(reply.error_code(), ft::ERROR_CODE_SUCCESS) << test.size << " packet " << i;
            EXPECT_EQ(reply.packet().flags(), test.packets[i].first) << test.size << " packet " << i;
            EXPECT_EQ(static_cast<qsizetype>(reply.packet().data().size()), test.packets[i].second);
            EXPECT_EQ(reply.packet().file_size(), i == 0 ? static_cast<uint64_t>(test.size) : 0u);
            received += QByteArray::fromStdString(reply.packet().data());
        }
        EXPECT_EQ(received, content) << test.size;
        // Each packet of a file with bytes was read ahead, straight into its reply.
        EXPECT_EQ(ready_replies_ - ready_before, test.size > 0 ? static_cast<int>(test.packets.size()) : 0)
            << test.size;
        // The last packet ended the download.
        EXPECT_EQ(packetRequest().error_code(), ft::ERROR_CODE_UNKNOWN) << test.size;
    }
}

TEST_F(FileRequestHandlerTest, DownloadCancelAndReadFailureEndTheDownload)
{
    writeFile("download", randomBytes(2 * kChunk));
    ASSERT_EQ(download(path("download")), ft::ERROR_CODE_SUCCESS);
    ASSERT_EQ(packetRequest().packet().flags(), kFirst);

    const ft::Reply cancel = packetRequest(FilePacketizer::kCancel);
    EXPECT_EQ(cancel.error_code(), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(cancel.packet().flags(), kLast);
    EXPECT_TRUE(cancel.packet().data().empty());
    EXPECT_EQ(cancel.packet().file_size(), 0u);
    EXPECT_EQ(packetRequest().error_code(), ft::ERROR_CODE_UNKNOWN);

    // The size is taken at opening: a file that shrinks meanwhile cannot be read to that size.
    ASSERT_EQ(download(path("download")), ft::ERROR_CODE_SUCCESS);
    ASSERT_EQ(::truncate(path("download").c_str(), 10), 0);
    EXPECT_EQ(packetRequest().error_code(), ft::ERROR_CODE_FILE_READ_ERROR);
    EXPECT_EQ(packetRequest().error_code(), ft::ERROR_CODE_UNKNOWN);
}

// The packet read ahead is served only while the file is as it was read: a change made before the
// packet is asked for (in place, or cutting the file short) is what the console gets, and a new
// download starts from its own file.
TEST_F(FileRequestHandlerTest, APacketReadAheadIsServedOnlyWhileTheFileIsUnchanged)
{
    const QByteArray first = randomBytes(2 * kChunk);
    const QByteArray changed = randomBytes(kChunk);
    const QByteArray other = randomBytes(kChunk);
    writeFile("other", other);
    const struct
    {
        const char* name;
        std::function<void()> change;
        ft::ErrorCode error;
        QByteArray second;
    } cases[] = {
        { "unchanged", [] {}, ft::ERROR_CODE_SUCCESS, first.mid(kChunk) },
        { "overwritten in place",
          [&] {
              const int fd = ::open(path("download").c_str(), O_WRONLY | O_CLOEXEC);
              ASSERT_GE(fd, 0);
              ASSERT_EQ(::pwrite(fd, changed.constData(), kChunk, kChunk), kChunk);
              ::close(fd);
          },
          ft::ERROR_CODE_SUCCESS, changed },
        { "cut inside the packet", [&] { ASSERT_EQ(::truncate(path("download").c_str(), kChunk + 10), 0); },
          ft::ERROR_CODE_FILE_READ_ERROR, QByteArray() },
        { "another download", [&] { ASSERT_EQ(download(path("other")), ft::ERROR_CODE_SUCCESS); },
          ft::ERROR_CODE_SUCCESS, other },
    };
    for (const auto& test : cases)
    {
        writeFile("download", first);
        ASSERT_EQ(download(path("download")), ft::ERROR_CODE_SUCCESS);
        ASSERT_EQ(QByteArray::fromStdString(packetRequest().packet().data()), first.left(kChunk));
        test.change();
        const ft::Reply reply = packetRequest();
        EXPECT_EQ(reply.error_code(), test.error) << test.name;
        EXPECT_EQ(QByteArray::fromStdString(reply.packet().data()), test.second) << test.name;
    }
}

TEST_F(FileRequestHandlerTest, UploadsNewAndOverwrittenFiles)
{
    for (const qsizetype size : { qsizetype(0), qsizetype(1), qsizetype(kChunk), qsizetype(3 * kChunk + 5) })
    {
        const QByteArray content = randomBytes(size);
        ASSERT_EQ(upload(path("new"), false), ft::ERROR_CODE_SUCCESS) << size;
        ASSERT_TRUE(sendFile(content)) << size;
        EXPECT_EQ(QCryptographicHash::hash(readFile("new"), QCryptographicHash::Sha256),
                  QCryptographicHash::hash(content, QCryptographicHash::Sha256))
            << size;

        const QByteArray replacement = randomBytes(size + 7);
        ASSERT_EQ(upload(path("new"), true), ft::ERROR_CODE_SUCCESS) << size;
        ASSERT_TRUE(sendFile(replacement)) << size;
        EXPECT_EQ(readFile("new"), replacement) << size;
        // No temporary file is left beside it.
        EXPECT_EQ(entries(), QStringList({ "new" })) << size;
        ASSERT_EQ(remove(path("new")), ft::ERROR_CODE_SUCCESS);
    }
}

// An overwriting upload replaces the target only when complete, keeps its mode, and goes through
// a symbolic link to the file it names.
TEST_F(FileRequestHandlerTest, OverwriteReplacesTheTargetOnlyWhenComplete)
{
    writeFile("target", "original");
    ASSERT_EQ(::chmod(path("target").c_str(), 0640), 0);
    ASSERT_EQ(::symlink("target", path("link").c_str()), 0);

    const QByteArray content = randomBytes(2 * kChunk + 3);
    ASSERT_EQ(upload(path("link"), true), ft::ERROR_CODE_SUCCESS);
    ASSERT_EQ(packet(kFirst, content.left(kChunk), content.size()), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(readFile("target"), "original");
    ASSERT_EQ(packet(0, content.mid(kChunk, kChunk)), ft::ERROR_CODE_SUCCESS);
    ASSERT_EQ(packet(kLast, content.mid(2 * kChunk)), ft::ERROR_CODE_SUCCESS);

    EXPECT_EQ(readFile("target"), content);
    struct stat info;
    ASSERT_EQ(::lstat(path("link").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(::stat(path("target").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList({ "link", "target" }));
}

// However an overwriting upload ends before completion, the original stays whole and nothing else
// is left behind; a new file that does not complete disappears.
// Bytes of one field of a message, by hand: the encodings a message's serializer never makes.
std::string varint(uint64_t value)
{
    std::string bytes;
    do
    {
        bytes += static_cast<char>((value & 0x7f) | (value > 0x7f ? 0x80 : 0));
        value >>= 7;
    } while (value > 0);
    return bytes;
}
std::string varintField(int number, uint64_t value)
{
    return varint(static_cast<uint64_t>(number) << 3) + varint(value);
}
std::string bytesField(int number, const std::string& value)
{
    return varint((static_cast<uint64_t>(number) << 3) | 2) + varint(value.size()) + value;
}

TEST_F(FileRequestHandlerTest, AnUploadPacketMeansWhatItsMessageMeansHoweverItIsEncoded)
{
    constexpr int kPacket = 9;
    constexpr int kRequestId = 10;
    constexpr int kFlags = 1;
    constexpr int kFileSize = 2;
    constexpr int kData = 3;
    const std::string whole = varintField(kFlags, kFirst | kLast) + varintField(kFileSize, 3);
    struct Case
    {
        const char* name;
        std::string request;
        bool parses;
        ft::ErrorCode error_code;
        int64_t request_id;
        QByteArray file; // what the upload left, "<missing>" for none
    };
    const Case cases[] = {
        { "fields in order",
          bytesField(kPacket, whole + bytesField(kData, "abc")) + varintField(kRequestId, 7), true,
          ft::ERROR_CODE_SUCCESS, 7, "abc" },
        { "fields in reverse order",
          varintField(kRequestId, 7) +
              bytesField(kPacket, bytesField(kData, "abc") + varintField(kFileSize, 3) +
                                      varintField(kFlags, kFirst | kLast)),
          true, ft::ERROR_CODE_SUCCESS, 7, "abc" },
        { "flags wider than 32 bits are cut",
          bytesField(kPacket, varintField(kFlags, (uint64_t { 1 } << 32) | kFirst | kLast) +
                                  varintField(kFileSize, 3) + bytesField(kData, "abc")),
          true, ft::ERROR_CODE_SUCCESS, 0, "abc" },
        { "an unknown field in the packet",
          bytesField(kPacket, whole + varintField(7, 1) + bytesField(kData, "abc")), true,
          ft::ERROR_CODE_SUCCESS, 0, "abc" },
        { "an unknown field beside the packet",
          bytesField(kPacket, whole + bytesField(kData, "abc")) + varintField(15, 1), true,
          ft::ERROR_CODE_SUCCESS, 0, "abc" },
        // Two packet fields are merged into one packet.
        { "the packet in two parts",
          bytesField(kPacket, whole) + bytesField(kPacket, bytesField(kData, "abc")), true,
          ft::ERROR_CODE_SUCCESS, 0, "abc" },
        // The last of a field's values counts.
        { "data twice", bytesField(kPacket, whole + bytesField(kData, "xyz") + bytesField(kData, "abc")),
          true, ft::ERROR_CODE_SUCCESS, 0, "abc" },
        { "request id twice",
          varintField(kRequestId, 5) + bytesField(kPacket, whole + bytesField(kData, "abc")) +
              varintField(kRequestId, 6),
          true, ft::ERROR_CODE_SUCCESS, 6, "abc" },
        // To the message's parser a known number with another wire type is an unknown field.
        { "flags of another wire type",
          bytesField(kPacket,
                     bytesField(kFlags, "\x03") + varintField(kFileSize, 3) + bytesField(kData, "abc")),
          true, ft::ERROR_CODE_FILE_WRITE_ERROR, 0, "<missing>" },
        { "more data than the file", bytesField(kPacket, whole + bytesField(kData, "abcd")), true,
          ft::ERROR_CODE_FILE_WRITE_ERROR, 0, "<missing>" },
        { "an empty request", "", true, ft::ERROR_CODE_INVALID_REQUEST, 0, "<missing>" },
        { "data beyond the packet's end",
          bytesField(kPacket, whole + varint((kData << 3) | 2) + varint(5) + "abc"), false,
          ft::ERROR_CODE_UNKNOWN, 0, "" },
        { "a packet beyond the request's end",
          (bytesField(kPacket, whole + bytesField(kData, "abc"))).substr(0, 8), false, ft::ERROR_CODE_UNKNOWN,
          0, "" },
        { "a zero tag", bytesField(kPacket, whole + bytesField(kData, "abc")) + std::string(1, '\0'), false,
          ft::ERROR_CODE_UNKNOWN, 0, "" },
    };
    int number = 0;
    for (const Case& test : cases)
    {
        const QString name = QString("target%1").arg(++number);
        ASSERT_EQ(upload(path(name), false), ft::ERROR_CODE_SUCCESS) << test.name;
        ft::Reply reply;
        QByteArray ready_reply;
        EXPECT_EQ(handler_->doSerializedRequest(test.request, &reply, &ready_reply), test.parses)
            << test.name;
        if (test.parses)
        {
            EXPECT_EQ(reply.error_code(), test.error_code) << test.name;
            EXPECT_EQ(reply.request_id(), test.request_id) << test.name;
        }
        // An upload left open is dropped with its file.
        handler_ = std::make_unique<FileRequestHandler>();
        EXPECT_EQ(readFile(name), test.parses ? test.file : QByteArray("<missing>")) << test.name;
    }
}

TEST_F(FileRequestHandlerTest, UnfinishedUploadsLeaveNoTrace)
{
    const QByteArray content = randomBytes(2 * kChunk);
    const struct
    {
        const char* what;
        std::function<void()> end;
    } endings[] = {
        { "abandoned with an empty last packet",
          [&] { EXPECT_EQ(packet(kLast, ""), ft::ERROR_CODE_SUCCESS); } },
        { "incomplete last packet",
          [&] { EXPECT_EQ(packet(kLast, "abc"), ft::ERROR_CODE_FILE_WRITE_ERROR); } },
        { "repeated first packet",
          [&] { EXPECT_EQ(packet(kFirst, "abc", content.size()), ft::ERROR_CODE_FILE_WRITE_ERROR); } },
        { "more data than announced",
          [&] { EXPECT_EQ(packet(0, randomBytes(kChunk + 1)), ft::ERROR_CODE_FILE_WRITE_ERROR); } },
        { "empty packet in the middle", [&] { EXPECT_EQ(packet(0, ""), ft::ERROR_CODE_FILE_WRITE_ERROR); } },
        { "replaced by another upload",
          [&] {
              EXPECT_EQ(upload(path("elsewhere"), true), ft::ERROR_CODE_SUCCESS);
              EXPECT_EQ(packet(kLast, ""), ft::ERROR_CODE_SUCCESS);
          } },
        { "handler destroyed", [&] { handler_ = std::make_unique<FileRequestHandler>(); } },
    };

    for (const auto& ending : endings)
    {
        for (const bool overwrite : { true, false })
        {
            handler_ = std::make_unique<FileRequestHandler>();
            if (overwrite)
                writeFile("target", "original");
            ASSERT_EQ(upload(path("target"), overwrite), ft::ERROR_CODE_SUCCESS) << ending.what;
            ASSERT_EQ(packet(kFirst, content.left(kChunk), content.size()), ft::ERROR_CODE_SUCCESS);
            ending.end();

            // The upload has ended: no further packet is taken.
            EXPECT_EQ(packet(kLast, content.mid(kChunk)), ft::ERROR_CODE_UNKNOWN) << ending.what;
            if (overwrite)
            {
                EXPECT_EQ(readFile("target"), "original") << ending.what;
            }
            EXPECT_EQ(entries(), overwrite ? QStringList({ "target" }) : QStringList()) << ending.what;
            QFile::remove(dir_.filePath("target"));
        }
    }
}

// A new file that does not complete is removed only while its name still leads to it: a file that
// someone else put under the name meanwhile is left alone, whichever way the upload ends.
TEST_F(FileRequestHandlerTest, UnfinishedUploadRemovesOnlyItsOwnFile)
{
    const QByteArray content = randomBytes(2 * kChunk);
    const struct
    {
        const char* what;
        std::function<void()> end;
    } endings[] = {
        { "incomplete last packet",
          [&] { EXPECT_EQ(packet(kLast, "abc"), ft::ERROR_CODE_FILE_WRITE_ERROR); } },
        { "handler destroyed", [&] { handler_ = std::make_unique<FileRequestHandler>(); } },
    };

    for (const auto& ending : endings)
    {
        handler_ = std::make_unique<FileRequestHandler>();
        ASSERT_EQ(upload(path("target"), false), ft::ERROR_CODE_SUCCESS) << ending.what;
        ASSERT_EQ(packet(kFirst, content.left(kChunk), content.size()), ft::ERROR_CODE_SUCCESS);
        writeFile("other", "someone else's");
        ASSERT_EQ(::rename(path("other").c_str(), path("target").c_str()), 0);
        ending.end();

        EXPECT_EQ(readFile("target"), "someone else's") << ending.what;
        EXPECT_EQ(entries(), QStringList({ "target" })) << ending.what;
        QFile::remove(dir_.filePath("target"));
    }
}

TEST_F(FileRequestHandlerTest, UploadPacketRefusals)
{
    base::ScopedLogCapture log(base::LOG_ERROR);
    const struct
    {
        uint32_t flags;
        QByteArray data;
        uint64_t file_size;
        const char* message;
    } cases[] = {
        { 0, "abc", 0, "Packet data exceeds remaining file size" }, // data before any first packet
        { kFirst, "abcd", 3, "Packet data exceeds remaining file size" },
        { kFirst, "", 3, "Wrong packet size" },
        { kFirst | kLast, "ab", 3, "Incomplete file:" },
    };

    for (const auto& test : cases)
    {
        ASSERT_EQ(upload(path("new"), false), ft::ERROR_CODE_SUCCESS) << test.message;
        EXPECT_EQ(packet(test.flags, test.data, test.file_size), ft::ERROR_CODE_FILE_WRITE_ERROR)
            << test.message;
        EXPECT_EQ(log.takeCount(test.message), 1) << test.message;
        EXPECT_TRUE(entries().isEmpty()) << test.message;
    }
}

TEST_F(FileRequestHandlerTest, RefusedUploadRequestKeepsTheRunningUpload)
{
    writeFile("existing", "e");
    ASSERT_EQ(upload(path("new"), false), ft::ERROR_CODE_SUCCESS);
    ASSERT_EQ(packet(kFirst, "ab", 4), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(upload(path("existing"), false), ft::ERROR_CODE_PATH_ALREADY_EXISTS);
    EXPECT_EQ(packet(kLast, "cd"), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(readFile("new"), "abcd");
    EXPECT_EQ(readFile("existing"), "e");

    // A download runs beside an upload.
    ASSERT_EQ(download(path("new")), ft::ERROR_CODE_SUCCESS);
    ASSERT_EQ(upload(path("third"), false), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(packet(kFirst | kLast, "z", 1), ft::ERROR_CODE_SUCCESS);
    EXPECT_EQ(packetRequest().packet().data(), "abcd");
    EXPECT_EQ(readFile("third"), "z");
}

TEST_F(FileRequestHandlerTest, DriveListHoldsVolumesAndExistingStandardFolders)
{
    const ft::Reply reply = run([](ft::Request* r) { r->mutable_drive_list_request(); });
    ASSERT_TRUE(reply.has_drive_list());
    EXPECT_EQ(reply.error_code(), ft::ERROR_CODE_SUCCESS);

    bool home = false;
    for (const ft::DriveList::Item& item : reply.drive_list().item())
    {
        EXPECT_TRUE(QDir(QString::fromStdString(item.path())).exists()) << item.path();
        home |= item.type() == ft::DriveList::Item::TYPE_HOME_FOLDER &&
                item.path() == QDir::homePath().toStdString();
    }
    EXPECT_TRUE(home);
}

TEST(FileRequestHandlerVolumeTest, UserVisibleVolumes)
{
    const struct
    {
        const char* mount_point;
        const char* type;
        bool visible;
    } cases[] = {
        { "/", "ext4", true },
        { "/home", "btrfs", true },
        { "/media/usb", "vfat", true },
        { "/bootstrap", "ext4", true },
        { "/boot", "ext4", false },
        { "/boot/efi", "vfat", false },
        { "/var/snap/x/1", "ext4", false },
        { "/dev", "ext4", false },
        { "/run/user/1000", "tmpfs", false },
        { "/", "overlay", false },
        { "/mnt/x", "squashfs", false },
        { "/mnt/y", "cgroup2", false },
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(FileRequestHandler::isUserVisibleVolume(test.mount_point, test.type), test.visible)
            << test.mount_point << " " << test.type;
    }
}

} // namespace

} // namespace common
