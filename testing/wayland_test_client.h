#ifndef TESTING_WAYLAND_TEST_CLIENT_H
#define TESTING_WAYLAND_TEST_CLIENT_H

#include <QByteArray>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>

namespace testing_support {

// The wayland_pattern_client child as a user's application on a compositor: a fullscreen window of
// four coloured quadrants (top left red, top right green, bottom left blue, bottom right white)
// that repaints rectangles on request and reports the input it gets, one line each.
class WaylandTestClient
{
public:
    static constexpr uint32_t kTopLeft = 0xFF0000;
    static constexpr uint32_t kTopRight = 0x00FF00;
    static constexpr uint32_t kBottomLeft = 0x0000FF;
    static constexpr uint32_t kBottomRight = 0xFFFFFF;

    // Runs as |uid| on the socket "<runtime_dir>/<socket_name>"; fullscreen unless |window| gives a
    // size.
    WaylandTestClient(uint32_t uid, const QString& runtime_dir, const QString& socket_name,
                      const QSize& window = QSize());
    ~WaylandTestClient();

    // Waits for "ready W H"; false when it did not come.
    bool waitReady();
    QString size() const { return size_; }

    // Paints the rectangle with |rgb| and waits until the client has sent it.
    bool fill(int x, int y, int width, int height, uint32_t rgb);

    // Serves the calling thread's events while it waits for a reported line equal to |line|, and
    // consumes that line alone: events of different devices come in no fixed order.
    bool waitForLine(const QString& line, std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Every line reported so far that waitForLine has not consumed, and the client's errors.
    QString output() const;

private:
    void readLines();

    QProcess process_;
    QStringList lines_;
    QByteArray pending_;
    QByteArray errors_;
    QString size_;
};

} // namespace testing_support

#endif // TESTING_WAYLAND_TEST_CLIENT_H
