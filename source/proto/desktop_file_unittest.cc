#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_file.h"
#include "proto/proto_test_support.h"

namespace proto::file {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

INSTANTIATE_TEST_SUITE_P(
    File, WireFormatTest,
    testing::Values(
        // Offset 0 and index 0 are not written.
        wire<Message>(
            "FirstRequest", [](Message& m) { m.mutable_request()->set_transfer_id(1); }, "0a 02 08 01"),
        wire<Message>(
            "NegativeIndex",
            [](Message& m) {
                m.mutable_request()->set_transfer_id(1);
                m.mutable_request()->set_file_index(-1);
            },
            "0a 0d  08 01  10 ff ff ff ff ff ff ff ff ff 01"),
        wire<Message>(
            "LastChunk",
            [](Message& m) {
                Data* data = m.mutable_data();
                data->set_transfer_id(1);
                data->set_file_index(2);
                data->set_data("ab");
                data->set_is_last(true);
            },
            "12 0a  08 01  10 02  1a 02 61 62  20 01"),
        wire<Message>(
            "Cancel", [](Message& m) { m.mutable_cancel()->set_transfer_id(7); }, "1a 02 08 07"),
        wire<Message>(
            "InvalidIndexError",
            [](Message& m) {
                m.mutable_error()->set_transfer_id(1);
                m.mutable_error()->set_error_id("invalid_file_index");
            },
            "22 16  08 01  1a 12 69 6e 76 61 6c 69 64 5f 66 69 6c 65 5f 69 6e 64 65 78")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(File, MalformedInputTest,
                         testing::Values(malformed<Message>("InvalidUtf8InErrorId", "22 03  1a 01 ff"),
                                         malformed<Message>("ChunkBeyondEnd", "12 04  1a 05 61 62"),
                                         malformed<Message>("TransferIdCutShort", "1a 02  08 80")),
                         caseName<test::MalformedCase>);

TEST(FilePrinterTest, PrintsRepresentativeMessages)
{
    Data data;
    data.set_transfer_id(1);
    data.set_file_index(2);
    data.set_data("ab");
    data.set_is_last(true);

    Message error;
    error.mutable_error()->set_transfer_id(3);
    error.mutable_error()->set_error_id("open_failed");

    test::expectPrints({
        { "DataShowsOnlyItsSize", debugString(data),
          "Data( transfer_id: 1 file_index: 2 data: <2 bytes> is_last: true )" },
        { "Error", debugString(error),
          "Message( error: Error( transfer_id: 3 file_index: 0 error_id: \"open_failed\" ) )" },
        { "Request", debugString(Request()), "Request( transfer_id: 0 file_index: 0 offset: 0 )" },
        { "Cancel", debugString(Cancel()), "Cancel( transfer_id: 0 )" },
        { "EmptyEnvelope", debugString(Message()), "Message( )" },
    });
}

TEST(FileMetaTypeTest, TypesAreRegisteredUnderTheirQualifiedNames)
{
    EXPECT_THAT(test::unregisteredTypes({ "proto::file::Request", "proto::file::Data", "proto::file::Cancel",
                                          "proto::file::Error", "proto::file::Message" }),
                testing::IsEmpty());
}

} // namespace
} // namespace proto::file
