// Every window of the tray process in English, German, Hebrew and Persian, kept as screenshots for the
// reader, with the faults a look would find: a text that no catalogue holds, an icon that did not
// load or is a placeholder, a text cut although the window has room for it, a window larger than
// the screen, and data (dates, addresses, paths, versions) that a right-to-left layout reorders.

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <openssl/crypto.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

#include "base/application/gui_application.h"
#include "base/application/theme_icons.h"
#include "base/logging/security_log_message.h"
#include "common/desktop/about_dialog.h"
#include "common/desktop/chat_widget.h"
#include "common/desktop/update_dialog.h"
#include "common/desktop/window_placement.h"
#include "common/sys_info/sys_info_view.h"
#include "common/sys_info/sys_info_widget.h"
#include "host/service/workers/sys_info_worker.h"
#include "host/service/workers/system_info_collector.h"
#include "host/tray/ui/catalogue_gui_test_support.h"
#include "host/tray/ui/change_password_dialog.h"
#include "host/tray/ui/check_password_dialog.h"
#include "host/tray/ui/config_dialog.h"
#include "host/tray/ui/connect_confirm_dialog.h"
#include "host/tray/ui/host_window.h"
#include "host/tray/ui/notifier_window.h"
#include "host/tray/ui/security_log_dialog.h"
#include "host/tray/ui/system_info_window.h"
#include "host/tray/ui/tray_desktop_gui_test_support.h"
#include "host/tray/ui/tray_service_gui_test_support.h"
#include "host/tray/ui/user_dialog.h"
#include "proto/system_info_constants.h"
#include "testing/core_application.h"
#include "testing/widgets/widget_application.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// Sees every lookup first and answers none, so the installed catalogue still translates.
class RecordingTranslator final : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int /* n */) const final
    {
        // The toolkit's own texts are the toolkit's catalogues' business.
        if (context && !(context[0] == 'Q' && QChar(context[1]).isUpper()))
            lookups_.insert(
                messageKey(context, QString::fromUtf8(source), QString::fromUtf8(disambiguation)));
        return QString();
    }
    bool isEmpty() const final { return false; }

    QSet<QString> lookups() const { return lookups_; }

private:
    mutable QSet<QString> lookups_;
};

QString describe(const QWidget* widget)
{
    return widget->window()->metaObject()->className() + QString("/") + widget->metaObject()->className() +
           (widget->objectName().isEmpty() ? "" : "#" + widget->objectName());
}

bool iconFailsToLoad(const QIcon& icon)
{
    return !icon.isNull() && icon.pixmap(16, 16).isNull();
}

// A stock image that no icon theme gave: the program's own stand-in square.
bool isPlaceholder(const QIcon& icon)
{
    return !icon.isNull() && icon.name().isEmpty();
}

// The pixels of |picture| that stand out from its background (the colour most of its pixels have),
// cropped to where they are: 255 for ink, 0 elsewhere.
QImage inkOf(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    {
        if (it.value() > most)
        {
            most = it.value();
            background = it.key();
        }
    }
    QImage mask(image.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 80)
            {
                mask.setPixel(x, y, 255);
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return mask.copy(ink);
}

// Why the picture |shown| is not |text| drawn in |font| as one left-to-right run (or |reference|,
// when one is given); empty when it is. The reference picture and the shown one are kept beside the
// screenshots under |name|.
QString differenceFromLeftToRight(const QImage& shown, const QString& text, const QFont& font,
                                  const QString& name, QImage reference = QImage())
{
    const QFontMetrics metrics(font);
    if (reference.isNull())
    {
        reference = QImage(metrics.horizontalAdvance(text) + 16, metrics.height() + 8, QImage::Format_RGB32);
        reference.fill(Qt::white);
        QPainter painter(&reference);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.drawText(reference.rect().adjusted(8, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextForceLeftToRight, text);
    }
    const QImage expected = inkOf(reference);
    const QImage actual = inkOf(shown);
    const QString directory = QString(TELVO_TEST_OUTPUT_DIR);
    QDir().mkpath(directory);
    shown.save(directory + "/" + name + "_shown.png");
    reference.save(directory + "/" + name + "_left_to_right.png");

    if (std::abs(expected.width() - actual.width()) > 2 || std::abs(expected.height() - actual.height()) > 2)
        return QString("the ink is %1x%2, left to right it is %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    // A pixel matches when the other picture has ink beside it: a run drawn from another
    // fraction of a pixel spreads its edges differently.
    auto near = [](const QImage& mask, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
        {
            for (int dx = -1; dx <= 1; ++dx)
            {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < mask.width() && ny < mask.height() &&
                    qGray(mask.pixel(nx, ny)) > 0)
                    return true;
            }
        }
        return false;
    };
    int differing = 0;
    int inked = 0;
    for (const auto& [one, other] : { std::pair(&expected, &actual), std::pair(&actual, &expected) })
    {
        for (int y = 0; y < one->height(); ++y)
        {
            for (int x = 0; x < one->width(); ++x)
            {
                if (qGray(one->pixel(x, y)) == 0)
                    continue;
                ++inked;
                differing += !near(*other, x, y);
            }
        }
    }
    // Glyphs in another order leave much of the ink without a match; the same run differs in a few
    // edge pixels at most.
    if (inked == 0 || differing * 10 > inked)
        return QString("%1 of %2 inked pixels differ from the left-to-right run").arg(differing).arg(inked);
    return QString();
}

// Why the picture |shown| is not |runs| drawn one after another from the left, each run in the
// direction of its own first letter (a name or a path's part, whole); empty when it is.
QString differenceFromRuns(const QImage& shown, const QStringList& runs, const QFont& font,
                           const QString& name)
{
    const QFontMetrics metrics(font);
    int width = 16;
    for (const QString& run : runs)
        width += metrics.horizontalAdvance(run);
    QImage reference(width, metrics.height() + 8, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setFont(font);
        painter.setPen(Qt::black);
        int x = 8;
        for (const QString& run : runs)
        {
            const bool right_to_left = run.isRightToLeft();
            painter.setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
            const int advance = metrics.horizontalAdvance(run);
            painter.drawText(QRect(x, 0, advance, reference.height()),
                             Qt::AlignLeft | Qt::AlignVCenter |
                                 (right_to_left ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight),
                             run);
            x += advance;
        }
    }
    return differenceFromLeftToRight(shown, QString(), font, name, reference);
}

// Why |label| does not show |run| whole and in its own order, left to right, on one line, inside
// the brackets that stand around it in the sentence (if any); empty when it does. The label's text is
// laid out as the label lays it out: its font, direction and width; each character is found where
// its glyph is drawn.
QString runOrderInLabel(const QLabel* label, const QString& run)
{
    QTextDocument document;
    document.setDefaultFont(label->font());
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(label->layoutDirection());
    document.setDefaultTextOption(option);
    if (label->textFormat() == Qt::PlainText)
        document.setPlainText(label->text());
    else
        document.setHtml(label->text());
    document.setTextWidth(label->contentsRect().width());
    // Lays the text out.
    document.documentLayout()->documentSize();
    const QString text = document.toPlainText();
    const QTextCursor found = document.find(run);
    if (found.isNull())
        return "\"" + run + "\" is not in \"" + text + "\"";
    const QTextBlock block = document.findBlock(found.selectionStart());
    const QTextLayout* layout = block.layout();
    const int from = found.selectionStart() - block.position();
    const int to = found.selectionEnd() - block.position();
    const QTextLine line = layout->lineForTextPosition(from);
    if (!line.isValid() || layout->lineForTextPosition(to - 1).lineNumber() != line.lineNumber())
        return "\"" + run + "\" is not on one line of \"" + text + "\"";
    // Where the glyph of the character at |position| of the block stands; null for one not drawn.
    auto centre = [&](int position) -> std::optional<qreal> {
        QRectF box;
        for (const QGlyphRun& glyphs : line.glyphRuns(position, 1))
            box |= glyphs.boundingRect();
        if (box.isNull())
            return std::nullopt;
        return box.center().x();
    };
    qreal previous = std::numeric_limits<qreal>::lowest();
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (int position = from; position < to; ++position)
    {
        const std::optional<qreal> x = centre(position);
        if (!x || run[position - from].isSpace())
            continue;
        if (*x < previous)
            return QString("in \"%1\" the character %2 (%3) stands left of the one before it")
                .arg(text)
                .arg(position - from)
                .arg(run[position - from]);
        previous = *x;
        left = std::min(left, *x);
        right = std::max(right, *x);
    }
    // The sentence's own brackets around the run, past the isolates beside it.
    const QString content = block.text();
    int opening = from - 1;
    while (opening >= 0 && QStringLiteral("\u2066\u2067\u2068\u2069").contains(content[opening]))
        --opening;
    int closing = to;
    while (closing < content.size() && QStringLiteral("\u2066\u2067\u2068\u2069").contains(content[closing]))
        ++closing;
    if (opening >= 0 && closing < content.size() && content[opening] == '(' && content[closing] == ')')
    {
        const std::optional<qreal> open_x = centre(opening);
        const std::optional<qreal> close_x = centre(closing);
        const bool right_to_left = label->layoutDirection() == Qt::RightToLeft;
        const bool enclosed =
            open_x && close_x &&
            (right_to_left ? *open_x > right && *close_x < left : *open_x<left&& * close_x> right);
        if (!enclosed)
            return "in \"" + text + "\" the brackets do not stand around \"" + run + "\"";
    }
    return QString();
}

// The widths a tree's columns need for the rows it shows (at most the first few hundred).
QList<int> neededColumnWidths(const QTreeWidget* tree)
{
    QList<int> widths(tree->columnCount(), 0);
    const QFontMetrics metrics(tree->font());
    const int icon = tree->iconSize().width() > 0 ? tree->iconSize().width() : 16;
    int rows = 0;
    std::function<void(QTreeWidgetItem*, int)> visit = [&](QTreeWidgetItem* item, int depth) {
        if (++rows > 300 || item->isHidden())
            return;
        for (int column = 0; column < tree->columnCount(); ++column)
        {
            int width = metrics.horizontalAdvance(item->text(column)) + 12;
            if (!item->icon(column).isNull())
                width += icon + 4;
            if (column == 0)
                width += tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0));
            widths[column] = std::max(widths[column], width);
        }
        if (item->isExpanded())
        {
            for (int i = 0; i < item->childCount(); ++i)
                visit(item->child(i), depth + 1);
        }
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        visit(tree->topLevelItem(i), 0);
    return widths;
}

// The outline |window| takes on the screen. Without a window manager, Qt's X11 platform works the
// frame out from the window tree and can do so while the server still moves the window after a
// resize; it then keeps a frame smaller than the window itself. A frame always encloses its window,
// so such a frame says nothing, and the window's own geometry is what the user sees.
QRect outlineOnScreen(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return frame.contains(window->geometry()) ? frame : window->geometry();
}

// What a look at |window| would call broken: icons that do not load, texts cut short although the
// window has the room for them.
QStringList visibleFaults(QWidget* window)
{
    QStringList faults;
    if (window->isWindow() && window->windowIcon().pixmap(16, 16).isNull())
        faults.append(describe(window) + ": no window icon");
    if (window->isWindow() && window->screen() &&
        !window->screen()->availableGeometry().contains(outlineOnScreen(window)))
    {
        const QRect frame = outlineOnScreen(window);
        faults.append(describe(window) + QString(": the window (%1x%2 at %3,%4) does not fit the screen")
                                             .arg(frame.width())
                                             .arg(frame.height())
                                             .arg(frame.x())
                                             .arg(frame.y()));
    }

    for (QAction* action : window->findChildren<QAction*>())
    {
        if (iconFailsToLoad(action->icon()))
            faults.append(describe(window) + ": the icon of \"" + action->text() + "\" does not load");
        // Actions without a text are the toolkit's own (a field's clear button).
        else if (!action->text().isEmpty() && isPlaceholder(action->icon()))
            faults.append(describe(window) + ": the icon of \"" + action->text() + "\" is a placeholder");
    }
    for (QToolBar* bar : window->findChildren<QToolBar*>())
    {
        for (QAction* action : bar->actions())
        {
            if (!action->isSeparator() && action->icon().isNull())
                faults.append(describe(bar) + ": \"" + action->text() + "\" has no icon");
        }
    }

    for (QSplitter* splitter : window->findChildren<QSplitter*>())
    {
        if (!splitter->isVisibleTo(window))
            continue;
        for (int i = 0; i < splitter->count(); ++i)
        {
            QWidget* pane = splitter->widget(i);
            if (pane->isVisibleTo(window) && pane->width() < splitter->width() / 10)
                faults.append(describe(pane) + QString(": the pane is %1 of the %2 pixels wide")
                                                   .arg(pane->width())
                                                   .arg(splitter->width()));
        }
    }

    const int room = window->width();
    for (QLabel* label : window->findChildren<QLabel*>())
    {
        if (!label->isVisibleTo(window) || label->wordWrap() || label->text().isEmpty())
            continue;
        const int needed = label->minimumSizeHint().width();
        if (needed > label->width() + 1 && needed <= room)
            faults.append(describe(label) + ": \"" + label->text() + "\" is cut");
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    {
        if (!edit->isVisibleTo(window) || !edit->text().isEmpty() || edit->placeholderText().isEmpty())
            continue;
        const int needed = edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 8;
        if (needed > edit->width() && needed <= room)
            faults.append(describe(edit) + ": the hint \"" + edit->placeholderText() + "\" is cut");
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        if (iconFailsToLoad(button->icon()))
            faults.append(describe(button) + ": the icon of \"" + button->text() + "\" does not load");
        else if (isPlaceholder(button->icon()))
            faults.append(describe(button) + ": the icon of \"" + button->text() + "\" is a placeholder");
        const int needed = button->sizeHint().width();
        if (needed > button->width() + 1 && needed <= room)
            faults.append(describe(button) + ": \"" + button->text() + "\" is cut");
    }
    for (QTabBar* bar : window->findChildren<QTabBar*>())
    {
        if (!bar->isVisibleTo(window))
            continue;
        for (int i = 0; i < bar->count(); ++i)
        {
            QString text = bar->tabText(i);
            text.remove(QRegularExpression("&(?!&)"));
            int needed = bar->fontMetrics().horizontalAdvance(text) + 8;
            if (!bar->tabIcon(i).isNull())
                needed += bar->iconSize().width() + 4;
            if (bar->tabRect(i).width() < needed)
                faults.append(describe(bar) + ": the tab \"" + bar->tabText(i) + "\" is cut");
        }
    }
    for (QTreeWidget* tree : window->findChildren<QTreeWidget*>())
    {
        if (!tree->isVisibleTo(window))
            continue;
        const QList<int> needed = neededColumnWidths(tree);
        int total = 0;
        for (int column = 0; column < needed.size(); ++column)
        {
            if (!tree->isColumnHidden(column))
                total += needed[column];
        }
        // Columns the user would have to widen although the window has the room for all of them; a
        // viewer page has the room beside the categories only.
        const bool page = qobject_cast<common::SysInfoWidget*>(tree->parentWidget()) != nullptr;
        const int frame = tree->width() - tree->viewport()->width();
        for (int column = 0; column < needed.size() && total + frame <= (page ? tree->width() : room);
             ++column)
        {
            if (!tree->isColumnHidden(column) && tree->header()->sectionSize(column) < needed[column] &&
                !(column == needed.size() - 1 && tree->header()->stretchLastSection()))
            {
                faults.append(describe(tree) + ": column " + QString::number(column) + " cuts its texts");
            }
        }
        // A viewer page's values show beside their names in the window as it opens, without
        // scrolling sideways.
        const int visible = tree->viewport()->width();
        if (page && tree->columnCount() == 2 && tree->header()->sectionPosition(1) > visible - visible / 4)
        {
            faults.append(describe(tree) + QString(": the values start at %1 of the %2 pixels shown")
                                               .arg(tree->header()->sectionPosition(1))
                                               .arg(visible));
        }
        std::function<void(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
            for (int column = 0; column < tree->columnCount(); ++column)
            {
                if (iconFailsToLoad(item->icon(column)))
                    faults.append(describe(tree) + ": the icon of \"" + item->text(0) + "\" does not load");
                else if (isPlaceholder(item->icon(column)))
                    faults.append(describe(tree) + ": the icon of \"" + item->text(0) +
                                  "\" is a placeholder");
            }
            for (int i = 0; i < item->childCount(); ++i)
                visit(item->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            visit(tree->topLevelItem(i));
    }
    return faults;
}

// The shown picture of the cell |index| of |view|.
QImage cellPicture(QAbstractItemView* view, const QModelIndex& index)
{
    view->scrollTo(index);
    return view->viewport()->grab(view->visualRect(index)).toImage();
}

// The shown picture of column |column| of |item|.
QImage cellPicture(QTreeWidget* tree, QTreeWidgetItem* item, int column)
{
    tree->scrollToItem(item);
    const QRect row = tree->visualItemRect(item);
    const QRect cell(tree->header()->sectionViewportPosition(column), row.y(),
                     tree->header()->sectionSize(column), row.height());
    return tree->viewport()->grab(cell).toImage();
}

// The shown picture of the name of |item|, without the indentation and the icon before it.
QImage namePicture(QTreeWidget* tree, QTreeWidgetItem* item)
{
    const QImage cell = cellPicture(tree, item, 0);
    int depth = tree->rootIsDecorated() ? 1 : 0;
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        ++depth;
    int start = tree->indentation() * depth;
    if (!item->icon(0).isNull())
    {
        const int icon = tree->iconSize().isValid() ? tree->iconSize().width()
                                                    : tree->style()->pixelMetric(QStyle::PM_SmallIconSize);
        start += icon + 2;
    }
    start = std::min(start, cell.width() - 1);
    const int width = cell.width() - start;
    return tree->layoutDirection() == Qt::RightToLeft ? cell.copy(0, 0, width, cell.height())
                                                      : cell.copy(start, 0, width, cell.height());
}

// Where the characters |from| up to |to| of |browser|'s text are drawn, in its viewport; they
// must lie on one line.
QRect textRect(QTextBrowser* browser, int from, int to)
{
    QTextCursor cursor(browser->document());
    cursor.setPosition(from);
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    const QTextBlock block = browser->document()->findBlock(from);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout->lineForTextPosition(from - block.position());
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (int position = from - block.position(); position < to - block.position(); ++position)
    {
        for (QTextLine::Edge edge : { QTextLine::Leading, QTextLine::Trailing })
        {
            int at = position;
            const qreal x = line.cursorToX(&at, edge);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // In the document's coordinates: a block in a table cell has its layout placed within the cell.
    const QPointF block_origin = browser->document()->documentLayout()->blockBoundingRect(block).topLeft() -
                                 layout->boundingRect().topLeft();
    const QPointF origin = block_origin - QPointF(browser->horizontalScrollBar()->value(),
                                                  browser->verticalScrollBar()->value());
    return QRectF(origin.x() + left, origin.y() + line.y(), right - left, line.height()).toAlignedRect();
}

proto::user::ServiceToUser routerConnected()
{
    proto::user::ServiceToUser message;
    message.mutable_router_state()->set_state(proto::user::RouterState::CONNECTED);
    return message;
}

proto::user::ServiceToUser credentials()
{
    proto::user::ServiceToUser message;
    message.mutable_credentials()->set_host_id(123456789);
    message.mutable_credentials()->set_password("004217");
    return message;
}

proto::user::ServiceToUser desktopConsole()
{
    proto::user::ServiceToUser message;
    proto::user::ConnectEvent* event = message.mutable_connect_event();
    event->set_client_id(7);
    event->set_computer_name("office-pc");
    event->set_display_name("alice");
    event->set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
    return message;
}

// The viewer of this machine's own system information, as the tray's window shows it.
struct LocalViewer
{
    LocalViewer()
    {
        QObject::connect(&viewer, &common::SysInfoView::sig_systemInfoRequest, &viewer,
                         [this](const proto::system_info::SystemInfoRequest& query) {
                             viewer.onSystemInfo(collector.collect(query));
                         });
        // As the tray's window opens it around the view.
        common::fitToScreen(&viewer, SystemInfoWindow::kOpeningSize);
    }

    bool open()
    {
        if (!test::showAndWait(&viewer))
            return false;
        viewer.onRefresh();
        return true;
    }

    const SystemInfoCollector collector;
    common::SysInfoView viewer;
};

class InterfaceScreenshotsTest : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
        ASSERT_TRUE(settings_dir_.isValid());
        useSettingsDirectory(settings_dir_.path());
        trayTestDatabase();
        application_ = base::GuiApplication::instance();
        ASSERT_TRUE(application_);
        // As the tray application starts: its logo on every window.
        QApplication::setWindowIcon(QIcon(":/img/telvo.ico"));
        application_->setLocale(GetParam());
        QApplication::installTranslator(&recorder_);

        // A week of the security log with the kinds of line an administrator reads.
        ASSERT_TRUE(security_log_.isValid());
        QFile week(QDir(security_log_.path()).filePath("2026-W52.log"));
        ASSERT_TRUE(week.open(QIODevice::WriteOnly));
        week.write(
            "\"2026-12-27T09:06:34.922Z\" ERROR [connection failed] address: \"127.0.0.1\" user: \"\"\n"
            "\"2026-12-27T09:07:00.000Z\" CONNECT user alice from 10.0.0.2 (desktop)\n"
            "\"2026-12-27T09:30:00.000Z\" DISCONNECT user alice\n"
            // A failed log-in as a user whose name is Hebrew.
            "\"2026-12-27T09:40:00.000Z\" ERROR [connection failed] address: \"127.0.0.1\" user: "
            "\"\xd7\x93\xd7\xa0\xd7\x99\"\n");
        week.close();
        base::setSecurityLogDirectoryForTesting(security_log_.path());
    }

    void TearDown() override
    {
        base::setSecurityLogDirectoryForTesting(QString());
        QApplication::removeTranslator(&recorder_);
        if (application_)
            application_->setLocale("en");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Shows |widget|, keeps its picture as "<name>_<language>" and reports what looks broken.
    void look(QWidget* widget, const QString& name)
    {
        if (!widget->isVisible())
        {
            ASSERT_TRUE(test::showAndWait(widget)) << name.toStdString();
        }
        QCoreApplication::processEvents();
        // The window manager frames and places a new window a moment after it is exposed: until
        // then its frame reads as empty, which fits no screen.
        if (widget->isWindow())
        {
            test::processEventsUntil([widget] { return !outlineOnScreen(widget).isEmpty(); });
        }
        keepScreenshot(widget, name + "_" + GetParam());
        for (const QString& fault : visibleFaults(widget))
            ADD_FAILURE() << GetParam() << ": " << name.toStdString() << ": " << fault.toStdString();
    }

    // Shows the pages of |viewer| whose object names are |names|, one after the other, and hands each
    // to |visit|.
    static void showPages(common::SysInfoView* viewer, const QStringList& names,
                          const std::function<void(common::SysInfoWidget*)>& visit)
    {
        auto* categories = viewer->findChild<QTreeWidget*>("tree_category");
        ASSERT_TRUE(categories);
        QStringList found;
        for (QTreeWidgetItemIterator it(categories); *it; ++it)
        {
            categories->setCurrentItem(*it);
            QCoreApplication::processEvents();
            for (common::SysInfoWidget* page : viewer->findChildren<common::SysInfoWidget*>())
            {
                if (page->isVisible() && names.contains(page->objectName()) &&
                    !found.contains(page->objectName()))
                {
                    found.append(page->objectName());
                    visit(page);
                }
            }
        }
        EXPECT_EQ(found.size(), names.size()) << found.join(", ").toStdString();
    }

    QTemporaryDir settings_dir_;
    QTemporaryDir security_log_;
    base::GuiApplication* application_ = nullptr;
    RecordingTranslator recorder_;
};

TEST_P(InterfaceScreenshotsTest, EveryWindowShowsWholeTextsFromTheCataloguesAndItsIcons)
{
    // The host window with its tray, linked to a service, and the panel of a connected console.
    TrayServiceLink link;
    ASSERT_TRUE(link.isListening());
    {
        HostWindow window(link.worker(), nullptr);
        ASSERT_TRUE(test::showAndWait(&window));
        window.connectToService();
        ASSERT_TRUE(link.waitConnected());
        link.send(routerConnected());
        link.send(credentials());
        ASSERT_TRUE(test::processEventsUntil(
            [&] { return window.findChild<QLineEdit*>("edit_password")->text() == "004 217"; }, 30s));
        look(&window, "host_window");
        EXPECT_EQ(window.findChild<QLineEdit*>("edit_id")->text().toStdString(), "123 456 789");
        keepScreenScreenshot(QString("tray_") + GetParam());

        link.send(desktopConsole());
        NotifierWindow* notifier = nullptr;
        ASSERT_TRUE(test::processEventsUntil(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                {
                    if (auto* panel = qobject_cast<NotifierWindow*>(widget); panel && panel->isVisible())
                        notifier = panel;
                }
                return notifier != nullptr;
            },
            30s));
        look(notifier, "notifier");
    }

    proto::user::ConfirmationRequest request;
    request.set_id(1);
    request.set_timeout(30000);
    request.set_user_name("bartest");
    request.set_computer_name("PC-7 (lab 2)");
    request.set_session_type(proto::peer::SESSION_TYPE_DESKTOP);
    {
        ConnectConfirmDialog confirmation(request);
        look(&confirmation, "confirmation_dialog");
        // The question is there to be read, with who asks.
        auto* message = confirmation.findChild<QLabel*>("label_msg");
        ASSERT_TRUE(message);
        EXPECT_FALSE(inkOf(message->grab().toImage()).isNull())
            << GetParam() << ": the question shows nothing";
        for (const char* name : { "bartest", "PC-7 (lab 2)" })
            EXPECT_EQ(runOrderInLabel(message, name).toStdString(), "") << GetParam();
    }

    {
        ConfigDialog settings;
        auto* tabs = settings.findChild<QTabWidget*>("tab_bar");
        ASSERT_TRUE(tabs);
        ASSERT_TRUE(test::showAndWait(&settings));
        for (int i = 0; i < tabs->count(); ++i)
        {
            tabs->tabBar()->setCurrentIndex(i);
            look(&settings, "settings_tab" + QString::number(i + 1));
        }
    }

    {
        common::ChatWidget chat;
        look(&chat, "chat");
    }

    {
        UserDialog user(0);
        look(&user, "user_dialog");
    }
    {
        ChangePasswordDialog password(ChangePasswordDialog::CHANGE_PASSWORD);
        look(&password, "change_password_dialog");
    }
    {
        CheckPasswordDialog password;
        look(&password, "check_password_dialog");
    }
    {
        SecurityLogDialog log;
        look(&log, "security_log");
    }

    {
        LocalViewer local;
        ASSERT_TRUE(local.open());
        common::SysInfoView& viewer = local.viewer;
        auto* categories = viewer.findChild<QTreeWidget*>("tree_category");
        ASSERT_TRUE(categories);
        categories->expandAll();
        look(&viewer, "system_information");
        showPages(
            &viewer, { "SysInfoDrives", "SysInfoEnvVars", "SysInfoProcesses", "SysInfoLocalUsers" },
            [&](common::SysInfoWidget* page) { look(&viewer, "system_information_" + page->objectName()); });
    }
    {
        // The room the viewer has on a 1024x768 screen at scale 2, where names and values share
        // little more than 200 pixels.
        LocalViewer small;
        small.viewer.resize(QSize(496, 336));
        ASSERT_TRUE(small.open());
        look(&small.viewer, "system_information_small");
        showPages(&small.viewer, { "SysInfoDrives", "SysInfoEnvVars", "SysInfoLocalUsers" },
                  [&](common::SysInfoWidget* page) {
                      look(&small.viewer, "system_information_small_" + page->objectName());
                  });
    }

    {
        // The tray's own window, opened a second time with what the first one saved.
        for (const char* opening : { "system_information_window", "system_information_window_again" })
        {
            if (!application_->findWorker<SysInfoWorker>())
                application_->addWorker(std::make_unique<SysInfoWorker>());
            SystemInfoWindow window;
            look(&window, opening);
            window.close();
        }
    }

    {
        common::AboutDialog about("Telvo Host");
        look(&about, "about_dialog");
    }

    {
        common::UpdateDialog update("https://127.0.0.1:9", QByteArray(), "stable", "telvo-host",
                                    common::UpdateDialog::CHECK_AND_ASK);
        look(&update, "update_dialog");
    }

    // Each text the windows looked up is one the catalogues hold.
    QSet<QString> held;
    const QStringList files = catalogueFiles();
    ASSERT_FALSE(files.isEmpty());
    for (const CatalogueMessage& message : readCatalogue(files.first()))
        held.insert(messageKey(message));
    for (const QString& key : recorder_.lookups() - held)
        ADD_FAILURE() << GetParam() << ": no catalogue holds " << key.toStdString();
}

// Identifiers, addresses, paths, dates, versions and log lines read left to right as they are
// written, also inside a right-to-left layout, while the sentences around them follow the layout.
TEST_P(InterfaceScreenshotsTest, DataReadsLeftToRightAndSentencesFollowTheLayout)
{
    const bool right_to_left = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QString language = GetParam();
    auto expectLeftToRight = [&](const QImage& shown, const QString& text, const QFont& font,
                                 const QString& name) {
        const QString difference = differenceFromLeftToRight(shown, text, font, name + "_" + language);
        EXPECT_TRUE(difference.isEmpty()) << language.toStdString() << ": " << name.toStdString() << ": \""
                                          << text.toStdString() << "\": " << difference.toStdString();
    };

    {
        SecurityLogDialog log;
        ASSERT_TRUE(test::showAndWait(&log));
        keepScreenshot(&log, "security_log_data_" + language);
        auto* table = log.findChild<QTableView*>("table");
        ASSERT_TRUE(table);
        QAbstractItemModel* model = table->model();
        ASSERT_EQ(model->rowCount(), 4);
        table->resizeColumnToContents(0);
        for (int column : { 0, 2 })
        {
            const QModelIndex index = model->index(0, column);
            expectLeftToRight(cellPicture(table, index), index.data().toString(), table->font(),
                              "security_log_column" + QString::number(column));
        }
    }

    {
        LocalViewer local;
        ASSERT_TRUE(local.open());
        common::SysInfoView& viewer = local.viewer;
        // The values of the summary and of a list page: versions, sizes, paths, file systems.
        int checked = 0;
        showPages(&viewer, { "SysInfoSummary", "SysInfoEnvVars" }, [&](common::SysInfoWidget* page) {
            QTreeWidget* tree = page->treeWidget();
            ASSERT_TRUE(tree);
            tree->expandAll();
            QCoreApplication::processEvents();
            static const QRegularExpression kMixed(R"([A-Za-z].*[ /:(\-.].*\S)");
            int taken = 0;
            for (QTreeWidgetItemIterator it(tree); *it && taken < 4; ++it)
            {
                const QString value = (*it)->text(1);
                if (!kMixed.match(value).hasMatch() ||
                    value.contains(QRegularExpression("[\\x{0590}-\\x{08FF}]")) ||
                    tree->fontMetrics().horizontalAdvance(value) + 16 > tree->header()->sectionSize(1))
                    continue;
                expectLeftToRight(cellPicture(tree, *it, 1), value, tree->font(),
                                  page->objectName() + "_value" + QString::number(taken));
                ++taken;
            }
            checked += taken;
        });
        EXPECT_GT(checked, 0) << "no value with data to look at";
        keepScreenshot(&viewer, "system_information_data_" + language);
    }

    {
        common::AboutDialog about("Telvo Host");
        ASSERT_TRUE(test::showAndWait(&about));
        auto* general = about.findChild<QTextBrowser*>("text_edit");
        auto* service = about.findChild<QTextBrowser*>("text_service");
        ASSERT_TRUE(general && service);

        // A label stands before its link in the reading direction.
        const QString label = QCoreApplication::translate("common::AboutDialog", "Home page:");
        const QTextCursor label_at = general->document()->find(label);
        const QTextCursor link_at = general->document()->find("https://telvo.org");
        ASSERT_FALSE(label_at.isNull() || link_at.isNull()) << general->toPlainText().toStdString();
        const QRect label_rect = textRect(general, label_at.selectionStart(), label_at.selectionEnd());
        const QRect link_rect = textRect(general, link_at.selectionStart(), link_at.selectionEnd());
        EXPECT_EQ(label_rect.center().x() > link_rect.center().x(), right_to_left)
            << language.toStdString() << ": \"" << label.toStdString() << "\" at x "
            << label_rect.center().x() << ", its link at x " << link_rect.center().x();
        keepScreenshot(&about, "about_dialog_data_" + language);

        // A library's version reads as the library writes it.
        about.findChild<QTabWidget*>("tabWidget")->setCurrentWidget(service);
        QCoreApplication::processEvents();
        const QString version = QString("openssl: %1").arg(OpenSSL_version(OPENSSL_VERSION));
        const QTextCursor version_at = service->document()->find(version);
        ASSERT_FALSE(version_at.isNull()) << service->toPlainText().toStdString();
        const QRect version_rect = textRect(service, version_at.selectionStart(), version_at.selectionEnd());
        // The entry starts at its cell's left edge in either direction (the bullet is left of it or at
        // the far right, a right-to-left scroll bar beside it): the picture widens to the right only.
        const QRect around = version_rect.adjusted(-1, 0, 12, 0);
        expectLeftToRight(service->viewport()->grab(around).toImage(), version,
                          service->document()->defaultFont(), "about_version");
        keepScreenshot(&about, "about_dialog_service_" + language);
    }
}

// Names and values that hold a Hebrew letter, digits or brackets keep their own order inside the
// cell or the sentence around them: a user name in a log line, a drive's path beside its file
// system, a path in a value, a computer's and a chat partner's names.
TEST_P(InterfaceScreenshotsTest, DataWithRightToLeftLettersStaysWhole)
{
    const QString language = GetParam();
    auto expectRuns = [&](const QImage& shown, const QStringList& runs, const QFont& font,
                          const QString& name) {
        const QString difference = differenceFromRuns(shown, runs, font, name + "_" + language);
        EXPECT_TRUE(difference.isEmpty())
            << language.toStdString() << ": " << name.toStdString() << ": \"" << runs.join("").toStdString()
            << "\": " << difference.toStdString();
    };
    const QString backup = QString::fromUtf8("\u05d2\u05d9\u05d1\u05d5\u05d9 2026");     // "גיבוי 2026"
    const QString documents = QString::fromUtf8("\u05de\u05e1\u05de\u05db\u05d9\u05dd"); // "מסמכים"
    const QString report = QString::fromUtf8("\u05d3\u05d5\u05d7 2026 (\u05e1\u05d5\u05e4\u05d9).pdf");

    {
        SecurityLogDialog log;
        ASSERT_TRUE(test::showAndWait(&log));
        auto* table = log.findChild<QTableView*>("table");
        ASSERT_TRUE(table);
        QAbstractItemModel* model = table->model();
        int checked = 0;
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QModelIndex index = model->index(row, 2);
            const QString details = index.data().toString();
            if (!details.contains(QChar(0x05d3)))
                continue;
            // The line reads as written, the name whole inside it.
            const QString name = details.section('"', -2, -2);
            expectRuns(cellPicture(table, index), { details.section('"', 0, -3) + '"', name, "\"" },
                       table->font(), "security_log_hebrew_user");
            ++checked;
        }
        EXPECT_EQ(checked, 1);
        keepScreenshot(&log, "security_log_hebrew_data_" + language);
    }

    {
        common::SysInfoView viewer;
        common::fitToScreen(&viewer, SystemInfoWindow::kOpeningSize);
        ASSERT_TRUE(test::showAndWait(&viewer));
        proto::system_info::SystemInfo drives;
        drives.mutable_header()->set_category(proto::system_info::kSystemInfo_LogicalDrives);
        proto::system_info::LogicalDrives::Drive* drive = drives.mutable_logical_drives()->add_drive();
        drive->set_path(("/mnt/" + backup).toStdString());
        drive->set_file_system("tmpfs");
        drive->set_total_size(12637929062ULL);
        drive->set_free_size(2470000000ULL);
        viewer.onSystemInfo(drives);
        proto::system_info::SystemInfo variables;
        variables.mutable_header()->set_category(proto::system_info::kSystemInfo_EnvironmentVariables);
        proto::system_info::EnvironmentVariables::Variable* variable =
            variables.mutable_env_vars()->add_variable();
        variable->set_name("REPORT");
        variable->set_value(("/home/u/" + documents + "/" + report).toStdString());
        viewer.onSystemInfo(variables);

        showPages(&viewer, { "SysInfoSummary", "SysInfoEnvVars" }, [&](common::SysInfoWidget* page) {
            QTreeWidget* tree = page->treeWidget();
            ASSERT_TRUE(tree);
            tree->expandAll();
            QCoreApplication::processEvents();
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
            {
                const QString name = (*it)->text(0);
                if (name.contains("tmpfs"))
                {
                    expectRuns(namePicture(tree, *it), { "/", "mnt", "/", backup, " (", "tmpfs", ")" },
                               tree->font(), "drive_path");
                }
                else if (name == "REPORT")
                {
                    expectRuns(cellPicture(tree, *it, 1),
                               { "/", "home", "/", "u", "/", documents, "/", report }, tree->font(),
                               "environment_path");
                }
            }
            keepScreenshot(&viewer, "system_information_hebrew_" + page->objectName() + "_" + language);
        });
    }

    {
        common::ChatWidget chat;
        ASSERT_TRUE(test::showAndWait(&chat));
        proto::chat::Status status;
        status.set_code(proto::chat::Status::CODE_STARTED);
        status.set_source("Lab (room 2)");
        chat.readStatus(status);
        QLabel* line = nullptr;
        ASSERT_TRUE(test::processEventsUntil([&] {
            for (QLabel* label : chat.findChildren<QLabel*>("label_message"))
            {
                if (label->isVisible() && label->text().contains("room 2"))
                    line = label;
            }
            return line != nullptr;
        }));
        EXPECT_EQ(runOrderInLabel(line, "Lab (room 2)").toStdString(), "") << language.toStdString();
        keepScreenshot(&chat, "chat_status_" + language);
    }
}

TEST(ThemeIconsTest, EveryStockImageHasAnIconInTheFallbackTheme)
{
    std::string error;
    ASSERT_TRUE(ensureTrayDesktop(&error)) << error;
    for (const QString& file : QDir(":/img").entryList({ "*.svg" }))
    {
        // The product's own images are its logo.
        if (file.startsWith("telvo"))
            continue;
        const QString resource = ":/img/" + file;
        EXPECT_FALSE(base::availableThemeIconName(resource).isEmpty())
            << resource.toStdString() << ": " << base::themeIconNames(resource).join(", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceScreenshotsTest, testing::Values("en", "de", "he", "fa"));

} // namespace
} // namespace host
