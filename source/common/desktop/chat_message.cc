#include "common/desktop/chat_message.h"

namespace common {

ChatMessage::ChatMessage(Type type, QWidget* parent) : QWidget(parent), type_(type) {}

} // namespace common
