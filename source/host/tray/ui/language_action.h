#ifndef HOST_UI_LANGUAGE_ACTION_H
#define HOST_UI_LANGUAGE_ACTION_H

#include <QAction>

namespace host {

// An entry of the Language menu: a translation's display name and its locale code.
class LanguageAction final : public QAction
{
    Q_OBJECT

public:
    LanguageAction(const QString& locale, const QString& text, QObject* parent)
        : QAction(text, parent), locale_(locale)
    {
    }

    const QString& locale() const { return locale_; }

private:
    const QString locale_;
};

} // namespace host

#endif // HOST_UI_LANGUAGE_ACTION_H
