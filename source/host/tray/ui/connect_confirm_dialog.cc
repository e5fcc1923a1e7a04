#include "host/tray/ui/connect_confirm_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "base/application/gui_application.h"
#include "base/logging/logging.h"
#include "base/strings/bidi_isolate.h"
#include "common/desktop/dialog_button_box.h"
#include "common/desktop/session_type.h"

namespace host {

namespace {

constexpr int64_t kRejectAfterSeconds = 60;

QString bold(const QString& text)
{
    return "<b>" + text + "</b>";
}

} // namespace

ConnectConfirmDialog::ConnectConfirmDialog(const proto::user::ConfirmationRequest& request, QWidget* parent)
    : QDialog(parent),
      timer_(new QTimer(this)),
      auto_accept_(request.timeout() != 0),
      seconds_left_(auto_accept_ ? request.timeout() / 1000 : kRejectAfterSeconds)
{
    LOG(INFO) << "Ctor";

    setObjectName("ConnectConfirmDialog");
    resize(432, 116);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    auto* row = new QHBoxLayout();
    row->setObjectName("horizontalLayout");
    label_icon_ = new QLabel(this);
    label_icon_->setObjectName("label_icon");
    label_icon_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label_icon_->setMinimumSize(32, 32);
    label_icon_->setPixmap(base::GuiApplication::svgPixmap(":/img/help.svg", QSize(32, 32)));
    label_icon_->setScaledContents(false);
    row->addWidget(label_icon_);
    label_msg_ = new QLabel(this);
    label_msg_->setObjectName("label_msg");
    label_msg_->setWordWrap(true);
    row->addWidget(label_msg_);
    layout->addLayout(row);
    button_box_ = new common::DialogButtonBox(this);
    button_box_->setObjectName("button_box");
    button_box_->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    layout->addWidget(button_box_);
    setWindowTitle(tr("Confirmation of connection"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    connect(timer_, &QTimer::timeout, this, &ConnectConfirmDialog::onTimeout);
    connect(button_box_, &QDialogButtonBox::clicked, this, &ConnectConfirmDialog::onButtonBoxClicked);

    // Names come from the console: shown as text, never as markup.
    // Isolated, so that brackets and digits in a name stay in it in a right-to-left sentence.
    const QString user = bold(base::isolate(QString::fromStdString(request.user_name()).toHtmlEscaped()));
    const QString computer =
        bold(base::isolate(QString::fromStdString(request.computer_name()).toHtmlEscaped()));
    const QString session = bold(common::sessionName(request.session_type()));
    message_ = tr("User %1 (%2) is trying to connect to your computer with %3 session type.")
                   .arg(user, computer, session);
    question_ = tr("Allow the connection?");
    updateMessage();

    timer_->start(std::chrono::milliseconds(1000));

    QTimer::singleShot(0, this, [this]() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The wrapped message decides the height: the whole question stays readable.
        if (const int needed = this->layout()->totalHeightForWidth(width()); needed > height())
            resize(width(), needed);
        const QRect area = screen->geometry();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    });
}

ConnectConfirmDialog::~ConnectConfirmDialog()
{
    LOG(INFO) << "Dtor";
}

void ConnectConfirmDialog::onButtonBoxClicked(QAbstractButton* button)
{
    if (button == button_box_->button(QDialogButtonBox::Yes))
    {
        LOG(INFO) << "[ACTION] 'Yes' button clicked";
        accept();
    }
    else
    {
        LOG(INFO) << "[ACTION] 'No' button clicked";
        reject();
    }
    close();
}

void ConnectConfirmDialog::onTimeout()
{
    --seconds_left_;
    if (seconds_left_ > 0)
    {
        updateMessage();
        return;
    }

    if (auto_accept_)
    {
        LOG(INFO) << "Accept connection by timeout";
        accept();
    }
    else
    {
        LOG(INFO) << "Reject connection by timeout";
        reject();
    }
    close();
}

void ConnectConfirmDialog::updateMessage()
{
    const int seconds = static_cast<int>(seconds_left_);
    const QString countdown =
        auto_accept_ ? tr("The connection will be automatically accepted after %n seconds.", "", seconds)
                     : tr("The connection will be automatically rejected after %n seconds.", "", seconds);
    label_msg_->setText(message_ + "<br/>" + countdown + "<br/><b>" + question_ + "</b>");
}

} // namespace host
