#include "host/desktop/input/input_injector.h"

namespace host {

InputInjector::InputInjector(Type type, QObject* parent) : QObject(parent), type_(type) {}

InputInjector::~InputInjector() = default;

} // namespace host
