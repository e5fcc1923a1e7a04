#ifndef COMMON_FILE_TRANSFER_FILE_DEPACKETIZER_H
#define COMMON_FILE_TRANSFER_FILE_DEPACKETIZER_H

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <cstdint>
#include <memory>

#include "common/file_transfer/trusted_path.h"

namespace common {

struct InPlacePacket;

// Writes the packets of one upload into a file that only appears complete: an overwriting upload
// goes to a temporary file beside the target and replaces it when the last byte has arrived, a new
// file is claimed atomically at the start. Whatever is not completed is deleted again. A replaced
// file keeps its owner, group and mode; when the replacement cannot be given them (the target
// belongs to somebody else), the whole upload is copied into the target at completion instead.
class FileDepacketizer final
{
public:
    ~FileDepacketizer();

    // With |overwrite| the target may exist and is replaced at completion; without it the target
    // must not exist (checked atomically). Nothing when the file cannot be created.
    static std::unique_ptr<FileDepacketizer> create(const QString& path, bool overwrite);

    // True when the packet was accepted (and written); false when it was refused or failed.
    bool writeNextPacket(const InPlacePacket& packet);

private:
    FileDepacketizer(int fd, TrustedPath target, QByteArray write_name);
    bool complete();
    // Writes the completed upload into the replaced file itself.
    bool copyIntoReplaced(int written) const;
    void discard();
    // Unlinks the written file, but only while its name still leads to it: whatever someone else
    // put under the name since stays.
    void removeWrittenFile() const;

    int fd_;
    // The target in its directory, and the name being written there: the target's own for a new
    // file, a temporary one beside it that replaces it at completion for an overwriting upload.
    TrustedPath target_;
    QByteArray write_name_;
    dev_t written_device_ = 0;
    ino_t written_inode_ = 0;
    // The file to write in place, when the upload cannot replace it.
    bool in_place_ = false;
    dev_t replaced_device_ = 0;
    ino_t replaced_inode_ = 0;
    int64_t file_size_ = 0;
    int64_t left_size_ = 0;
};

} // namespace common

#endif // COMMON_FILE_TRANSFER_FILE_DEPACKETIZER_H
