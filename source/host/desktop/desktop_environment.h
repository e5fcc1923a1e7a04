#ifndef HOST_DESKTOP_DESKTOP_ENVIRONMENT_H
#define HOST_DESKTOP_DESKTOP_ENVIRONMENT_H

#include <QObject>

#include <optional>

namespace host {

// Makes the picture cheaper to encode while a console watches: hides the wallpaper and turns the
// desktop's effects off as the consoles wish, and puts them back afterwards. Keeps the wishes;
// the platform's class applies them.
class DesktopEnvironment : public QObject
{
    Q_OBJECT

public:
    ~DesktopEnvironment() override;

    static DesktopEnvironment* create(QObject* parent);
    // Puts back what an earlier agent changed and could not restore before it ended.
    static void restoreLeftChanges();

    // True keeps the wallpaper (the effects), false removes it.
    void setWallpaper(bool enable);
    void setEffects(bool enable);
    // The captured desktop changed (for instance from the login screen to the user's session).
    void onDesktopChanged();

protected:
    explicit DesktopEnvironment(QObject* parent);

    virtual void disableWallpaper() = 0;
    virtual void disableEffects() = 0;
    virtual void revertAll() = 0;

private:
    void setWish(std::optional<bool>* wish, bool value);
    void applyWishes();

    std::optional<bool> wallpaper_;
    std::optional<bool> effects_;
};

} // namespace host

#endif // HOST_DESKTOP_DESKTOP_ENVIRONMENT_H
