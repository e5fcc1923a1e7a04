#ifndef BASE_APPLICATION_THEME_ICONS_H
#define BASE_APPLICATION_THEME_ICONS_H

#include <QIcon>
#include <QStringList>

namespace base {

// The icon themes looked in when the desktop's own theme lacks a name: the light and the dark
// variant of one Debian package that the host's package recommends.
inline constexpr char kFallbackIconTheme[] = "breeze";
inline constexpr char kFallbackDarkIconTheme[] = "breeze-dark";

// The freedesktop names that stand for an image of the resources (":/img/save.svg" ->
// "document-save"), best first; empty for the product's own images.
QStringList themeIconNames(const QString& resource);

// The first of those names that the desktop's theme or the fallback theme has; empty when none.
QString availableThemeIconName(const QString& resource);

// The icon of the desktop's theme for |resource| (or of the fallback theme), so that stock actions
// and categories look as they do in the desktop's other programs; the resource image itself when
// no theme has one of the names.
QIcon themeIcon(const QString& resource);

} // namespace base

#endif // BASE_APPLICATION_THEME_ICONS_H
