#include "base/logging/log_escaped.h"

QDebug operator<<(QDebug stream, const base::LogEscaped& text)
{
    // QDebug's quoted form escapes what matters; only the outer quotes are taken off.
    QString quoted;
    QDebug(&quoted) << text.text();
    quoted.chop(1); // The space the inner stream put after its item.
    const QDebugStateSaver saver(stream);
    stream.noquote() << QStringView(quoted).sliced(1, quoted.size() - 2);
    return stream;
}
