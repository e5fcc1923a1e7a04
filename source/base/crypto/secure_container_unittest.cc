#include "base/crypto/secure_byte_array.h"
#include "base/crypto/secure_string.h"
#include "base/meta_types.h"

#include <gtest/gtest.h>

#include <QMetaType>

#include <algorithm>
#include <vector>

namespace base {
namespace {

struct WipedBuffer
{
    const void* data;
    size_t size;
    bool all_zero;
};

std::vector<WipedBuffer> g_wiped;

void recordWipedBuffer(const void* data, size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    g_wiped.push_back(
        { data, size, std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; }) });
}

template <typename Secure> struct Samples;

template <> struct Samples<SecureByteArray>
{
    using Container = QByteArray;
    static QByteArray secret() { return QByteArray("correct horse battery staple"); }
    static QByteArray other() { return QByteArray("0123456789"); }
    static constexpr size_t kUnitSize = 1;
    static constexpr const char* kTypeName = "SecureByteArray";
};

template <> struct Samples<SecureString>
{
    using Container = QString;
    static QString secret() { return QStringLiteral("pässwörd mit Ümlauten"); }
    static QString other() { return QStringLiteral("0123456789"); }
    static constexpr size_t kUnitSize = 2;
    static constexpr const char* kTypeName = "SecureString";
};

// A private, owned buffer holding |text|, as a caller would build it.
template <typename Container> Container ownedCopy(const Container& text)
{
    return Container(text.constData(), text.size());
}

template <typename Secure> class SecureContainerTest : public testing::Test
{
protected:
    using S = Samples<Secure>;
    using Container = typename S::Container;

    void SetUp() override
    {
        g_wiped.clear();
        internal::setWipedBufferObserverForTesting(&recordWipedBuffer);
    }
    void TearDown() override { internal::setWipedBufferObserverForTesting(nullptr); }

    // Checks that exactly one buffer was wiped: the one at |data|, all of its bytes in use.
    void expectWipedOnce(const void* data, qsizetype size)
    {
        ASSERT_EQ(g_wiped.size(), 1u);
        EXPECT_EQ(g_wiped[0].data, data);
        EXPECT_EQ(g_wiped[0].size, static_cast<size_t>(size) * S::kUnitSize);
        EXPECT_TRUE(g_wiped[0].all_zero);
        g_wiped.clear();
    }
};

using SecureTypes = testing::Types<SecureByteArray, SecureString>;
TYPED_TEST_SUITE(SecureContainerTest, SecureTypes);

TYPED_TEST(SecureContainerTest, ClearWipesItsBufferAndBecomesNull)
{
    TypeParam secure(ownedCopy(TestFixture::S::secret()));
    const void* buffer = secure.constData();

    secure.clear();
    this->expectWipedOnce(buffer, TestFixture::S::secret().size());
    EXPECT_TRUE(secure.value().isNull());
    EXPECT_EQ(secure.size(), 0);

    // Nothing left to wipe.
    secure.clear();
    TypeParam empty;
    empty.clear();
    EXPECT_TRUE(g_wiped.empty());
    EXPECT_TRUE(empty.value().isNull());
}

TYPED_TEST(SecureContainerTest, DestructionWipes)
{
    const void* buffer = nullptr;
    {
        TypeParam secure(ownedCopy(TestFixture::S::secret()));
        buffer = secure.constData();
    }
    this->expectWipedOnce(buffer, TestFixture::S::secret().size());
}

TYPED_TEST(SecureContainerTest, MoveAssignmentWipesTheOverwrittenValue)
{
    TypeParam target(ownedCopy(TestFixture::S::secret()));
    TypeParam source(ownedCopy(TestFixture::S::other()));
    const void* target_buffer = target.constData();
    const void* source_buffer = source.constData();

    target = std::move(source);
    this->expectWipedOnce(target_buffer, TestFixture::S::secret().size());
    EXPECT_EQ(target.constData(), source_buffer);
    EXPECT_EQ(target.value(), TestFixture::S::other());
    EXPECT_TRUE(source.value().isNull());

    TypeParam& alias = target;
    target = std::move(alias);
    EXPECT_TRUE(g_wiped.empty());
    EXPECT_EQ(target.value(), TestFixture::S::other());
}

TYPED_TEST(SecureContainerTest, MoveConstructionHandsTheBufferOn)
{
    TypeParam source(ownedCopy(TestFixture::S::secret()));
    const void* buffer = source.constData();

    TypeParam target(std::move(source));
    EXPECT_TRUE(g_wiped.empty());
    EXPECT_EQ(target.constData(), buffer);
    EXPECT_TRUE(source == TypeParam());
    EXPECT_TRUE(source.value().isNull());
}

TYPED_TEST(SecureContainerTest, CopiesNeverShareABuffer)
{
    const typename TestFixture::Container text = ownedCopy(TestFixture::S::secret());

    TypeParam from_const(text);
    EXPECT_NE(from_const.constData(), text.constData());

    TypeParam copy(from_const);
    EXPECT_NE(copy.constData(), from_const.constData());
    EXPECT_TRUE(copy == from_const);

    // What a caller reads out is its own: it outlives the wipe intact and shares nothing with it.
    const typename TestFixture::Container read = copy.value();
    EXPECT_NE(read.constData(), copy.constData());
    EXPECT_TRUE(read.isDetached());

    copy.clear();
    from_const.clear();
    EXPECT_EQ(g_wiped.size(), 2u);
    EXPECT_EQ(text, TestFixture::S::secret());
    EXPECT_EQ(read, TestFixture::S::secret());
}

TYPED_TEST(SecureContainerTest, TakingAnOwnedBufferDoesNotCopy)
{
    typename TestFixture::Container text = ownedCopy(TestFixture::S::secret());
    const void* buffer = text.constData();

    TypeParam secure(std::move(text));
    EXPECT_EQ(secure.constData(), buffer);
    EXPECT_TRUE(text.isNull());
}

TYPED_TEST(SecureContainerTest, TakingASharedBufferLeavesTheOtherHolderIntact)
{
    typename TestFixture::Container text = ownedCopy(TestFixture::S::secret());
    const typename TestFixture::Container other_holder = text;

    TypeParam secure(std::move(text));
    EXPECT_NE(secure.constData(), other_holder.constData());

    secure.clear();
    EXPECT_EQ(other_holder, TestFixture::S::secret());
    ASSERT_EQ(g_wiped.size(), 1u);
    EXPECT_NE(g_wiped[0].data, other_holder.constData());
}

TYPED_TEST(SecureContainerTest, TakingRawDataCopiesIt)
{
    const typename TestFixture::Container backing = ownedCopy(TestFixture::S::secret());
    typename TestFixture::Container raw =
        TestFixture::Container::fromRawData(backing.constData(), backing.size());

    TypeParam secure(std::move(raw));
    EXPECT_NE(secure.constData(), backing.constData());

    secure.clear();
    EXPECT_EQ(backing, TestFixture::S::secret());
}

TYPED_TEST(SecureContainerTest, Equality)
{
    const typename TestFixture::Container secret = TestFixture::S::secret();
    EXPECT_TRUE(TypeParam(secret) == TypeParam(secret));
    EXPECT_FALSE(TypeParam(secret) == TypeParam(TestFixture::S::other()));
    EXPECT_FALSE(TypeParam(secret) == TypeParam(secret.left(secret.size() - 1)));
    EXPECT_TRUE(TypeParam() == TypeParam(typename TestFixture::Container()));

    typename TestFixture::Container last_differs = secret;
    last_differs.back() = 'x';
    EXPECT_FALSE(TypeParam(secret) == TypeParam(last_differs));
}

TYPED_TEST(SecureContainerTest, MetaTypeCopiesDeeplyUnderItsName)
{
    registerMetaTypes();
    const QMetaType type = QMetaType::fromName(TestFixture::S::kTypeName);
    ASSERT_TRUE(type.isValid()) << TestFixture::S::kTypeName << " is not registered";
    EXPECT_EQ(type, QMetaType::fromType<TypeParam>());

    const TypeParam original(TestFixture::S::secret());
    void* copy = type.create(&original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(static_cast<TypeParam*>(copy)->constData(), original.constData());
    EXPECT_TRUE(type.equals(copy, &original));

    g_wiped.clear();
    type.destroy(copy);
    EXPECT_EQ(g_wiped.size(), 1u);
}

} // namespace
} // namespace base
