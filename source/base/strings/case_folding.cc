#include "base/strings/case_folding.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

namespace base {

// static
QString CaseFolding::fold(const QString& text)
{
    if (text.isEmpty())
        return text;

    const UChar* source = reinterpret_cast<const UChar*>(text.utf16());
    const int32_t source_length = static_cast<int32_t>(text.size());

    UErrorCode status = U_ZERO_ERROR;
    const int32_t folded_length =
        u_strFoldCase(nullptr, 0, source, source_length, U_FOLD_CASE_DEFAULT, &status);
    if (folded_length < 1)
        return text;

    QString folded(folded_length, Qt::Uninitialized);
    status = U_ZERO_ERROR;
    u_strFoldCase(reinterpret_cast<UChar*>(folded.data()), folded_length, source, source_length,
                  U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status))
        return text;

    return folded;
}

} // namespace base
