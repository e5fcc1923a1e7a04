// A console's file-transfer requests, as the file agent reads them from the service's channel: one
// Request per record, answered by a new request handler in a home of its own that holds a file, a
// directory and a link. A path is taken inside the home; one that climbs out of it ("..") is not
// asked, as the target runs as root and the agent as the session's user. No request is carried
// out on a path that holds a NUL, where a system call would read a shorter one. An upload packet
// read in place from a request's bytes is the packet the request's parser reads.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include "base/strings/serialization.h"
#include "common/file_transfer/file_request_handler.h"
#include "common/file_transfer/in_place_packet.h"
#include "fuzz/fuzz_support.h"
#include "proto/file_transfer.pb.h"

namespace {

namespace ft = proto::file_transfer;

bool holdsNul(const std::string& path)
{
    return path.find('\0') != std::string::npos;
}

// |path| inside |home|, or false when it leaves it, also as far as a system call reads it (up to
// a NUL).
bool confine(const QByteArray& home, std::string* path)
{
    if (path->empty())
        return true;
    for (const QByteArray& part : QByteArray(path->c_str()).split('/'))
    {
        if (part == "..")
            return false;
    }
    *path = (home + '/').toStdString() + *path;
    return true;
}

bool confine(const QByteArray& home, ft::Request* request)
{
    return confine(home, request->mutable_file_list_request()->mutable_path()) &&
           confine(home, request->mutable_create_directory_request()->mutable_path()) &&
           confine(home, request->mutable_rename_request()->mutable_old_name()) &&
           confine(home, request->mutable_rename_request()->mutable_new_name()) &&
           confine(home, request->mutable_remove_request()->mutable_path()) &&
           confine(home, request->mutable_download_request()->mutable_path()) &&
           confine(home, request->mutable_upload_request()->mutable_path());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<QByteArray> records = fuzz::recordsOf(data, size);
    if (records.empty())
        return 0;

    QTemporaryDir dir;
    if (!dir.isValid() || !QDir(dir.path()).mkpath("docs/old"))
        fuzz::fail("the home cannot be made");
    const QByteArray home = QFile::encodeName(dir.path());
    QFile file(dir.filePath("docs/report.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(70000, 'r')) != 70000)
        fuzz::fail("the home's file cannot be written");
    file.close();
    if (::symlink("report.txt", (home + "/docs/link").constData()) != 0)
        fuzz::fail("the home's link cannot be made");

    common::FileRequestHandler handler;
    for (const QByteArray& bytes : records)
    {
        ft::Request request;
        if (!fuzz::parse(reinterpret_cast<const uint8_t*>(bytes.constData()),
                         static_cast<size_t>(bytes.size()), &request))
            continue;
        // The mutable accessors above add the sub-messages that were absent: the request that the
        // handler gets has the same fields present as the console's.
        // An upload packet read in place means what the message's parser makes of the same bytes.
        if (const std::optional<common::InPlacePacket> packet = common::InPlacePacket::fromRequest(
                std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
        {
            ft::Request only_packet;
            only_packet.set_request_id(request.request_id());
            *only_packet.mutable_packet() = request.packet();
            if (request.SerializeAsString() != only_packet.SerializeAsString() ||
                packet->request_id != request.request_id() || packet->flags != request.packet().flags() ||
                packet->file_size != request.packet().file_size() || packet->data != request.packet().data())
                fuzz::fail("a packet read in place that differs from the parsed one");
        }

        ft::Request confined = request;
        if (!confine(home, &confined))
            continue;
        for (const auto& [present, clear] : std::initializer_list<std::pair<bool, void (ft::Request::*)()>> {
                 { request.has_file_list_request(), &ft::Request::clear_file_list_request },
                 { request.has_create_directory_request(), &ft::Request::clear_create_directory_request },
                 { request.has_rename_request(), &ft::Request::clear_rename_request },
                 { request.has_remove_request(), &ft::Request::clear_remove_request },
                 { request.has_download_request(), &ft::Request::clear_download_request },
                 { request.has_upload_request(), &ft::Request::clear_upload_request } })
        {
            if (!present)
                (confined.*clear)();
        }

        ft::Reply reply;
        handler.doRequest(confined, &reply);
        if (reply.request_id() != request.request_id())
            fuzz::fail("a reply that does not carry its request's id");
        const ft::Request& asked = confined;
        for (const std::string* path :
             { &asked.file_list_request().path(), &asked.create_directory_request().path(),
               &asked.rename_request().old_name(), &asked.rename_request().new_name(),
               &asked.remove_request().path(), &asked.download_request().path(),
               &asked.upload_request().path() })
        {
            if (holdsNul(*path) && reply.error_code() == ft::ERROR_CODE_SUCCESS)
                fuzz::fail("a request done on a path cut short at a NUL");
        }
        base::serialize(reply);
    }
    return 0;
}
