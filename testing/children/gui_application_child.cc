// Drives a GuiApplication (offscreen) for the tests; the first argument picks what it does:
//   serve              the first copy: "listening NAME", then "received SIZE" per message
//   send SIZE          a later copy sends SIZE bytes of "x": "running 0|1"
//   locale CODE...     "resolve CODE -> RESULT" per code, then "list CODE|NAME" per entry
//   icon-size          "small SIZE line-edit SIZE"
//   theme ID           "window R,G,B changed COUNT"
//   svg PATH W H       "pixmap W H RATIO" (empty sizes for a null pixmap)
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/application/gui_application.h"

namespace {

void print(const QString& line)
{
    printf("%s\n", line.toUtf8().constData());
    fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    base::GuiApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    const QString command = args.value(0);

    if (command == "serve")
    {
        if (application.isRunning())
            return 2;
        QObject::connect(
            &application, &base::GuiApplication::sig_messageReceived,
            [](const QByteArray& message) { print(QString("received %1").arg(message.size())); });
        print("listening " + application.serverName());
        return application.exec();
    }

    if (command == "send")
    {
        const bool running = application.isRunning();
        print(QString("running %1").arg(running ? 1 : 0));
        application.sendMessage(QByteArray(args.value(1).toInt(), 'x'));
        return 0;
    }

    if (command == "locale")
    {
        for (const QString& code : args.mid(1))
            print(QString("resolve %1 -> %2").arg(code, application.resolveLocale(code)));
        for (const auto& [code, name] : application.localeList())
            print(QString("list %1|%2").arg(code, name));
        return 0;
    }

    if (command == "icon-size")
    {
        print(QString("small %1 line-edit %2")
                  .arg(application.style()->pixelMetric(QStyle::PM_SmallIconSize))
                  .arg(application.style()->pixelMetric(QStyle::PM_LineEditIconSize)));
        return 0;
    }

    if (command == "theme")
    {
        int changed = 0;
        QObject::connect(&application, &base::GuiApplication::sig_themeChanged, [&changed]() { ++changed; });
        application.setTheme(args.value(1));
        QCoreApplication::processEvents();
        const QColor window = QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
        print(QString("window %1,%2,%3 changed %4")
                  .arg(window.red())
                  .arg(window.green())
                  .arg(window.blue())
                  .arg(changed));
        return 0;
    }

    if (command == "svg")
    {
        const QPixmap pixmap = base::GuiApplication::svgPixmap(
            args.value(1), QSize(args.value(2).toInt(), args.value(3).toInt()));
        print(QString("pixmap %1 %2 %3")
                  .arg(pixmap.width())
                  .arg(pixmap.height())
                  .arg(pixmap.devicePixelRatio()));
        return 0;
    }

    return 3;
}
