#include "common/desktop/chat_widget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "base/logging/log_capture_test_support.h"
#include "base/strings/bidi_isolate.h"
#include "common/desktop/chat_incoming_message.h"
#include "common/desktop/chat_message.h"
#include "testing/core_application.h"
#include "testing/qt_gtest_printers.h"
#include "testing/widgets/modal_answerer.h"
#include "testing/widgets/widget_application.h"

namespace common {
namespace {

using namespace std::chrono_literals;

proto::chat::Message message(const std::string& source, const std::string& text,
                             qint64 timestamp = 1700000000)
{
    proto::chat::Message result;
    result.set_timestamp(timestamp);
    result.set_source(source);
    result.set_text(text);
    return result;
}

proto::chat::Status status(const std::string& source, int code)
{
    proto::chat::Status result;
    result.set_source(source);
    result.set_code(static_cast<proto::chat::Status_Code>(code));
    return result;
}

// Every chat widget of a case keeps its history in a data directory of the case's own.
class ChatWidgetTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(test::ensureWidgetApplication(&error)) << error;
        ASSERT_TRUE(data_home_.isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_home_.path()));
    }
    void TearDown() override { qunsetenv("XDG_DATA_HOME"); }

    QString appDir() const { return data_home_.filePath("telvo"); }
    QString historyPath() const { return data_home_.filePath("telvo/host_chat.json"); }

    std::unique_ptr<ChatWidget> createWidget(bool with_history = true)
    {
        auto widget = std::make_unique<ChatWidget>();
        QObject::connect(widget.get(), &ChatWidget::sig_sendMessage,
                         [this](const proto::chat::Message& sent) { sent_.push_back(sent); });
        QObject::connect(widget.get(), &ChatWidget::sig_sendStatus,
                         [this](const proto::chat::Status& sent) { statuses_.push_back(sent); });
        if (with_history)
            widget->setHistoryId(QString());
        return widget;
    }

    static QTextEdit* edit(ChatWidget* widget) { return widget->findChild<QTextEdit*>("edit_message"); }
    static QLabel* statusLabel(ChatWidget* widget) { return widget->findChild<QLabel*>("label_status"); }

    static QList<ChatMessage*> rows(ChatWidget* widget)
    {
        QList<ChatMessage*> result;
        auto* list = widget->findChild<QListWidget*>("list_messages");
        for (int i = 0; i < list->count(); ++i)
            result.append(qobject_cast<ChatMessage*>(list->itemWidget(list->item(i))));
        return result;
    }

    static void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = QString())
    {
        QKeyEvent press_event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press_event);
        QKeyEvent release_event(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release_event);
    }

    static void type(QWidget* target, const QString& text)
    {
        for (QChar c : text)
            press(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }

    QJsonArray historyFile() const
    {
        QFile file(historyPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << historyPath().toStdString();
        return QJsonDocument::fromJson(file.readAll()).array();
    }

    void writeHistoryFile(const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(appDir()));
        QFile file(historyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QTemporaryDir data_home_;
    std::vector<proto::chat::Message> sent_;
    std::vector<proto::chat::Status> statuses_;
};

TEST_F(ChatWidgetTest, KeysSendMessagesAndTypingStatuses)
{
    auto widget = createWidget();
    ASSERT_TRUE(test::showAndWait(widget.get()));
    QTextEdit* field = edit(widget.get());

    type(field, "hi");
    EXPECT_EQ(statuses_.size(), 2u) << "one typing status per key press";
    // Shift+Return breaks the line and is a key press like any other; Shift alone too.
    press(field, Qt::Key_Return, Qt::ShiftModifier);
    press(field, Qt::Key_Shift, Qt::ShiftModifier);
    type(field, "yo");
    ASSERT_EQ(statuses_.size(), 6u);
    for (const proto::chat::Status& sent : statuses_)
    {
        EXPECT_EQ(sent.code(), proto::chat::Status::CODE_TYPING);
        EXPECT_EQ(sent.source(), QHostInfo::localHostName().toStdString());
    }
    EXPECT_TRUE(sent_.empty());

    // Ctrl+Return sends like Return; the text is not trimmed.
    press(field, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].text(), "hi\nyo");
    EXPECT_EQ(sent_[0].source(), QHostInfo::localHostName().toStdString());
    EXPECT_NEAR(static_cast<double>(sent_[0].timestamp()),
                static_cast<double>(QDateTime::currentSecsSinceEpoch()), 5);
    EXPECT_TRUE(field->toPlainText().isEmpty());
    EXPECT_EQ(statuses_.size(), 6u) << "the key that sends is no typing notice";

    type(field, "   ");
    press(field, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(sent_.size(), 2u);
    EXPECT_EQ(sent_[1].text(), "   ");

    // Return on an empty field sends nothing.
    press(field, Qt::Key_Return);
    EXPECT_EQ(sent_.size(), 2u);

    const QList<ChatMessage*> shown = rows(widget.get());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0]->type(), ChatMessage::OUTGOING);
    EXPECT_EQ(shown[0]->messageText(), "hi\nyo");
    EXPECT_EQ(shown[1]->messageText(), "   ");
}

TEST_F(ChatWidgetTest, OverlongMessageIsRefusedAndKept)
{
    auto widget = createWidget();
    ASSERT_TRUE(test::showAndWait(widget.get()));
    QTextEdit* field = edit(widget.get());
    test::ModalAnswerer answerer(test::ModalAnswerer::pressButton(QMessageBox::Ok));
    base::ScopedLogCapture log(base::LOG_ERROR);

    const QString longest(ChatWidget::kMaxMessageLength, 'x');
    field->setPlainText(longest);
    press(field, Qt::Key_Return);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(sent_[0].text().size(), 2048u);

    field->setPlainText(longest + 'y');
    press(field, Qt::Key_Return);
    EXPECT_EQ(sent_.size(), 1u);
    EXPECT_EQ(field->toPlainText(), longest + 'y');
    ASSERT_EQ(answerer.count(), 1);
    EXPECT_EQ(answerer.texts()[0], "The message is too long. The maximum message length is 2048 characters.");
    EXPECT_EQ(log.takeCount("Too long message: 2049"), 1);
    EXPECT_EQ(rows(widget.get()).size(), 1);
    EXPECT_EQ(historyFile().size(), 1);
}

TEST_F(ChatWidgetTest, ReceivedMarkupIsShownAsPlainText)
{
    auto widget = createWidget();
    ASSERT_TRUE(test::showAndWait(widget.get()));
    const std::string markup = "<b>bold</b> <a href='https://example.org'>link</a> &amp;";
    widget->readMessage(message("<i>Ann</i>", markup, 0));
    widget->readMessage(message("Ben", ""));

    const QList<ChatMessage*> shown = rows(widget.get());
    ASSERT_EQ(shown.size(), 2);
    auto* incoming = qobject_cast<ChatIncomingMessage*>(shown[0]);
    ASSERT_TRUE(incoming);
    EXPECT_EQ(incoming->messageText().toStdString(), markup);
    EXPECT_EQ(incoming->source(), "<i>Ann</i>");
    for (const char* name : { "label_message", "label_source" })
        EXPECT_EQ(incoming->findChild<QLabel*>(name)->textFormat(), Qt::PlainText) << name;
    // The time of day of the epoch, in local time.
    EXPECT_EQ(incoming->messageTime(), QDateTime::fromSecsSinceEpoch(0).toString("HH:mm:ss"));
    EXPECT_EQ(shown[1]->messageText(), "") << "an empty text is an empty row";
}

TEST_F(ChatWidgetTest, StatusesShowLinesAndAPassingTypingNotice)
{
    auto widget = createWidget();
    ASSERT_TRUE(test::showAndWait(widget.get()));
    QLabel* label = statusLabel(widget.get());

    widget->readStatus(status("Ann", proto::chat::Status::CODE_TYPING));
    EXPECT_EQ(label->text(), base::isolate("Ann") + " is typing...");
    EXPECT_TRUE(rows(widget.get()).isEmpty());

    // An unknown code is logged and leaves the notice in place.
    {
        base::ScopedLogCapture log(base::LOG_ERROR);
        widget->readStatus(status("Ann", 0));
        widget->readStatus(status("Ann", 9));
        EXPECT_EQ(log.takeCount("Unhandled status code:"), 2);
    }
    QCoreApplication::processEvents();
    test::processEventsUntil([] { return false; }, 1300ms);
    EXPECT_EQ(label->text(), base::isolate("Ann") + " is typing...");

    widget->readStatus(status("Ann", proto::chat::Status::CODE_TYPING));
    EXPECT_TRUE(test::processEventsUntil([label] { return label->text().isEmpty(); }, 10s));

    struct Case
    {
        int code;
        QString prefix;
    };
    const Case cases[] = {
        { proto::chat::Status::CODE_STARTED, "User " + base::isolate("Ann") + " has joined the chat (" },
        { proto::chat::Status::CODE_STOPPED, "User " + base::isolate("Ann") + " has left the chat (" },
        { proto::chat::Status::CODE_USER_DISCONNECTED,
          "User " + base::isolate("Ann") + " is not logged in (" },
        { proto::chat::Status::CODE_USER_CONNECTED, "User " + base::isolate("Ann") + " is logged in (" },
        { proto::chat::Status::CODE_NO_USERS, "There are no connected users (" },
    };
    for (const Case& c : cases)
        widget->readStatus(status("Ann", c.code));
    const QList<ChatMessage*> shown = rows(widget.get());
    ASSERT_EQ(shown.size(), 5);
    const QJsonArray stored = historyFile();
    ASSERT_EQ(stored.size(), 5);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(cases[i].code);
        EXPECT_EQ(shown[i]->type(), ChatMessage::STATUS);
        EXPECT_TRUE(shown[i]->messageText().startsWith(cases[i].prefix))
            << shown[i]->messageText().toStdString();
        // The time, isolated like the name, closes the line.
        EXPECT_TRUE(shown[i]->messageText().endsWith(QChar(0x2069) + QString(")")));
        EXPECT_TRUE(shown[i]->messageTime().isEmpty());
        const QJsonObject object = stored[i].toObject();
        EXPECT_EQ(object.value("text").toString(), shown[i]->messageText());
        EXPECT_TRUE(object.value("status").toBool());
        EXPECT_EQ(object.value("timestamp").toInt(-1), 0);
        EXPECT_EQ(object.value("source").toString("x"), "");
    }
}

TEST_F(ChatWidgetTest, HistoryKeepsTheLastThirtyInAPrivateDirectory)
{
    ASSERT_FALSE(QFile::exists(appDir()));
    {
        auto widget = createWidget();
        // Loading alone writes nothing.
        EXPECT_FALSE(QFile::exists(appDir()));
        for (int i = 0; i < 31; ++i)
            widget->readMessage(message("Ann", "m" + std::to_string(i), 1000 + i));
        EXPECT_EQ(rows(widget.get()).size(), 31) << "the rows shown are not cut";
    }
    struct stat info = {};
    ASSERT_EQ(stat(QFile::encodeName(appDir()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(stat(QFile::encodeName(historyPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    QFile file(historyPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.startsWith(
        R"([{"outgoing":false,"source":"Ann","status":false,"text":"m1","timestamp":1001},)"))
        << content.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(content).array().size(), 30);

    // A widget of the next start shows what the last one kept.
    auto widget = createWidget();
    const QList<ChatMessage*> shown = rows(widget.get());
    ASSERT_EQ(shown.size(), 30);
    EXPECT_EQ(shown.first()->messageText(), "m1");
    EXPECT_EQ(shown.first()->timestamp(), 1001);
    EXPECT_EQ(qobject_cast<ChatIncomingMessage*>(shown.first())->source(), "Ann");
}

TEST_F(ChatWidgetTest, LoadingSkipsWhatIsNotAnEntry)
{
    QJsonArray many;
    for (int i = 0; i < 40; ++i)
        many.append(QJsonObject { { "text", QString("t%1").arg(i) }, { "timestamp", i } });

    struct Case
    {
        const char* name;
        QByteArray content;
        QStringList texts;
        QList<ChatMessage::Type> types;
        QList<qint64> timestamps;
    };
    const Case cases[] = {
        { "mixed",
          R"([{"text":"a","timestamp":1.9,"source":"Ann"}, 5, "x", {"text":""}, {"source":"no text"},
              {"text":"b","timestamp":"7","outgoing":true}, {"text":"c","status":true,"outgoing":true}])",
          { "a", "b", "c" },
          { ChatMessage::INCOMING, ChatMessage::OUTGOING, ChatMessage::STATUS },
          { 1, 0, 0 } },
        { "object instead of array", R"({"text":"a"})", {}, {}, {} },
        { "malformed", "[{", {}, {}, {} },
        { "empty", "", {}, {}, {} },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        writeHistoryFile(c.content);
        auto widget = createWidget();
        const QList<ChatMessage*> shown = rows(widget.get());
        ASSERT_EQ(shown.size(), c.texts.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
        {
            EXPECT_EQ(shown[i]->messageText(), c.texts[i]);
            EXPECT_EQ(shown[i]->type(), c.types[i]);
            EXPECT_EQ(shown[i]->timestamp(), c.timestamps[i]);
        }
    }

    // 40 entries show the last 30; the file keeps 40 until the next entry.
    writeHistoryFile(QJsonDocument(many).toJson());
    auto widget = createWidget();
    const QList<ChatMessage*> shown = rows(widget.get());
    ASSERT_EQ(shown.size(), 30);
    EXPECT_EQ(shown.first()->messageText(), "t10");
    EXPECT_EQ(historyFile().size(), 40);
    widget->readMessage(message("Ann", "new"));
    const QJsonArray stored = historyFile();
    ASSERT_EQ(stored.size(), 30);
    EXPECT_EQ(stored.first().toObject().value("text").toString(), "t11");
    EXPECT_EQ(stored.last().toObject().value("text").toString(), "new");
}

TEST_F(ChatWidgetTest, ClearRemovesTheFileAndSaveWritesTheConversation)
{
    auto widget = createWidget();
    widget->readMessage(message("Ann", "hello\nthere", 0));
    widget->readStatus(status("Ann", proto::chat::Status::CODE_STOPPED));
    edit(widget.get())->setPlainText("bye");
    press(edit(widget.get()), Qt::Key_Return);
    const QList<ChatMessage*> shown = rows(widget.get());
    ASSERT_EQ(shown.size(), 3);

    const QString target = data_home_.filePath("saved.txt");
    {
        test::ModalAnswerer answerer([&target](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            {
                dialog->selectFile(target);
                QMetaObject::invokeMethod(dialog, "accept");
            }
        });
        QMetaObject::invokeMethod(widget.get(), "onSaveChat");
        EXPECT_EQ(answerer.count(), 1);
    }
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString expected =
        QString("[%1] Ann\nhello\nthere\n\n%2\n\n[%3] \nbye\n\n")
            .arg(shown[0]->messageTime(), shown[1]->messageText(), shown[2]->messageTime());
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), expected);

    // A cancelled dialog writes nothing.
    {
        test::ModalAnswerer answerer([](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                dialog->reject();
        });
        base::ScopedLogCapture log(base::LOG_INFO);
        QMetaObject::invokeMethod(widget.get(), "onSaveChat");
        EXPECT_EQ(log.takeCount("File path not selected"), 1);
    }

    ASSERT_TRUE(QFile::exists(historyPath()));
    QMetaObject::invokeMethod(widget.get(), "onClearHistory");
    EXPECT_TRUE(rows(widget.get()).isEmpty());
    EXPECT_FALSE(QFile::exists(historyPath()));
    widget->readMessage(message("Ann", "again"));
    EXPECT_EQ(historyFile().size(), 1);
}

TEST_F(ChatWidgetTest, OldHistoryGoesAndOtherFilesStay)
{
    ASSERT_TRUE(QDir().mkpath(appDir() + "/chat"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QDateTime old = now.addDays(-31);
    struct File
    {
        QString name;
        QDateTime modified;
        bool kept;
    };
    const File files[] = {
        { "host_chat.json", old, false },
        { "settings.json", old, true },
        { "chat/peer.json", old, true },
    };
    for (const File& f : files)
    {
        QFile file(QDir(appDir()).filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[]");
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(f.modified, QFileDevice::FileModificationTime));
    }
    auto widget = createWidget(false);
    for (const File& f : files)
        EXPECT_EQ(QFile::exists(QDir(appDir()).filePath(f.name)), f.kept) << f.name.toStdString();

    // Exactly at the threshold the file stays; a moment earlier it goes.
    QFile history(historyPath());
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.close();
    const QDateTime threshold = now.addDays(-ChatHistoryFile::kMaxAgeDays);
    ASSERT_TRUE(history.open(QIODevice::ReadWrite));
    ASSERT_TRUE(history.setFileTime(threshold, QFileDevice::FileModificationTime));
    history.close();
    ChatHistoryFile::removeOldFiles(now);
    EXPECT_TRUE(QFile::exists(historyPath()));
    ChatHistoryFile::removeOldFiles(now.addSecs(1));
    EXPECT_FALSE(QFile::exists(historyPath()));
}

TEST_F(ChatWidgetTest, WithoutHistoryIdNothingIsWritten)
{
    auto widget = createWidget(false);
    widget->readMessage(message("Ann", "hello"));
    EXPECT_FALSE(QFile::exists(appDir()));
    // Disabling the chat leaves the list and the tools usable.
    widget->setChatEnabled(false);
    EXPECT_FALSE(edit(widget.get())->isEnabled());
    EXPECT_TRUE(widget->findChild<QWidget*>("button_tools")->isEnabled());
    EXPECT_EQ(rows(widget.get()).size(), 1);
}

} // namespace
} // namespace common
