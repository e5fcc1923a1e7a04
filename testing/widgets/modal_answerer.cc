#include "testing/widgets/modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace test {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
{
    QCoreApplication::instance()->installEventFilter(this);
}

ModalAnswerer::~ModalAnswerer()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalAnswerer::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show && object->isWidgetType())
    {
        auto* widget = static_cast<QWidget*>(object);
        if (widget->isWindow() && widget->isModal())
        {
            QPointer<QWidget> modal(widget);
            // Answered once the modal loop runs: a queued call, not a timer.
            QMetaObject::invokeMethod(
                this,
                [this, modal]() {
                    if (!modal)
                        return;
                    if (auto* box = qobject_cast<QMessageBox*>(modal.data()))
                        texts_.append(box->text());
                    else
                        texts_.append(modal->windowTitle());
                    answer_(modal.data());
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(object, event);
}

// static
std::function<void(QWidget*)> ModalAnswerer::pressButton(int button)
{
    return [button](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
        {
            if (QAbstractButton* target = box->button(static_cast<QMessageBox::StandardButton>(button)))
                target->click();
        }
    };
}

} // namespace test
