#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

#include "base/application/theme_icons.h"
#include "common/desktop/auto_qpointer.h"
#include "common/desktop/dialog_button_box.h"
#include "common/desktop/elevate_util.h"
#include "common/desktop/msg_box.h"
#include "common/desktop/password_edit.h"
#include "common/desktop/session_type.h"
#include "testing/widgets/modal_answerer.h"
#include "testing/widgets/widget_application.h"

namespace common {
namespace {

class DialogWidgetsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(test::ensureWidgetApplication(&error)) << error;
    }
};

TEST_F(DialogWidgetsTest, BoxGoneWithItsParentAnswersTheSafeButton)
{
    struct Case
    {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton expected;
        bool question;
    };
    const Case cases[] = {
        { QMessageBox::Yes | QMessageBox::No, QMessageBox::No, true },
        { QMessageBox::Ok, QMessageBox::NoButton, false },
        { QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, false },
    };
    for (const Case& c : cases)
    {
        auto* parent = new QWidget();
        // The parent goes while the box waits, as a window that closes under it would.
        test::ModalAnswerer answerer([parent](QWidget*) { delete parent; });
        const QMessageBox::StandardButton result = c.question ? MsgBox::question(parent, "sure?", c.buttons)
                                                              : MsgBox::warning(parent, "careful", c.buttons);
        EXPECT_EQ(result, c.expected) << static_cast<int>(c.buttons);
        EXPECT_EQ(answerer.count(), 1);
    }
}

TEST_F(DialogWidgetsTest, BoxesCarryTheirOwnTitlesAndButtonTexts)
{
    QString title;
    QStringList buttons;
    Qt::TextFormat format = Qt::AutoText;
    test::ModalAnswerer answerer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        title = box->windowTitle();
        format = box->textFormat();
        buttons.clear();
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        buttons.sort();
        box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                      : box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MsgBox::question(nullptr, "<b>sure?</b>"), QMessageBox::Yes);
    EXPECT_EQ(title, "Confirmation");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(buttons, QStringList({ "No", "Yes" }));
    EXPECT_EQ(MsgBox::information(nullptr, "note", QMessageBox::Ok | QMessageBox::RestoreDefaults),
              QMessageBox::Ok);
    EXPECT_EQ(title, "Information");
    EXPECT_EQ(buttons, QStringList({ "OK", "Restore Defaults" }));

    DialogButtonBox box;
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    box.button(QDialogButtonBox::Ok)->setText("stale");
    ASSERT_TRUE(test::showAndWait(&box));
    EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), "Cancel");
}

TEST_F(DialogWidgetsTest, AutoQPointerDeletesOnlyWhatStillLives)
{
    QPointer<QWidget> kept;
    {
        AutoQPointer<QWidget> guard(new QWidget());
        kept = guard.get();
    }
    EXPECT_TRUE(kept.isNull());

    auto* parent = new QWidget();
    {
        AutoQPointer<QWidget> guard(new QWidget(parent));
        delete parent;
        EXPECT_TRUE(guard.isNull());
    }
}

void typeInto(QWidget* target, const QString& text)
{
    for (QChar c : text)
    {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

TEST_F(DialogWidgetsTest, PasswordEditWipesItsBufferAndLeavesNoUndo)
{
    PasswordEdit edit;
    EXPECT_EQ(edit.echoMode(), QLineEdit::Password);
    EXPECT_TRUE(edit.inputMethodHints().testFlag(Qt::ImhSensitiveData));
    EXPECT_TRUE(edit.password().isEmpty());

    typeInto(&edit, "abc");
    const base::SecureString password = edit.password();
    EXPECT_EQ(password.value(), "abc");

    // A reader that still shares the field's buffer sees it overwritten.
    const QString shared = edit.text();
    ASSERT_EQ(shared.constData(), edit.text().constData()) << "text() shares the field's buffer";
    edit.clear();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(shared, QString(3, QChar(u'\0')));
    EXPECT_EQ(password.value(), "abc") << "the handed-out copy is the caller's own";

    // Nothing of the password comes back by undo.
    EXPECT_FALSE(edit.isUndoAvailable());
    edit.undo();
    EXPECT_TRUE(edit.text().isEmpty());

    edit.setShowPassword(true);
    EXPECT_EQ(edit.echoMode(), QLineEdit::Normal);
    EXPECT_EQ(edit.inputMethodHints(), Qt::ImhNone);
}

TEST_F(DialogWidgetsTest, SessionTypeNamesAndIcons)
{
    struct Case
    {
        int type;
        const char* name;
        const char* icon;
    };
    const Case cases[] = {
        { proto::peer::SESSION_TYPE_DESKTOP, "Desktop", "workstation" },
        { proto::peer::SESSION_TYPE_FILE_TRANSFER, "File Transfer", "file-explorer" },
        { proto::peer::SESSION_TYPE_SYSTEM_INFO, "System Information", "system-information" },
        { proto::peer::SESSION_TYPE_CHAT, "Chat", "chat" },
        { proto::peer::SESSION_TYPE_TERMINAL, "Terminal", "terminal" },
        { proto::peer::SESSION_TYPE_ALL, "", nullptr },
        { 5, "", nullptr },
        { 0, "", nullptr },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<proto::peer::SessionType>(c.type);
        EXPECT_EQ(sessionName(type).toStdString(), c.name);
        const QIcon icon = sessionIcon(type);
        EXPECT_EQ(icon.isNull(), c.icon == nullptr);
        if (c.icon)
        {
            EXPECT_EQ(icon.pixmap(16, 16).toImage(),
                      base::themeIcon(QString(":/img/%1.svg").arg(c.icon)).pixmap(16, 16).toImage());
        }
    }
}

// A process with administrator rights starts no second copy through pkexec.
TEST_F(DialogWidgetsTest, ElevationIsRefusedToAPrivilegedProcess)
{
    ASSERT_EQ(geteuid(), 0u) << "the tests run as root";
    QObject owner;
    QPointer<ElevateUtil> elevate = ElevateUtil::create(&owner);
    ASSERT_TRUE(elevate);
    int calls = 0;
    EXPECT_FALSE(elevate->runElevated({ "--config" }, 0, [&calls](int) { ++calls; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(elevate->findChildren<QProcess*>().isEmpty());
}

} // namespace
} // namespace common
