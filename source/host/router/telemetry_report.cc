#include "host/router/telemetry_report.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace host {

namespace {

constexpr int kDocumentVersion = 1;

} // namespace

QByteArray TelemetryReport::toJson() const
{
    // QJsonObject keeps its keys sorted, which is the order the router expects.
    const QJsonObject general { { "start_time", static_cast<qint64>(start_time) },
                                { "start_count", start_count } };

    const QJsonObject connects { { "last_connect_time", static_cast<qint64>(last_connect_time) },
                                 { "logins", logins },
                                 { "logins_since_start", logins_since_start },
                                 { "failed_logins", failed_logins },
                                 { "failed_logins_since_start", failed_logins_since_start } };

    const QJsonObject router { { "connects", router_connects },
                               { "connects_since_start", router_connects_since_start } };

    QJsonObject update { { "channel", update_channel },
                         { "address", update_address },
                         { "auto_update", auto_update },
                         { "check_frequency", check_frequency },
                         { "last_check_time", static_cast<qint64>(last_check_time) } };
    if (!last_check_result.isEmpty())
        update.insert("last_check_result", last_check_result);

    const QJsonObject users { { "total", users_total }, { "enabled", users_enabled } };

    QJsonObject document { { "version", kDocumentVersion },
                           { "general", general },
                           { "connects", connects },
                           { "router", router },
                           { "update", update },
                           { "users", users } };

    if (settings_password.has_value())
        document.insert("security", QJsonObject { { "settings_password", *settings_password } });

    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

} // namespace host
