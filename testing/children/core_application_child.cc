// A CoreApplication that prints "ready" and then one line "event E SESSION" per sig_sessionEvent.
#include <QTimer>

#include <cstdio>

#include "base/application/core_application.h"

int main(int argc, char* argv[])
{
    base::CoreApplication application(argc, argv);
    QObject::connect(&application, &base::CoreApplication::sig_sessionEvent,
                     [](quint32 event, quint32 session_id) {
                         printf("event %u %u\n", event, session_id);
                         fflush(stdout);
                     });
    QTimer::singleShot(0, [] {
        printf("ready\n");
        fflush(stdout);
    });
    return application.exec(base::CoreApplication::Loop::QT);
}
