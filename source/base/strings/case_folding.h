#ifndef BASE_STRINGS_CASE_FOLDING_H
#define BASE_STRINGS_CASE_FOLDING_H

#include <QString>

namespace base {

// Unicode full case folding: texts that differ only in letter case fold alike in every script
// ("Straße" and "STRASSE"). User names are looked up and compared in this form.
class CaseFolding
{
public:
    // The text itself when folding fails.
    static QString fold(const QString& text);

private:
    CaseFolding() = delete;
};

} // namespace base

#endif // BASE_STRINGS_CASE_FOLDING_H
