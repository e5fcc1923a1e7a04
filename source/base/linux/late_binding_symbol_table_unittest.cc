#include "base/linux/late_binding_symbol_table.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/linux/pulse_audio_symbol_table.h"
#include "testing/stderr_capture.h"

namespace base {

namespace {

struct AbsentLibrary
{
    static constexpr const char* kDllName = "libtelvo-absent-test.so.0";
    static constexpr const char* kSymbolNames[] = { "absent_function" };
};

// A library that exists but lacks the second of its three symbols.
struct IncompleteLibrary
{
    static constexpr const char* kDllName = "libc.so.6";
    static constexpr const char* kSymbolNames[] = { "malloc", "telvo_no_such_function", "free" };
};

} // namespace

TEST(LateBoundSymbolTableTest, PulseAudioTableLoadsTheRealLibrary)
{
    static_assert(PulseAudioSymbolTable::kSymbolCount == 47);
    EXPECT_STREQ(PulseAudioLibrary::kSymbolNames[PulseAudioLibrary::pa_bytes_per_second],
                 "pa_bytes_per_second");
    EXPECT_STREQ(PulseAudioLibrary::kSymbolNames[PulseAudioLibrary::pa_usec_to_bytes], "pa_usec_to_bytes");
    EXPECT_EQ(PulseAudioLibrary::pa_strerror, 36u);

    PulseAudioSymbolTable* table = pulseSymbolTable();
    ASSERT_EQ(table, pulseSymbolTable());
    ASSERT_TRUE(table->load()) << "needs libpulse.so.0 (Debian package libpulse0)";
    EXPECT_TRUE(table->isLoaded());
    for (size_t i = 0; i < PulseAudioSymbolTable::kSymbolCount; ++i)
        EXPECT_NE(table->symbol(i), nullptr) << PulseAudioLibrary::kSymbolNames[i];

    // A call through the table with the declared type reaches the library.
    EXPECT_STREQ(PULSE_SYMBOL(table, pa_strerror)(PA_OK), "OK");
    EXPECT_TRUE(table->load());
}

TEST(LateBoundSymbolTableTest, AbsentLibraryIsTriedAgainOnEveryLoad)
{
    test::StderrCapture log;
    LateBoundSymbolTable<AbsentLibrary> table;

    EXPECT_FALSE(table.load());
    EXPECT_FALSE(table.load());
    EXPECT_FALSE(table.isLoaded());
    EXPECT_EQ(log.count("Can't load libtelvo-absent-test.so.0 :"), 2) << log.text().toStdString();
}

TEST(LateBoundSymbolTableTest, MissingSymbolRefusesTheLibraryForGood)
{
    test::StderrCapture log;
    LateBoundSymbolTable<IncompleteLibrary> table;

    EXPECT_FALSE(table.load());
    EXPECT_FALSE(table.isLoaded());
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(table.symbol(i), nullptr);
    EXPECT_EQ(log.count("Error loading symbol telvo_no_such_function :"), 1) << log.text().toStdString();
    EXPECT_EQ(log.count("loadSymbol"), 1);

    log.clear();
    EXPECT_FALSE(table.load());
    EXPECT_TRUE(log.text().isEmpty()) << log.text().toStdString();
}

TEST(LateBoundSymbolTableTest, LoadSymbolsWithoutCountTouchesNothing)
{
    void* symbols[1] = { &symbols };
    const char* const names[] = { "malloc" };
    EXPECT_TRUE(internalLoadSymbols(nullptr, 0, names, symbols));
    EXPECT_TRUE(internalLoadSymbols(nullptr, -3, names, symbols));
    EXPECT_EQ(symbols[0], static_cast<void*>(&symbols));
}

} // namespace base
