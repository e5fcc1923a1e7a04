#include "base/net/scoped_curlm.h"

#include "base/logging/logging.h"

namespace base {

ScopedCURLM::ScopedCURLM() : handle_(curl_multi_init())
{
    CHECK(handle_);
}

ScopedCURLM::~ScopedCURLM()
{
    curl_multi_cleanup(handle_);
}

} // namespace base
