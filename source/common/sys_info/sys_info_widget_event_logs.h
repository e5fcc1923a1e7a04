#ifndef COMMON_SYS_INFO_SYS_INFO_WIDGET_EVENT_LOGS_H
#define COMMON_SYS_INFO_SYS_INFO_WIDGET_EVENT_LOGS_H

#include <QByteArray>

#include "common/sys_info/sys_info_widget.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace common {

// The host's event log, one page of at most 1000 records at a time, by log type; the host's
// cursors delimit the page shown and ask for the next older or newer one.
class SysInfoWidgetEventLogs final : public SysInfoWidget
{
    Q_OBJECT

public:
    static constexpr uint32_t kRecordCount = 1000;
    static constexpr int kMaxDescriptionLength = 150;

    explicit SysInfoWidgetEventLogs(QWidget* parent = nullptr);
    ~SysInfoWidgetEventLogs() final;

    std::string category() const final;
    std::vector<proto::system_info::SystemInfoRequest> requests() const final;
    void setSystemInfo(const proto::system_info::SystemInfo& system_info) final;
    QTreeWidget* treeWidget() final { return tree_; }

    // Also locks the paging controls until the next reply.
    proto::system_info::SystemInfoRequest
    createRequest(proto::system_info::EventLogs::Event::Type type, const QByteArray& cursor,
                  proto::system_info::EventLogsData::Direction direction) const;

    static QString levelToString(proto::system_info::EventLogs::Event::Level level);

private:
    void setupForm();
    void page(const QByteArray& cursor, proto::system_info::EventLogsData::Direction direction);
    void setPagingEnabled(bool first_and_previous, bool next_and_last) const;
    void showDescription();

    QPushButton* button_first_;
    QPushButton* button_prev_;
    QPushButton* button_next_;
    QPushButton* button_last_;
    QComboBox* combobox_type_;
    QTreeWidget* tree_;
    QLabel* label_description_;
    QPlainTextEdit* edit_description_;

    QByteArray first_cursor_;
    QByteArray last_cursor_;
    QByteArray request_cursor_;
    proto::system_info::EventLogsData::Direction request_direction_ =
        proto::system_info::EventLogsData::DIRECTION_OLDER;
};

} // namespace common

#endif // COMMON_SYS_INFO_SYS_INFO_WIDGET_EVENT_LOGS_H
