#ifndef BASE_UPDATE_UPDATE_CHECKER_H
#define BASE_UPDATE_UPDATE_CHECKER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>

#include <atomic>

#include "base/update/update_info.h"

namespace base {

// One update check on a thread of its own: fetches the channel rules and then the manifest of the
// version they name, accepts each document only when one of the public keys verifies its detached
// signature, and ends with exactly one of its signals. Destroying it cancels the check (no signal
// follows) and waits for the thread.
//
// Order of use: construct, setServer() and setPublicKeys(), connect, start().
class UpdateChecker final : public QThread
{
    Q_OBJECT

public:
    static constexpr char kBetaUpdateChannel[] = "beta";
    static constexpr char kAlphaUpdateChannel[] = "alpha";
    static constexpr char kStableUpdateChannel[] = "stable";

    // |channel| is kept when it is "beta" or "alpha" exactly, anything else means "stable".
    UpdateChecker(const QString& channel, const QString& component, QObject* parent = nullptr);
    ~UpdateChecker() final;

    // Blanks around it and trailing "/" are dropped; an empty result selects defaultServer().
    void setServer(const QString& server);
    // A non-empty list replaces the keys (raw 32-byte Ed25519 public keys); an empty one changes
    // nothing.
    void setPublicKeys(const QList<QByteArray>& keys);

    QString server() const { return server_; }
    // False when no key could verify a document: every check fails.
    bool hasPublicKeys() const { return !public_keys_.isEmpty(); }
    QString channel() const { return channel_; }

    // The product's update service, fixed when the program is built.
    static QString defaultServer();
    // The product's release-signing keys, fixed when the program is built. Without one, every check
    // fails until a key is configured: nothing is accepted unverified.
    static QList<QByteArray> builtInPublicKeys();

    // "deb", "rpm" or empty: the package format this computer installs.
    static QString packageFormat();

signals:
    // |update_info| is not valid when there is no update for this computer.
    void sig_checkFinished(const base::UpdateInfo& update_info);
    // A document could not be fetched, verified or read.
    void sig_checkFailed();

protected:
    void run() final;

private:
    void check();
    QByteArray download(const QString& url);
    QByteArray downloadSigned(const QString& url);

    QString server_;
    QString channel_;
    const QString component_;
    QList<QByteArray> public_keys_;
    std::atomic<bool> interrupted_ { false };
};

} // namespace base

#endif // BASE_UPDATE_UPDATE_CHECKER_H
