#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "base/logging/log_capture_test_support.h"
#include "base/system_info/system_tree_test_support.h"
#include "host/system/license_reader.h"

namespace host {
namespace {

constexpr char kKey[] = "ABCDE-12345-FGHIJ-67890-KLMNO";

QByteArray msdm(uint32_t type, uint32_t length, const QByteArray& key)
{
    QByteArray table(56, '\0');
    std::memcpy(table.data(), "MSDM", 4);
    std::memcpy(table.data() + 44, &type, 4);
    std::memcpy(table.data() + 52, &length, 4);
    return table + key;
}

TEST(LicenseReaderTest, OemKeyOfTheFirmwareTableNeverInTheLog)
{
    struct Case
    {
        QByteArray table;
        bool licensed;
        const char* logged;
    } cases[] = {
        { msdm(1, 29, kKey), true, "" },
        { msdm(1, 29, QByteArray(kKey) + "trailing bytes"), true, "" },
        { msdm(1, 29, QByteArray(29, '-')), true, "" },
        { msdm(1, 29, "ABCDE-12345-FGHIJ-67890-KLMNo"), false, "Invalid characters in OEM product key" },
        { msdm(1, 29, "ABCDE/12345-FGHIJ-67890-KLMNO"), false, "Invalid characters in OEM product key" },
        { msdm(2, 29, kKey), false, "Unexpected MSDM table contents: 2 29" },
        { msdm(1, 30, kKey), false, "Unexpected MSDM table contents: 1 30" },
        { msdm(1, 29, kKey).left(84), false, "No MSDM table in firmware: 84" },
    };
    for (const Case& c : cases)
    {
        base::test::SystemTree tree;
        tree.write("/sys/firmware/acpi/tables/MSDM", c.table);
        base::ScopedLogCapture log;
        proto::system_info::Licenses licenses;
        LicenseReader::readLicensesInformation(tree.files(), &licenses);
        const std::string lines = log.take();
        SCOPED_TRACE(c.logged);
        EXPECT_THAT(lines, testing::HasSubstr(c.logged));
        EXPECT_THAT(lines, testing::Not(testing::HasSubstr("12345")));
        ASSERT_EQ(licenses.license_size(), c.licensed ? 1 : 0);
        if (c.licensed)
        {
            EXPECT_EQ(licenses.license(0).product_name(), "Windows (OEM)");
            ASSERT_EQ(licenses.license(0).field_size(), 1);
            EXPECT_EQ(licenses.license(0).field(0).type(),
                      proto::system_info::Licenses_License_Field::TYPE_PRODUCT_KEY);
            EXPECT_EQ(licenses.license(0).field(0).value(), c.table.mid(56, 29).toStdString());
        }
    }

    base::test::SystemTree empty;
    base::ScopedLogCapture log;
    proto::system_info::Licenses licenses;
    LicenseReader::readLicensesInformation(empty.files(), &licenses);
    const std::string lines = log.take();
    EXPECT_THAT(lines, testing::HasSubstr("Unable to open"));
    EXPECT_THAT(lines, testing::HasSubstr("No MSDM table in firmware: 0"));
}

} // namespace
} // namespace host
