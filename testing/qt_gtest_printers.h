#ifndef TESTING_QT_GTEST_PRINTERS_H
#define TESTING_QT_GTEST_PRINTERS_H

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

// Readable failure messages for the Qt geometry types and texts, found by GoogleTest through their
// namespace (lists of texts print element by element).

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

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
