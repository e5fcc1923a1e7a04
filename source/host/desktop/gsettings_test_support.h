#ifndef HOST_DESKTOP_GSETTINGS_TEST_SUPPORT_H
#define HOST_DESKTOP_GSETTINGS_TEST_SUPPORT_H

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

namespace host {

// A user's GNOME settings in a keyfile of their own (gsettings' keyfile back-end under a temporary
// XDG_CONFIG_HOME owned by the user), read and written by gsettings under the user's ids, an
// observer apart from the code under test.
class UserGsettings
{
public:
    explicit UserGsettings(uint32_t uid);

    bool ready() const { return ready_; }
    // The variables that point gsettings at these settings.
    static constexpr char kBackendVariable[] = "GSETTINGS_BACKEND";
    static constexpr char kBackend[] = "keyfile";
    static constexpr char kConfigVariable[] = "XDG_CONFIG_HOME";
    QString configHome() const { return directory_.path(); }

    // Both variables in this process's environment, for what it starts.
    void exportToEnvironment() const;

    // "'zoom'", "true" ...; empty (and a test failure) when gsettings failed.
    QString get(const QString& schema, const QString& key) const;
    void set(const QString& schema, const QString& key, const QString& value) const;

private:
    QString run(const QStringList& arguments) const;

    const uint32_t uid_;
    QTemporaryDir directory_;
    bool ready_ = false;
};

} // namespace host

#endif // HOST_DESKTOP_GSETTINGS_TEST_SUPPORT_H
