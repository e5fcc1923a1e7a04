#include "base/strings/bidi_isolate.h"

#include <QStringList>

#include <algorithm>

namespace base {

namespace {

constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kRightToLeftIsolate = u'\u2067';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

QString isolated(char16_t opening, const QString& text)
{
    if (text.isEmpty())
        return text;
    return QChar(opening) + text + QChar(kPopDirectionalIsolate);
}

bool isRightToLeftLetter(QChar c)
{
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
}

bool hasRightToLeftLetters(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), isRightToLeftLetter);
}

bool isOpeningIsolate(QChar c)
{
    return c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate;
}

// Where the isolate opened at |from| closes (one past its closing mark), counting nested ones.
qsizetype endOfIsolate(const QString& text, qsizetype from)
{
    int depth = 0;
    for (qsizetype i = from; i < text.size(); ++i)
    {
        if (isOpeningIsolate(text[i]))
            ++depth;
        else if (text[i] == kPopDirectionalIsolate && --depth == 0)
            return i + 1;
    }
    return text.size();
}

} // namespace

QString leftToRight(const QString& text)
{
    return isolated(kLeftToRightIsolate, text);
}

QString isolate(const QString& text)
{
    return isolated(kFirstStrongIsolate, text);
}

QString pathIsolate(const QString& path)
{
    if (!hasRightToLeftLetters(path))
        return leftToRight(path);
    QString result;
    const QStringList names = path.split(u'/');
    for (qsizetype i = 0; i < names.size(); ++i)
    {
        if (i != 0)
            result += u'/';
        result += isolate(names[i]);
    }
    return leftToRight(result);
}

QString cellIsolate(const QString& text, Qt::LayoutDirection interface_direction)
{
    if (!hasRightToLeftLetters(text))
        return leftToRight(text);
    if (text.startsWith(u'/'))
        return pathIsolate(text);

    // The data parts keep their own direction; what is left between them decides the cell's one.
    QString composed;
    QString rest;
    for (qsizetype i = 0; i < text.size();)
    {
        if (isOpeningIsolate(text[i]))
        {
            const qsizetype end = endOfIsolate(text, i);
            composed += text.mid(i, end - i);
            i = end;
            continue;
        }
        if (text[i] == u'"')
        {
            const qsizetype close = text.indexOf(u'"', i + 1);
            if (close > i)
            {
                composed += u'"' + isolate(text.mid(i + 1, close - i - 1)) + u'"';
                i = close + 1;
                continue;
            }
        }
        composed += text[i];
        rest += text[i];
        ++i;
    }
    if (!hasRightToLeftLetters(rest))
        return leftToRight(composed);
    return isolated(interface_direction == Qt::RightToLeft ? kRightToLeftIsolate : kFirstStrongIsolate,
                    composed);
}

} // namespace base
