#ifndef BASE_STRINGS_BIDI_ISOLATE_H
#define BASE_STRINGS_BIDI_ISOLATE_H

#include <QString>

namespace base {

// Data shown inside a right-to-left interface (an address, a path, a date, a version, a log line, a
// name a console sent) keeps its own reading order: it is wrapped in Unicode isolates, so the
// sentence or the cell around it neither reorders it nor is reordered by it.

// Always left to right: identifiers, addresses, dates and numbers.
QString leftToRight(const QString& text);

// One value from outside (a user or computer name, a file name, an error text) placed into a
// sentence or beside other data: it reads in the direction of its own first letter. Every name and
// value that goes into a translated sentence goes through here.
QString isolate(const QString& text);

// A path reads left to right with its separators where they are, and each of its names in its own
// direction: "/home/u/מסמכים/דוח.pdf" keeps "/home/u/" at the left and each Hebrew name whole.
QString pathIsolate(const QString& path);

// A cell of a list or table, holding data, a translated text, or data composed with isolate() and
// pathIsolate(). Each data part (a quoted value, a path, a part isolated where the cell was
// composed) keeps its own direction, inside the cell's own one: left to right when the rest of the
// cell is data, else the interface's direction. The cell's direction is never taken from a name or
// a value inside it.
QString cellIsolate(const QString& text, Qt::LayoutDirection interface_direction);

} // namespace base

#endif // BASE_STRINGS_BIDI_ISOLATE_H
