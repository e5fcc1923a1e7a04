#ifndef HOST_UI_SYSTEM_INFO_WINDOW_H
#define HOST_UI_SYSTEM_INFO_WINDOW_H

#include <QWidget>

namespace host {

// The local system-information window.
class SystemInfoWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit SystemInfoWindow(QWidget* parent = nullptr);
    ~SystemInfoWindow() final;
};

} // namespace host

#endif // HOST_UI_SYSTEM_INFO_WINDOW_H
