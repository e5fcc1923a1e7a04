#include "common/file_transfer/file_request_handler.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <optional>

#include "base/logging/logging.h"
#include "common/file_transfer/file_depacketizer.h"
#include "common/file_transfer/file_packetizer.h"
#include "common/file_transfer/in_place_packet.h"
#include "common/file_transfer/trusted_path.h"
#include "common/reply_budget.h"

namespace common {

namespace {

using proto::file_transfer::DriveList;
using proto::file_transfer::ErrorCode;
using proto::file_transfer::Reply;

const char* const kPseudoFileSystems[] = { "squashfs", "tmpfs",     "devtmpfs",   "ramfs",   "overlay",
                                           "proc",     "sysfs",     "cgroup",     "cgroup2", "devpts",
                                           "mqueue",   "hugetlbfs", "debugfs",    "tracefs", "securityfs",
                                           "pstore",   "bpf",       "configfs",   "fusectl", "nsfs",
                                           "autofs",   "efivarfs",  "binfmt_misc" };

const char* const kSystemPaths[] = { "/snap", "/var/snap", "/boot", "/sys", "/proc", "/dev" };

// Existence follows symbolic links: a dangling link does not exist.
// The system calls end a path at its first NUL: such a request would act on a shorter path than
// the one the console named (removing "report.txt" when it named "report.txt<NUL>.bak").
bool namesPathWithNul(const proto::file_transfer::Request& request)
{
    for (const std::string* path :
         { &request.file_list_request().path(), &request.create_directory_request().path(),
           &request.rename_request().old_name(), &request.rename_request().new_name(),
           &request.remove_request().path(), &request.download_request().path(),
           &request.upload_request().path() })
    {
        if (path->find('\0') != std::string::npos)
            return true;
    }
    return false;
}

// Whether doRequest() would serve the packet request: no request field before it is present.
bool asksForAPacketOnly(const proto::file_transfer::Request& request)
{
    return request.has_packet_request() && !request.has_drive_list_request() &&
           !request.has_file_list_request() && !request.has_create_directory_request() &&
           !request.has_rename_request() && !request.has_remove_request() &&
           !request.has_download_request() && !request.has_upload_request();
}

bool statPath(const QByteArray& path, struct stat* info)
{
    return !path.isEmpty() && ::stat(path.constData(), info) == 0;
}

// Existence follows a link in the last place, as for a whole path.
bool entryExists(const TrustedPath& entry)
{
    struct stat info;
    return ::fstatat(entry.directory(), entry.name().constData(), &info, 0) == 0;
}

bool pathExists(const QByteArray& path)
{
    const std::optional<TrustedPath> entry = TrustedPath::walk(path, TrustedPath::LastLink::KEEP);
    return entry && entryExists(*entry);
}

} // namespace

FileRequestHandler::FileRequestHandler(QObject* parent) : QObject(parent)
{
    LOG(INFO) << "Ctor";
}

FileRequestHandler::~FileRequestHandler()
{
    LOG(INFO) << "Dtor";
    packetizer_.reset();
    depacketizer_.reset();
}

void FileRequestHandler::doRequest(const proto::file_transfer::Request& request, Reply* reply)
{
    reply->set_request_id(request.request_id());

    if (namesPathWithNul(request))
    {
        LOG(ERROR) << "Path with a NUL character refused";
        reply->set_error_code(proto::file_transfer::ERROR_CODE_INVALID_REQUEST);
        return;
    }

    if (request.has_drive_list_request())
        doDriveListRequest(reply);
    else if (request.has_file_list_request())
        doFileListRequest(request.file_list_request(), reply);
    else if (request.has_create_directory_request())
        doCreateDirectoryRequest(request.create_directory_request(), reply);
    else if (request.has_rename_request())
        doRenameRequest(request.rename_request(), reply);
    else if (request.has_remove_request())
        doRemoveRequest(request.remove_request(), reply);
    else if (request.has_download_request())
        doDownloadRequest(request.download_request(), reply);
    else if (request.has_upload_request())
        doUploadRequest(request.upload_request(), reply);
    else if (request.has_packet_request())
        doPacketRequest(request.packet_request(), reply);
    else if (request.has_packet())
        doPacket(InPlacePacket::of(request.packet(), request.request_id()), reply);
    else
        reply->set_error_code(proto::file_transfer::ERROR_CODE_INVALID_REQUEST);
}

bool FileRequestHandler::doSerializedRequest(std::string_view request, Reply* reply, QByteArray* ready_reply)
{
    // An upload's packet is written from the request's own bytes.
    if (const std::optional<InPlacePacket> packet = InPlacePacket::fromRequest(request))
    {
        reply->set_request_id(packet->request_id);
        doPacket(*packet, reply);
        return true;
    }
    if (!request_.ParseFromArray(request.data(), static_cast<int>(request.size())))
        return false;
    // A download's packet read ahead goes as it was read, already in its reply.
    if (packetizer_ && asksForAPacketOnly(request_))
    {
        if (std::optional<PacketReply> ahead = packetizer_->takeReadAhead(request_.packet_request()))
        {
            if (ahead->flags() & FilePacketizer::kLastPacket)
                packetizer_.reset();
            *ready_reply = ahead->take(request_.request_id());
            return true;
        }
    }
    doRequest(request_, reply);
    return true;
}

// static
bool FileRequestHandler::isUserVisibleVolume(const QString& mount_point, const QByteArray& file_system_type)
{
    for (const char* pseudo : kPseudoFileSystems)
    {
        if (file_system_type == pseudo)
            return false;
    }
    for (const char* system : kSystemPaths)
    {
        const QString prefix = QString::fromLatin1(system);
        if (mount_point == prefix || mount_point.startsWith(prefix + '/'))
            return false;
    }
    return true;
}

void FileRequestHandler::readAhead()
{
    if (packetizer_)
        packetizer_->readAhead();
}

void FileRequestHandler::doDriveListRequest(Reply* reply)
{
    DriveList* drive_list = reply->mutable_drive_list();
    ReplyBudget budget;

    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    {
        if (!volume.isValid() || !volume.isReady() ||
            !isUserVisibleVolume(volume.rootPath(), volume.fileSystemType()))
            continue;
        // A single file can be mounted too (a bind over /etc/shadow): a drive is a directory.
        struct stat root;
        if (!statPath(volume.rootPath().toUtf8(), &root) || !S_ISDIR(root.st_mode))
            continue;

        DriveList::Item* item = drive_list->add_item();
        item->set_type(DriveList::Item::TYPE_VOLUME);
        item->set_path(volume.rootPath().toStdString());
        if (!budget.take(*item))
        {
            // Mount points by the ten thousand: the folders below still have room.
            drive_list->mutable_item()->RemoveLast();
            LOG(WARNING) << "Drive list cut at" << drive_list->item_size() << "volumes";
            break;
        }
    }

    static const struct
    {
        QStandardPaths::StandardLocation location;
        DriveList::Item::Type type;
    } kFolders[] = { { QStandardPaths::DesktopLocation, DriveList::Item::TYPE_DESKTOP_FOLDER },
                     { QStandardPaths::HomeLocation, DriveList::Item::TYPE_HOME_FOLDER },
                     { QStandardPaths::DownloadLocation, DriveList::Item::TYPE_DOWNLOADS_FOLDER },
                     { QStandardPaths::DocumentsLocation, DriveList::Item::TYPE_DOCUMENTS_FOLDER },
                     { QStandardPaths::PicturesLocation, DriveList::Item::TYPE_PICTURES_FOLDER } };

    for (const auto& folder : kFolders)
    {
        const QString path = QStandardPaths::writableLocation(folder.location);
        if (path.isEmpty() || !QDir(path).exists())
            continue;

        DriveList::Item* item = drive_list->add_item();
        item->set_type(folder.type);
        item->set_path(path.toStdString());
    }

    reply->set_error_code(drive_list->item_size() > 0 ? proto::file_transfer::ERROR_CODE_SUCCESS
                                                      : proto::file_transfer::ERROR_CODE_NO_DRIVES_FOUND);
}

void FileRequestHandler::doFileListRequest(const proto::file_transfer::ListRequest& request, Reply* reply)
{
    const QByteArray path = QByteArray::fromStdString(request.path());
    const QString text = QString::fromStdString(request.path());

    // Links on the way are followed as for every other request: a link of another user is not.
    const int directory_fd = TrustedPath::openDirectory(path);
    if (directory_fd < 0)
    {
        if (errno == ENOTDIR)
        {
            LOG(WARNING) << "Requested directory is not directory:" << text;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_NOT_A_DIRECTORY);
            return;
        }
        // Missing, a link refused, or no permission: nothing can be listed.
        LOG(WARNING) << "Requested directory not exists:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
        return;
    }
    DIR* directory = ::fdopendir(directory_fd);
    if (!directory)
    {
        ::close(directory_fd);
        LOG(WARNING) << "Requested directory not exists:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
        return;
    }

    proto::file_transfer::List* list = reply->mutable_file_list();
    ReplyBudget budget;
    bool cut = false;
    while (const dirent* entry = ::readdir(directory))
    {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;

        struct stat entry_info;
        if (::fstatat(directory_fd, entry->d_name, &entry_info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const bool is_directory = S_ISDIR(entry_info.st_mode);
        if (!is_directory && !S_ISREG(entry_info.st_mode))
            continue;

        proto::file_transfer::List::Item* item = list->add_item();
        item->set_name(std::string(name));
        item->set_size(static_cast<uint64_t>(entry_info.st_size));
        item->set_modification_time(entry_info.st_mtim.tv_sec);
        item->set_is_directory(is_directory);
        if (!budget.take(*item))
        {
            list->mutable_item()->RemoveLast();
            cut = true;
            break;
        }
    }
    ::closedir(directory);

    if (cut)
    {
        // The protocol has no way to page a listing: the console gets what fits, and an error, so
        // that it does not take the listing for the whole directory.
        LOG(WARNING) << "Directory listing cut at" << list->item_size() << "entries:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_OPERATION_FAILED);
        return;
    }
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doCreateDirectoryRequest(const proto::file_transfer::CreateDirectoryRequest& request,
                                                  Reply* reply)
{
    const QByteArray path = QByteArray::fromStdString(request.path());
    const QString text = QString::fromStdString(request.path());

    const std::optional<TrustedPath> entry = TrustedPath::walk(path, TrustedPath::LastLink::KEEP);
    if (entry && entryExists(*entry))
    {
        LOG(WARNING) << "Directory already exists:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
        return;
    }

    if (!entry || ::mkdirat(entry->directory(), entry->name().constData(), 0777) != 0)
    {
        // mkdir itself refuses an existing name, also one that appeared after the check above.
        if (errno == EEXIST)
        {
            LOG(WARNING) << "Directory already exists:" << text;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
            return;
        }
        LOG(WARNING) << "Unable to create directory:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_OPERATION_FAILED);
        return;
    }
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doRenameRequest(const proto::file_transfer::RenameRequest& request, Reply* reply)
{
    const QByteArray old_path = QByteArray::fromStdString(request.old_name());
    const QByteArray new_path = QByteArray::fromStdString(request.new_name());
    const QString old_text = QString::fromStdString(request.old_name());
    const QString new_text = QString::fromStdString(request.new_name());

    if (old_path == new_path)
    {
        LOG(WARNING) << "Name of new and old element is equal:" << old_text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
        return;
    }
    const std::optional<TrustedPath> old_entry = TrustedPath::walk(old_path, TrustedPath::LastLink::KEEP);
    if (!old_entry || !entryExists(*old_entry))
    {
        LOG(WARNING) << "File being renamed does not exist or cannot be accessed:" << old_text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
        return;
    }
    const std::optional<TrustedPath> new_entry = TrustedPath::walk(new_path, TrustedPath::LastLink::KEEP);
    if (!new_entry)
    {
        LOG(WARNING) << "Failed to rename file from" << old_text << "to" << new_text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_OPERATION_FAILED);
        return;
    }
    if (entryExists(*new_entry))
    {
        LOG(WARNING) << "File with the new name already exists:" << new_text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
        return;
    }

    // RENAME_NOREPLACE keeps an entry that appeared after the check above (or a dangling link of
    // that name) from being replaced.
    if (::renameat2(old_entry->directory(), old_entry->name().constData(), new_entry->directory(),
                    new_entry->name().constData(), RENAME_NOREPLACE) != 0)
    {
        if (errno == EEXIST)
        {
            LOG(WARNING) << "File with the new name already exists:" << new_text;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
            return;
        }
        LOG(WARNING) << "Failed to rename file from" << old_text << "to" << new_text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_OPERATION_FAILED);
        return;
    }
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doRemoveRequest(const proto::file_transfer::RemoveRequest& request, Reply* reply)
{
    const QByteArray path = QByteArray::fromStdString(request.path());
    const QString text = QString::fromStdString(request.path());

    const std::optional<TrustedPath> entry = TrustedPath::walk(path, TrustedPath::LastLink::KEEP);
    if (!entry || !entryExists(*entry))
    {
        LOG(WARNING) << "Path to be deleted was not found or could not be accessed:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_NOT_FOUND);
        return;
    }

    // The entry itself decides: a symbolic link is removed as a link, whatever it points to, and
    // no permission is changed on the way.
    struct stat info;
    const bool is_directory =
        ::fstatat(entry->directory(), entry->name().constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(info.st_mode);
    if (is_directory)
    {
        if (::unlinkat(entry->directory(), entry->name().constData(), AT_REMOVEDIR) != 0)
        {
            LOG(WARNING) << "Unable to remove directory:" << text;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_OPERATION_FAILED);
            return;
        }
    }
    else if (::unlinkat(entry->directory(), entry->name().constData(), 0) != 0)
    {
        LOG(WARNING) << "Unable to remove file:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_OPERATION_FAILED);
        return;
    }
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doDownloadRequest(const proto::file_transfer::DownloadRequest& request, Reply* reply)
{
    const QString path = QString::fromStdString(request.path());

    packetizer_ = FilePacketizer::create(path);
    if (!packetizer_)
    {
        LOG(WARNING) << "Unable to open file:" << path;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_FILE_OPEN_ERROR);
        return;
    }
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doUploadRequest(const proto::file_transfer::UploadRequest& request, Reply* reply)
{
    const QByteArray path = QByteArray::fromStdString(request.path());
    const QString text = QString::fromStdString(request.path());

    if (!request.overwrite() && pathExists(path))
    {
        LOG(WARNING) << "File already exists:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
        return;
    }

    // The replaced upload goes first: it deletes its own partial file, which may bear the same name.
    depacketizer_.reset();
    depacketizer_ = FileDepacketizer::create(text, request.overwrite());
    if (!depacketizer_)
    {
        if (!request.overwrite() && pathExists(path))
        {
            LOG(WARNING) << "File already exists:" << text;
            reply->set_error_code(proto::file_transfer::ERROR_CODE_PATH_ALREADY_EXISTS);
            return;
        }
        LOG(WARNING) << "Unable to create file:" << text;
        reply->set_error_code(proto::file_transfer::ERROR_CODE_FILE_CREATE_ERROR);
        return;
    }
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doPacketRequest(const proto::file_transfer::PacketRequest& request, Reply* reply)
{
    if (!packetizer_)
    {
        LOG(ERROR) << "Unexpected file packet request";
        reply->set_error_code(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    std::unique_ptr<proto::file_transfer::Packet> packet = packetizer_->readNextPacket(request);
    if (!packet)
    {
        packetizer_.reset();
        reply->set_error_code(proto::file_transfer::ERROR_CODE_FILE_READ_ERROR);
        return;
    }

    if (packet->flags() & FilePacketizer::kLastPacket)
        packetizer_.reset();

    reply->set_allocated_packet(packet.release());
    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

void FileRequestHandler::doPacket(const InPlacePacket& packet, Reply* reply)
{
    if (!depacketizer_)
    {
        LOG(ERROR) << "Unexpected file packet";
        reply->set_error_code(proto::file_transfer::ERROR_CODE_UNKNOWN);
        return;
    }

    if (!depacketizer_->writeNextPacket(packet))
    {
        depacketizer_.reset();
        reply->set_error_code(proto::file_transfer::ERROR_CODE_FILE_WRITE_ERROR);
        return;
    }

    // After the last packet a completed file stays; one still open (an abandoned upload) is deleted.
    if (packet.flags & FilePacketizer::kLastPacket)
        depacketizer_.reset();

    reply->set_error_code(proto::file_transfer::ERROR_CODE_SUCCESS);
}

} // namespace common
