#include "base/scoped_qpointer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "testing/core_application.h"

namespace base {

namespace {

TEST(ScopedQPointerTest, HandsReplacedObjectsToDeleteLaterAndSeesOutsideDeletes)
{
    test::ensureCoreApplication();

    QPointer<QObject> first = new QObject();
    ScopedQPointer<QObject> holder(first.data());
    holder.reset(first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first.isNull()) << "resetting to the same object keeps it";

    QObject* second = new QObject();
    holder.reset(second);
    EXPECT_FALSE(first.isNull()) << "the old object goes to deleteLater, not at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    delete second;
    EXPECT_FALSE(holder);

    QPointer<QObject> third = new QObject();
    {
        ScopedQPointer<QObject> moved_from(third.data());
        ScopedQPointer<QObject> moved_to(std::move(moved_from));
        EXPECT_FALSE(moved_from);
        EXPECT_EQ(moved_to.get(), third.data());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(third.isNull());
}

} // namespace

} // namespace base
