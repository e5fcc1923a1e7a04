#ifndef TESTING_WIDGETS_MODAL_ANSWERER_H
#define TESTING_WIDGETS_MODAL_ANSWERER_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace test {

// Answers the modal windows that the code under test opens, one after the other, while the test
// waits in their loops: each modal window that is shown is handed to |answer| from the event loop,
// after its text (a message box's text, else the window title) was recorded.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer);
    ~ModalAnswerer() override;

    const QStringList& texts() const { return texts_; }
    int count() const { return static_cast<int>(texts_.size()); }

    // Presses the standard button |button| of a QMessageBox.
    static std::function<void(QWidget*)> pressButton(int button);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    std::function<void(QWidget*)> answer_;
    QStringList texts_;
};

} // namespace test

#endif // TESTING_WIDGETS_MODAL_ANSWERER_H
