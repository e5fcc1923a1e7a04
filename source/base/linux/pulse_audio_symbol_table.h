#ifndef BASE_LINUX_PULSE_AUDIO_SYMBOL_TABLE_H
#define BASE_LINUX_PULSE_AUDIO_SYMBOL_TABLE_H

#include <pulse/pulseaudio.h>
#include <pulse/thread-mainloop.h>

#include "base/linux/late_binding_symbol_table.h"

// The PulseAudio client functions the audio capturer calls, in table order.
#define TELVO_PULSE_AUDIO_SYMBOLS(X)                                                                         \
    X(pa_bytes_per_second)                                                                                   \
    X(pa_context_connect)                                                                                    \
    X(pa_context_disconnect)                                                                                 \
    X(pa_context_errno)                                                                                      \
    X(pa_context_get_protocol_version)                                                                       \
    X(pa_context_get_server_info)                                                                            \
    X(pa_context_get_source_info_by_index)                                                                   \
    X(pa_context_get_source_info_by_name)                                                                    \
    X(pa_context_get_source_info_list)                                                                       \
    X(pa_context_get_state)                                                                                  \
    X(pa_context_new)                                                                                        \
    X(pa_context_set_state_callback)                                                                         \
    X(pa_context_set_subscribe_callback)                                                                     \
    X(pa_context_subscribe)                                                                                  \
    X(pa_context_unref)                                                                                      \
    X(pa_operation_get_state)                                                                                \
    X(pa_operation_unref)                                                                                    \
    X(pa_proplist_free)                                                                                      \
    X(pa_proplist_new)                                                                                       \
    X(pa_proplist_sets)                                                                                      \
    X(pa_stream_connect_playback)                                                                            \
    X(pa_stream_connect_record)                                                                              \
    X(pa_stream_disconnect)                                                                                  \
    X(pa_stream_drop)                                                                                        \
    X(pa_stream_get_buffer_attr)                                                                             \
    X(pa_stream_get_state)                                                                                   \
    X(pa_stream_new_with_proplist)                                                                           \
    X(pa_stream_peek)                                                                                        \
    X(pa_stream_readable_size)                                                                               \
    X(pa_stream_set_buffer_attr)                                                                             \
    X(pa_stream_set_read_callback)                                                                           \
    X(pa_stream_set_state_callback)                                                                          \
    X(pa_stream_set_write_callback)                                                                          \
    X(pa_stream_unref)                                                                                       \
    X(pa_stream_writable_size)                                                                               \
    X(pa_stream_write)                                                                                       \
    X(pa_strerror)                                                                                           \
    X(pa_threaded_mainloop_free)                                                                             \
    X(pa_threaded_mainloop_get_api)                                                                          \
    X(pa_threaded_mainloop_lock)                                                                             \
    X(pa_threaded_mainloop_new)                                                                              \
    X(pa_threaded_mainloop_signal)                                                                           \
    X(pa_threaded_mainloop_start)                                                                            \
    X(pa_threaded_mainloop_stop)                                                                             \
    X(pa_threaded_mainloop_unlock)                                                                           \
    X(pa_threaded_mainloop_wait)                                                                             \
    X(pa_usec_to_bytes)

namespace base {

struct PulseAudioLibrary
{
#define TELVO_PULSE_AUDIO_SYMBOL_INDEX(name) name,
    enum Symbol : size_t
    {
        TELVO_PULSE_AUDIO_SYMBOLS(TELVO_PULSE_AUDIO_SYMBOL_INDEX)
    };
#undef TELVO_PULSE_AUDIO_SYMBOL_INDEX

    static constexpr const char* kDllName = "libpulse.so.0";

#define TELVO_PULSE_AUDIO_SYMBOL_NAME(name) #name,
    static constexpr const char* kSymbolNames[] = { TELVO_PULSE_AUDIO_SYMBOLS(
        TELVO_PULSE_AUDIO_SYMBOL_NAME) };
#undef TELVO_PULSE_AUDIO_SYMBOL_NAME
};

using PulseAudioSymbolTable = LateBoundSymbolTable<PulseAudioLibrary>;

// The one table of the process, created empty on first use and never destroyed.
PulseAudioSymbolTable* pulseSymbolTable();

} // namespace base

// The function |name| of a loaded table with its declared type: PULSE_SYMBOL(table, pa_strerror)(0).
#define PULSE_SYMBOL(table, name)                                                                            \
    reinterpret_cast<decltype(&::name)>((table)->symbol(::base::PulseAudioLibrary::name))

#endif // BASE_LINUX_PULSE_AUDIO_SYMBOL_TABLE_H
