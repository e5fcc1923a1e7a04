#ifndef TESTING_UNIT_RESTRICTIONS_H
#define TESTING_UNIT_RESTRICTIONS_H

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace testing_support {

// What the service's systemd unit does to the file system of the service, applied to the calling
// thread's mount namespace (which must be a private one already, a LoginSandbox's say) and to every
// thread and child it starts from then on; undone by the destructor. The [Service] section of the
// unit decides: a directive the class does not know is an error, so that a change of the unit
// cannot pass the tests unseen. Needs root; ready() tells.
class UnitRestrictions
{
public:
    explicit UnitRestrictions(const QString& unit_file);
    ~UnitRestrictions();

    UnitRestrictions(const UnitRestrictions&) = delete;
    UnitRestrictions& operator=(const UnitRestrictions&) = delete;

    bool ready() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The service's unit as it is packaged (the template in the source tree).
    static QString packagedUnit();

private:
    bool apply(const QString& key, const QString& value);
    bool makeReadOnly(const QString& mount_point);
    void fail(const std::string& what);

    struct ReadOnlyMount
    {
        QString mount_point;
        unsigned long writable_flags;
        bool bound_here;
    };
    std::vector<ReadOnlyMount> read_only_;
    std::string error_;
};

} // namespace testing_support

#endif // TESTING_UNIT_RESTRICTIONS_H
