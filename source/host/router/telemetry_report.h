#ifndef HOST_ROUTER_TELEMETRY_REPORT_H
#define HOST_ROUTER_TELEMETRY_REPORT_H

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace host {

// The host's usage and update status as the router collects it. Times are Unix seconds.
struct TelemetryReport
{
    int64_t start_time = 0;
    int start_count = 0;

    int64_t last_connect_time = 0;
    int logins = 0;
    int logins_since_start = 0;
    int failed_logins = 0;
    int failed_logins_since_start = 0;

    int router_connects = 0;
    int router_connects_since_start = 0;

    QString update_channel;
    QString update_address;
    bool auto_update = true;
    int check_frequency = 0;
    int64_t last_check_time = 0;
    QString last_check_result; // Left out of the document when empty.

    int users_total = 0;
    int users_enabled = 0;

    // No value when the protection state cannot be read: the document then says nothing about it
    // rather than a false "no password".
    std::optional<bool> settings_password;

    // One compact JSON object with the keys of every object in ascending order.
    QByteArray toJson() const;
};

} // namespace host

#endif // HOST_ROUTER_TELEMETRY_REPORT_H
