#ifndef BASE_STRINGS_BIDI_ISOLATE_H
#define BASE_STRINGS_BIDI_ISOLATE_H

#include <QString>

namespace base {

// Data shown inside a right-to-left interface (an address, a path, a date, a version, a log line)
// keeps its own reading order: the text is wrapped in Unicode isolates, so the sentence or the
// cell around it neither reorders it nor is reordered by it.

// Always left to right: identifiers, addresses, paths, dates and numbers.
QString leftToRight(const QString& text);

// A cell that holds either data or a translated text: data (no right-to-left letter in it) reads
// left to right; a text with right-to-left letters reads in the interface's direction when that is
// right to left, else in the direction of its first letter.
QString cellIsolate(const QString& text, Qt::LayoutDirection interface_direction);

} // namespace base

#endif // BASE_STRINGS_BIDI_ISOLATE_H
