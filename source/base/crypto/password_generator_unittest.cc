#include "base/crypto/password_generator.h"

#include <gtest/gtest.h>

#include <set>

namespace base {
namespace {

const QString kUpper = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kLower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kDigits = QStringLiteral("0123456789");

struct ClassCase
{
    unsigned int characters;
    qint64 length;
    QString alphabet;
};

TEST(PasswordGeneratorTest, HonoursClassesAndLength)
{
    const ClassCase cases[] = {
        { PasswordGenerator::DIGITS, 16, kDigits },
        { PasswordGenerator::UPPER_CASE, 12, kUpper },
        { PasswordGenerator::LOWER_CASE, 9, kLower },
        { PasswordGenerator::LOWER_CASE | PasswordGenerator::DIGITS, 20, kLower + kDigits },
        // Bits beyond the three classes add nothing.
        { PasswordGenerator::UPPER_CASE | 8, 10, kUpper },
    };

    for (const ClassCase& c : cases)
    {
        PasswordGenerator generator;
        generator.setCharacters(c.characters);
        generator.setLength(c.length);

        // Every character of the classes turns up, and nothing else.
        std::set<QChar> seen;
        for (int i = 0; i < 200; ++i)
        {
            const QString password = generator.result().value();
            ASSERT_EQ(password.size(), c.length) << "flags " << c.characters;
            for (QChar ch : password)
            {
                ASSERT_TRUE(c.alphabet.contains(ch))
                    << "flags " << c.characters << " gave " << int(ch.unicode());
                seen.insert(ch);
            }
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.alphabet.size())) << "flags " << c.characters;
    }
}

TEST(PasswordGeneratorTest, DefaultsAreEightLettersOrDigits)
{
    PasswordGenerator generator;
    EXPECT_EQ(generator.characters(), 7u);
    EXPECT_EQ(generator.length(), 8);

    const QString password = generator.result().value();
    ASSERT_EQ(password.size(), 8);
    for (QChar ch : password)
        EXPECT_TRUE((kUpper + kLower + kDigits).contains(ch));
    EXPECT_NE(generator.result().value(), generator.result().value());
}

TEST(PasswordGeneratorTest, ZeroLeavesTheSettingsAlone)
{
    PasswordGenerator generator;
    generator.setCharacters(PasswordGenerator::DIGITS);
    generator.setLength(12);
    generator.setCharacters(0);
    generator.setLength(0);
    EXPECT_EQ(generator.characters(), static_cast<unsigned int>(PasswordGenerator::DIGITS));
    EXPECT_EQ(generator.length(), 12);
}

TEST(PasswordGeneratorTest, NothingToDrawFromGivesAnEmptyPassword)
{
    PasswordGenerator negative;
    negative.setLength(-5);
    EXPECT_TRUE(negative.result().isEmpty());

    PasswordGenerator no_class;
    no_class.setCharacters(8);
    EXPECT_TRUE(no_class.result().isEmpty());
}

TEST(PasswordGeneratorTest, CharactersAreDrawnUniformly)
{
    PasswordGenerator generator;
    generator.setCharacters(PasswordGenerator::UPPER_CASE | PasswordGenerator::LOWER_CASE);
    generator.setLength(1);

    // 4000 fair draws: the lower-case count lies within 2000 +- 300 (about 9.5 standard deviations).
    int lower = 0;
    for (int i = 0; i < 4000; ++i)
    {
        if (generator.result().value().at(0).isLower())
            ++lower;
    }
    EXPECT_GT(lower, 1700);
    EXPECT_LT(lower, 2300);
}

} // namespace
} // namespace base
