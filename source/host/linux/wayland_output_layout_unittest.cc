#include "host/linux/wayland_output_layout.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "testing/login_sandbox.h"
#include "testing/silent_socket.h"
#include "testing/wayland_compositor.h"

namespace host {

namespace {

using Output = WaylandOutputLayout::Output;

std::string describe(const QList<Output>& outputs)
{
    std::string text;
    for (const Output& output : outputs)
    {
        text += QString("%1 mode %2x%3 logical %4,%5 %6x%7; ")
                    .arg(output.name)
                    .arg(output.modeSize.width())
                    .arg(output.modeSize.height())
                    .arg(output.logicalRect.x())
                    .arg(output.logicalRect.y())
                    .arg(output.logicalRect.width())
                    .arg(output.logicalRect.height())
                    .toStdString();
    }
    return text;
}

// The outputs as wayland-info prints them: the wl_output blocks in announcement order, completed
// from the xdg_output blocks of the same name.
QList<Output> parseWaylandInfo(const QString& text)
{
    QList<Output> outputs;
    const QStringList lines = text.split('\n');
    enum class Block
    {
        OTHER,
        OUTPUT,
        XDG_OUTPUT
    } block = Block::OTHER;
    QString xdg_name;
    QSize last_mode;
    QMap<QString, QRect> logical;
    const QRegularExpression mode_size("width: (\\d+) px, height: (\\d+) px");
    const QRegularExpression position("logical_x: (-?\\d+), logical_y: (-?\\d+)");
    const QRegularExpression size("logical_width: (\\d+), logical_height: (\\d+)");
    for (const QString& line : lines)
    {
        const QString trimmed = line.trimmed();
        if (line.startsWith("interface: "))
            block = Block::OTHER;
        if (line.startsWith("interface: 'wl_output'"))
        {
            block = Block::OUTPUT;
            outputs.append(Output());
        }
        else if (trimmed == "xdg_output_v1")
        {
            block = Block::XDG_OUTPUT;
        }
        else if (block == Block::OUTPUT && trimmed.startsWith("name: "))
        {
            outputs.last().name = trimmed.mid(6);
        }
        else if (block == Block::OUTPUT && mode_size.match(trimmed).hasMatch())
        {
            const auto match = mode_size.match(trimmed);
            last_mode = QSize(match.captured(1).toInt(), match.captured(2).toInt());
        }
        else if (block == Block::OUTPUT && trimmed.startsWith("flags:") && trimmed.contains("current"))
        {
            outputs.last().modeSize = last_mode;
        }
        else if (block == Block::XDG_OUTPUT && trimmed.startsWith("name: "))
        {
            xdg_name = trimmed.mid(6).remove('\'');
        }
        else if (block == Block::XDG_OUTPUT && position.match(trimmed).hasMatch())
        {
            const auto match = position.match(trimmed);
            logical[xdg_name].moveTo(match.captured(1).toInt(), match.captured(2).toInt());
        }
        else if (block == Block::XDG_OUTPUT && size.match(trimmed).hasMatch())
        {
            const auto match = size.match(trimmed);
            logical[xdg_name].setSize(QSize(match.captured(1).toInt(), match.captured(2).toInt()));
        }
    }
    for (Output& output : outputs)
        output.logicalRect = logical.value(output.name);
    return outputs;
}

} // namespace

// One sway for the whole program.
class WaylandOutputLayoutTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { session_ = testing_support::SwaySandbox::sideBySide().release(); }
    static void TearDownTestSuite()
    {
        delete session_;
        session_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(session_->error(), ""); }

    // sway adds its outputs shortly after its socket appears.
    static QList<Output> queryBothOutputs(const QString& path)
    {
        QList<Output> outputs;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        do
        {
            outputs = WaylandOutputLayout::query(path);
        } while (outputs.size() < 2 && std::chrono::steady_clock::now() < deadline);
        return outputs;
    }

    static testing_support::SwaySandbox* session_;
};

testing_support::SwaySandbox* WaylandOutputLayoutTest::session_ = nullptr;

TEST_F(WaylandOutputLayoutTest, MatchesWaylandInfo)
{
    const QList<Output> outputs = queryBothOutputs(session_->sway().socketPath());

    std::string error;
    const QByteArray info = session_->sway().runClient("wayland-info", {}, &error);
    ASSERT_FALSE(info.isEmpty()) << error << " (package wayland-utils)";
    const QList<Output> expected = parseWaylandInfo(QString::fromUtf8(info));

    ASSERT_EQ(expected.size(), 2) << info.toStdString();
    EXPECT_EQ(describe(outputs), describe(expected));
    // The configuration, as a check of the parse.
    EXPECT_EQ(describe(expected), "HEADLESS-1 mode 640x480 logical 0,0 640x480; "
                                  "HEADLESS-2 mode 800x600 logical 640,0 400x300; ");
}

TEST_F(WaylandOutputLayoutTest, SocketPathUpToTheAddressLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prefix = dir.path() + '/';
    ASSERT_LT(prefix.size(), 100);
    // A link to the compositor's socket stands in for a socket with a long path.
    const QString longest = prefix + QString(107 - prefix.size(), 'a');
    const QString too_long = prefix + QString(108 - prefix.size(), 'b');
    ASSERT_EQ(
        symlink(session_->sway().socketPath().toLocal8Bit().constData(), longest.toLocal8Bit().constData()),
        0);
    ASSERT_EQ(
        symlink(session_->sway().socketPath().toLocal8Bit().constData(), too_long.toLocal8Bit().constData()),
        0);

    EXPECT_EQ(queryBothOutputs(longest).size(), 2);
    EXPECT_TRUE(WaylandOutputLayout::query(too_long).isEmpty());
}

TEST(WaylandOutputLayoutFailureTest, NoSocketGivesNoOutputs)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(WaylandOutputLayout::query(dir.filePath("wayland-9")).isEmpty());
}

TEST(WaylandOutputLayoutFailureTest, StalledCompositorEndsAtTheDeadline)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("wayland-0");
    testing_support::SilentSocket stalled(path);
    ASSERT_TRUE(stalled.listening());

    const auto start = std::chrono::steady_clock::now();
    const QList<Output> outputs = WaylandOutputLayout::query(path, std::chrono::milliseconds(300));
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_TRUE(outputs.isEmpty());
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    // Generous for a loaded machine; without a deadline the call never returns.
    EXPECT_LT(elapsed, std::chrono::seconds(30));
}

} // namespace host
