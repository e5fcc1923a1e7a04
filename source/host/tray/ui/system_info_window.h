#ifndef HOST_UI_SYSTEM_INFO_WINDOW_H
#define HOST_UI_SYSTEM_INFO_WINDOW_H

#include <QSize>
#include <QWidget>

#include "proto/system_info.h"

namespace common {
class SysInfoView;
} // namespace common

namespace host {

// The host's own system information in the viewer the consoles use: the view's requests go to the
// process's system-information worker and its replies come back to the view. Keeps its geometry
// and the view's state in the user's settings.
class SystemInfoWindow final : public QWidget
{
    Q_OBJECT

public:
    // Room for the categories and a page's columns with their values, as far as the screen has it.
    static constexpr QSize kOpeningSize { 990, 703 };

    explicit SystemInfoWindow(QWidget* parent = nullptr);
    ~SystemInfoWindow() final;

signals:
    void sig_query(uint32_t consumer_id, const QByteArray& buffer);

protected:
    void closeEvent(QCloseEvent* event) final;

private slots:
    void onSystemInfoRequest(const proto::system_info::SystemInfoRequest& request);
    void onSystemInfo(uint32_t consumer_id, const QByteArray& buffer);

private:
    const uint32_t consumer_id_;
    common::SysInfoView* view_ = nullptr;
};

} // namespace host

#endif // HOST_UI_SYSTEM_INFO_WINDOW_H
