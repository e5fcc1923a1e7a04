#include "host/tray/ui/notifier_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

#include "base/application/gui_application.h"
#include "base/application/theme_icons.h"
#include "base/logging/logging.h"
#include "common/desktop/isolated_cell_delegate.h"
#include "host/desktop/capture/x_window_util.h"
#include "host/tray/ui/session_tree_item.h"

namespace host {

namespace {

constexpr std::chrono::milliseconds kWatchdogInterval(1000);
const QSize kIconSize(22, 22);

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

QWidget* newPanel(QWidget* parent, const char* name)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    return widget;
}

QPushButton* newPushButton(QWidget* parent, const char* name, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    button->setMinimumHeight(30);
    button->setIcon(base::themeIcon(icon));
    button->setIconSize(kIconSize);
    return button;
}

QToolButton* newToolButton(QWidget* parent, const char* name, const char* icon, bool checkable)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setMaximumSize(30, 30);
    button->setIcon(base::themeIcon(icon));
    button->setIconSize(kIconSize);
    button->setCheckable(checkable);
    return button;
}

} // namespace

NotifierWindow::NotifierWindow(QWidget* parent) : QWidget(parent, kWindowFlags)
{
    LOG(INFO) << "Ctor";
    setupUi();
    designed_size_ = size();

    setAttribute(Qt::WA_TranslucentBackground);
    label_title_->installEventFilter(this);

    if (base::GuiApplication* application = base::GuiApplication::instance())
        connect(application, &base::GuiApplication::sig_themeChanged, this, &NotifierWindow::onThemeChanged);
    connect(button_hide_, &QPushButton::clicked, this, &NotifierWindow::onHideNotifier);
    connect(button_show_, &QPushButton::clicked, this, &NotifierWindow::onShowNotifier);
    connect(button_lock_mouse_, &QToolButton::clicked, this, &NotifierWindow::onLockMouse);
    connect(button_lock_keyboard_, &QToolButton::clicked, this, &NotifierWindow::onLockKeyboard);
    connect(button_pause_, &QToolButton::clicked, this, &NotifierWindow::onPause);
    connect(button_stop_, &QToolButton::clicked, this, &NotifierWindow::onStop);

    if (QScreen* screen = QGuiApplication::primaryScreen())
    {
        connect(screen, &QScreen::availableGeometryChanged, this, [this]() {
            LOG(INFO) << "Screen geometry changed";
            QTimer::singleShot(500, this, &NotifierWindow::onUpdateWindowPosition);
        });
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, [this]() {
            LOG(INFO) << "Screen DPI changed";
            onUpdateWindowPosition();
        });
    }

    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem* item) {
        if (auto* session = dynamic_cast<SessionTreeItem*>(item))
            session->toggleName();
    });

    auto* watchdog_timer = new QTimer(this);
    connect(watchdog_timer, &QTimer::timeout, this, &NotifierWindow::watchdog);
    watchdog_timer->start(kWatchdogInterval);

    show_panel_->hide();
    onThemeChanged();
    QTimer::singleShot(15, this, &NotifierWindow::onUpdateWindowPosition);
}

NotifierWindow::~NotifierWindow()
{
    LOG(INFO) << "Dtor";
}

void NotifierWindow::setupUi()
{
    setObjectName("NotifierWindow");
    resize(267, 184);

    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(0);

    show_panel_ = newPanel(this, "show_panel");
    auto* show_layout = new QVBoxLayout(show_panel_);
    show_layout->setObjectName("verticalLayout");
    show_layout->setSpacing(0);
    button_show_ = newPushButton(show_panel_, "button_show", ":/img/back.svg");
    show_layout->addWidget(button_show_);
    show_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    grid->addWidget(show_panel_, 0, 0, 2, 1);

    title_ = newPanel(this, "title");
    auto* title_layout = new QHBoxLayout(title_);
    title_layout->setObjectName("horizontalLayout");
    title_layout->setSpacing(0);
    button_hide_ = newPushButton(title_, "button_hide", ":/img/forward.svg");
    title_layout->addWidget(button_hide_);
    label_title_ = new QLabel(title_);
    label_title_->setObjectName("label_title");
    label_title_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label_title_->setMinimumHeight(24);
    label_title_->setTextFormat(Qt::RichText);
    title_layout->addWidget(label_title_);
    grid->addWidget(title_, 0, 1);

    content_ = newPanel(this, "content");
    auto* content_layout = new QVBoxLayout(content_);
    content_layout->setObjectName("verticalLayout_3");
    content_layout->setSpacing(0);
    tree_ = new QTreeWidget(content_);
    tree_->setObjectName("tree");
    // Names from the consoles keep their brackets and digits in a right-to-left panel.
    tree_->setItemDelegate(new common::IsolatedCellDelegate(tree_));
    tree_->setColumnCount(2);
    tree_->setHeaderHidden(true);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree_->setIconSize(kIconSize);
    tree_->setIndentation(0);
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setItemsExpandable(false);
    tree_->setAllColumnsShowFocus(true);
    tree_->header()->setMinimumSectionSize(20);
    tree_->header()->setStretchLastSection(false);
    tree_->setDropIndicatorShown(false);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setTextElideMode(Qt::ElideRight);
    content_layout->addWidget(tree_);

    toolbar_ = newPanel(content_, "toolbar");
    auto* toolbar_layout = new QHBoxLayout(toolbar_);
    toolbar_layout->setObjectName("horizontalLayout_2");
    toolbar_layout->setContentsMargins(0, 3, 0, 0);
    toolbar_layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    button_lock_mouse_ = newToolButton(toolbar_, "button_lock_mouse", ":/img/computer-mouse.svg", true);
    button_lock_keyboard_ = newToolButton(toolbar_, "button_lock_keyboard", ":/img/keyboard.svg", true);
    button_pause_ = newToolButton(toolbar_, "button_pause", ":/img/pause.svg", true);
    button_stop_ = newToolButton(toolbar_, "button_stop", ":/img/stop.svg", false);
    for (QToolButton* button : { button_lock_mouse_, button_lock_keyboard_, button_pause_, button_stop_ })
        toolbar_layout->addWidget(button);
    content_layout->addWidget(toolbar_);
    grid->addWidget(content_, 1, 1);

    retranslateUi();
}

void NotifierWindow::onClientListChanged(const UserIpcWorker::ClientList& clients)
{
    LOG(INFO) << "Client list changed:" << clients.size();

    if (clients.isEmpty())
    {
        LOG(INFO) << "Empty session list. Notifier closed";
        emit sig_finished();
        closeNotifier();
        return;
    }

    tree_->clear();
    bool has_desktop = false;
    for (const UserIpcWorker::Client& client : clients)
    {
        has_desktop = has_desktop || client.session_type == proto::peer::SESSION_TYPE_DESKTOP;

        auto* item = new SessionTreeItem(client);
        tree_->addTopLevelItem(item);

        auto* stop = new QToolButton(tree_);
        stop->setIcon(base::themeIcon(":/img/stop.svg"));
        stop->setIconSize(kIconSize);
        stop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        stop->setFixedSize(28, 28);
        stop->setToolTip(tr("Disconnect"));
        const uint id = client.id;
        connect(stop, &QToolButton::clicked, this, [this, id]() { emit sig_killSession(id); });
        tree_->setItemWidget(item, 1, stop);
    }

    button_lock_mouse_->setVisible(has_desktop);
    button_lock_keyboard_->setVisible(has_desktop);
    button_pause_->setVisible(has_desktop);
    updateTreeColumns();
}

void NotifierWindow::onLockMouse(bool value)
{
    LOG(INFO) << "[ACTION] Lock mouse:" << boolText(value);
    button_lock_mouse_->setToolTip(value ? tr("Unlock mouse") : tr("Lock mouse"));
    emit sig_lockMouse(value);
}

void NotifierWindow::onLockKeyboard(bool value)
{
    LOG(INFO) << "[ACTION] Lock keyboard:" << boolText(value);
    button_lock_keyboard_->setToolTip(value ? tr("Unlock keyboard") : tr("Lock keyboard"));
    emit sig_lockKeyboard(value);
}

void NotifierWindow::onPause(bool value)
{
    LOG(INFO) << "[ACTION] Pause:" << boolText(value);
    button_pause_->setToolTip(value ? tr("Resume") : tr("Pause"));
    emit sig_pause(value);
}

void NotifierWindow::onStop()
{
    LOG(INFO) << "[ACTION] Stop";
    emit sig_killSession(0);
}

void NotifierWindow::retranslateUi()
{
    button_show_->setText(QString());
    button_hide_->setText(QString());
    button_lock_mouse_->setToolTip(tr("Lock mouse"));
    button_lock_keyboard_->setToolTip(tr("Lock keyboard"));
    button_pause_->setToolTip(tr("Pause"));
    button_stop_->setToolTip(tr("Disconnect all"));
}

void NotifierWindow::closeNotifier()
{
    should_be_closed_ = true;
    close();
}

bool NotifierWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_title_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    {
        if (QWindow* window = windowHandle())
            window->startSystemMove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void NotifierWindow::paintEvent(QPaintEvent* /* event */)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), 6, 6, Qt::AbsoluteSize);
    painter.fillPath(path, palette().color(QPalette::Window));
    painter.setPen(QPen(palette().color(QPalette::Dark), 1, Qt::SolidLine));
    painter.drawPath(path);

    QPainterPath mask;
    mask.addRoundedRect(QRectF(0, 0, width(), height()), 4, 4, Qt::AbsoluteSize);
    setMask(QRegion(mask.toFillPolygon().toPolygon()));
}

void NotifierWindow::moveEvent(QMoveEvent* event)
{
    LOG(INFO) << "Notifier moved to" << event->pos() << "from" << event->oldPos();
    QWidget::moveEvent(event);
}

void NotifierWindow::closeEvent(QCloseEvent* event)
{
    if (should_be_closed_)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void NotifierWindow::showEvent(QShowEvent* event)
{
    // Showing the panel must never take the keyboard away from what the user is typing into.
    XWindowUtil::removeTakeFocusProtocol(winId());
    // A panel beside the tray, not a window of its own to switch to.
    XWindowUtil::skipTaskbar(winId());
    QWidget::showEvent(event);
}

void NotifierWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
    {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        event->accept();
        return;
    }
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void NotifierWindow::onUpdateWindowPosition()
{
    onShowNotifier();
    if (layout())
        layout()->activate();
    updateTreeColumns();
    setFixedSize(designed_size_);

    const QRect available = currentAvailableRect();
    const QSize frame = frameSize();
    const int x = available.right() - frame.width() - 9;
    const int y = available.bottom() - frame.height() - 9;
    LOG(INFO) << "Notifier window size:" << frame;
    LOG(INFO) << "Notifier window moved to:" << x << "x" << y;
    move(x, y);
}

void NotifierWindow::onShowNotifier()
{
    LOG(INFO) << "[ACTION] showNotifier called";
    if (content_->isHidden() && title_->isHidden())
    {
        content_->show();
        title_->show();
        show_panel_->hide();
        LOG(INFO) << "Notifier window size:" << designed_size_;
        LOG(INFO) << "Notifier window moved to:" << window_rect_.topLeft();
        move(window_rect_.topLeft());
        setFixedSize(designed_size_);
    }
    else
    {
        LOG(INFO) << "Notifier already visibled";
    }
}

void NotifierWindow::onHideNotifier()
{
    LOG(INFO) << "[ACTION] hideNotifier called";
    window_rect_ = frameGeometry();

    content_->hide();
    title_->hide();
    show_panel_->show();
    setFixedSize(minimumSizeHint());

    QTimer::singleShot(0, this, [this]() {
        const QPoint position(currentAvailableRect().right() - (width() - 1) - 10, y());
        LOG(INFO) << "Notifier window moved to:" << position;
        move(position);
    });
}

void NotifierWindow::onThemeChanged()
{
    const QString color = QApplication::palette().color(QPalette::Window).name();
    tree_->setStyleSheet(
        QString("QTreeWidget {background-color: %1;}QTreeWidget::item {border: none;}").arg(color));
    content_->setStyleSheet(QString("#content {background-color: %1;padding: 30px;}").arg(color));
    toolbar_->setStyleSheet(
        QString("#toolbar {background-color: %1;}QToolButton {padding: 3px;}").arg(color));
    title_->setStyleSheet(QString("#title { background-color: %1; }").arg(color));

    label_title_->setText(QString("<p><span style=\"font-weight:700;\">%1</span></p>").arg(tr("Telvo Host")));
    label_title_->setStyleSheet("padding: 3px;");
}

void NotifierWindow::watchdog()
{
    // Once asked to close, the panel is let go.
    if (should_be_closed_)
        return;
    if ((windowFlags() & kWindowFlags) != kWindowFlags)
        setWindowFlags(kWindowFlags);
    if (!isVisible())
        show();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (windowOpacity() < 0.95)
        setWindowOpacity(1.0);
    if (testAttribute(Qt::WA_TransparentForMouseEvents))
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (!isEnabled())
        setEnabled(true);
    if (!QGuiApplication::screenAt(mapToGlobal(rect().center())))
        onUpdateWindowPosition();
    raise();
}

QRect NotifierWindow::currentAvailableRect() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
    {
        LOG(ERROR) << "Primary screen not available";
        return QRect();
    }
    return screen->availableGeometry();
}

void NotifierWindow::updateTreeColumns()
{
    if (content_->isHidden() || tree_->topLevelItemCount() == 0)
        return;
    tree_->resizeColumnToContents(1);
    tree_->setColumnWidth(0, tree_->header()->width() - tree_->columnWidth(1));
}

} // namespace host
