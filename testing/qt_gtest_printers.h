#ifndef TESTING_QT_GTEST_PRINTERS_H
#define TESTING_QT_GTEST_PRINTERS_H

#include <QPoint>
#include <QRect>
#include <QSize>

#include <ostream>

// Readable failure messages for the Qt geometry types, found by GoogleTest through their namespace.

inline void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << "QRect(" << rect.x() << ", " << rect.y() << " " << rect.width() << "x" << rect.height() << ")";
}

inline void PrintTo(const QSize& size, std::ostream* os)
{
    *os << "QSize(" << size.width() << ", " << size.height() << ")";
}

inline void PrintTo(const QPoint& point, std::ostream* os)
{
    *os << "QPoint(" << point.x() << ", " << point.y() << ")";
}

#endif // TESTING_QT_GTEST_PRINTERS_H
