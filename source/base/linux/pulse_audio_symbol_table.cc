#include "base/linux/pulse_audio_symbol_table.h"

namespace base {

PulseAudioSymbolTable* pulseSymbolTable()
{
    // Left to the end of the process: PulseAudio's own threads may still call through it.
    static PulseAudioSymbolTable* table = new PulseAudioSymbolTable();
    return table;
}

} // namespace base
