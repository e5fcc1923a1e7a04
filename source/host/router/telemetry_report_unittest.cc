#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "host/router/telemetry_report.h"

namespace host {
namespace {

TelemetryReport sampleReport()
{
    TelemetryReport report;
    report.start_time = 1700000000;
    report.start_count = 3;
    report.last_connect_time = 1700000500;
    report.logins = 5;
    report.logins_since_start = 2;
    report.failed_logins = 4;
    report.failed_logins_since_start = 1;
    report.router_connects = 7;
    report.router_connects_since_start = 6;
    report.update_channel = "stable";
    report.update_address = "https://update.example.com";
    report.auto_update = false;
    report.check_frequency = 7;
    report.last_check_time = 1700000100;
    report.last_check_result = "no_update";
    report.users_total = 3;
    report.users_enabled = 2;
    report.settings_password = true;
    return report;
}

TEST(TelemetryReportTest, DocumentIsCompactWithSortedKeys)
{
    EXPECT_EQ(sampleReport().toJson().toStdString(),
              "{\"connects\":{\"failed_logins\":4,\"failed_logins_since_start\":1,"
              "\"last_connect_time\":1700000500,\"logins\":5,\"logins_since_start\":2},"
              "\"general\":{\"start_count\":3,\"start_time\":1700000000},"
              "\"router\":{\"connects\":7,\"connects_since_start\":6},"
              "\"security\":{\"settings_password\":true},"
              "\"update\":{\"address\":\"https://update.example.com\",\"auto_update\":false,"
              "\"channel\":\"stable\",\"check_frequency\":7,\"last_check_result\":\"no_update\","
              "\"last_check_time\":1700000100},"
              "\"users\":{\"enabled\":2,\"total\":3},"
              "\"version\":1}");
}

TEST(TelemetryReportTest, OptionalMembersAreLeftOutWhenUnknown)
{
    TelemetryReport report = sampleReport();
    report.last_check_result.clear();
    report.settings_password.reset();

    const QJsonObject document = QJsonDocument::fromJson(report.toJson()).object();
    EXPECT_FALSE(document.contains("security"));
    EXPECT_FALSE(document["update"].toObject().contains("last_check_result"));
    EXPECT_EQ(document["update"].toObject().size(), 5);
}

TEST(TelemetryReportTest, UnprotectedSettingsReportFalse)
{
    TelemetryReport report = sampleReport();
    report.settings_password = false;

    const QJsonObject security = QJsonDocument::fromJson(report.toJson()).object()["security"].toObject();
    ASSERT_TRUE(security.contains("settings_password"));
    EXPECT_FALSE(security["settings_password"].toBool(true));
}

TEST(TelemetryReportTest, LargeTimesStayIntegers)
{
    TelemetryReport report;
    report.last_check_time = 9007199254740993; // Above 2^53: a double would round it.
    EXPECT_NE(report.toJson().indexOf("\"last_check_time\":9007199254740993"), -1);
}

} // namespace
} // namespace host
