#include "fuzz/fuzz_support.h"

#include <QCoreApplication>

#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <string>

#include "base/threading/asio_event_dispatcher.h"

namespace fuzz {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "telvo_fuzzer";
    static char* argv[] = { name, nullptr };
    if (QCoreApplication::instance())
        return;
    QCoreApplication::setEventDispatcher(new base::AsioEventDispatcher());
    new QCoreApplication(argc, argv);
}

void fail(const char* what)
{
    // The sanitizers' report stream stays open when libFuzzer discards the standard error stream.
    __sanitizer_report_error_summary((std::string("FUZZ PROPERTY BROKEN: ") + what).c_str());
    std::abort();
}

} // namespace fuzz
