#include "base/crypto/secure_memory.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace base {
namespace {

TEST(SecureMemoryTest, RawBufferWipesOnlyTheGivenBytes)
{
    unsigned char buffer[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    memZero(buffer, 4);
    const unsigned char expected[8] = { 0, 0, 0, 0, 5, 6, 7, 8 };
    EXPECT_EQ(0, memcmp(buffer, expected, sizeof(buffer)));

    memZero(nullptr, 4);
    memZero(buffer + 4, 0);
    EXPECT_EQ(buffer[4], 5);
}

TEST(SecureMemoryTest, StdStringKeepsItsLength)
{
    std::string text = "secret";
    memZero(&text);
    EXPECT_EQ(text, std::string(6, '\0'));
    memZero(static_cast<std::string*>(nullptr));
}

TEST(SecureMemoryTest, SharedByteArrayIsDetachedBeforeWiping)
{
    QByteArray array = QByteArray("secret bytes").repeated(2);
    const QByteArray other_holder = array;

    memZero(&array);
    EXPECT_EQ(array, QByteArray(24, '\0'));
    EXPECT_EQ(other_holder, QByteArray("secret bytes").repeated(2));

    memZero(static_cast<QByteArray*>(nullptr));
}

TEST(SecureMemoryTest, UnsharedByteArrayIsWipedInPlace)
{
    QByteArray array = QByteArray("secret bytes").repeated(2);
    const char* buffer = array.constData();
    const qsizetype capacity = array.capacity();

    memZero(&array);
    EXPECT_EQ(array.constData(), buffer);
    EXPECT_EQ(array.capacity(), capacity);
    EXPECT_EQ(array, QByteArray(24, '\0'));
}

TEST(SecureMemoryTest, RawDataByteArrayLeavesTheBackingBytes)
{
    const char backing[] = "static secret";
    QByteArray array = QByteArray::fromRawData(backing, 6);

    memZero(&array);
    EXPECT_EQ(array, QByteArray(6, '\0'));
    EXPECT_STREQ(backing, "static secret");
}

TEST(SecureMemoryTest, QStringWipesEveryCodeUnit)
{
    QString text = QStringLiteral("abcde").repeated(1);
    const QString other_holder = text;

    memZero(&text);
    EXPECT_EQ(text.size(), 5);
    EXPECT_EQ(text, QString(5, QChar(0)));
    EXPECT_EQ(other_holder, QStringLiteral("abcde"));

    memZero(static_cast<QString*>(nullptr));
}

} // namespace
} // namespace base
