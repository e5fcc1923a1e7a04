#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "proto/desktop_clipboard.h"
#include "proto/proto_test_support.h"

namespace proto::clipboard {
namespace {

using test::caseName;
using test::debugString;
using test::malformed;
using test::MalformedInputTest;
using test::wire;
using test::WireFormatTest;

constexpr char kTextUtf8[] = "text/plain; charset=UTF-8";

INSTANTIATE_TEST_SUITE_P(
    Clipboard, WireFormatTest,
    testing::Values(
        wire<HostToClient>(
            "PlainText",
            [](HostToClient& m) {
                Event_Format* format = m.mutable_event()->add_format();
                format->set_mime_type(kTextUtf8);
                format->set_data("hi");
            },
            "0a 21  0a 1f  0a 19 74 65 78 74 2f 70 6c 61 69 6e 3b 20 63 68 61 72 73 65 74 3d 55 54 46 2d 38  "
            "12 02 68 69"),
        wire<ClientToHost>(
            "EmptyEvent", [](ClientToHost& m) { m.mutable_event(); }, "0a 00"),
        wire<Event_FileList>(
            "FileList",
            [](Event_FileList& m) {
                Event_FileList_File* file = m.add_file();
                file->set_path("/a");
                file->set_is_dir(true);
                file->set_file_size(5);
                file->set_modify_time(-1);
            },
            "0a 13  0a 02 2f 61  10 01  18 05  30 ff ff ff ff ff ff ff ff ff 01")),
    caseName<test::WireCase>);

INSTANTIATE_TEST_SUITE_P(Clipboard, MalformedInputTest,
                         testing::Values(malformed<ClientToHost>("InvalidUtf8InMimeType",
                                                                 "0a 05  0a 03 0a 01 ff"),
                                         malformed<HostToClient>("DataBeyondEnd", "0a 04  0a 02 12 03"),
                                         malformed<Event_FileList>("InvalidUtf8InPath", "0a 03  0a 01 80")),
                         caseName<test::MalformedCase>);

TEST(ClipboardPrinterTest, PrintsRepresentativeMessages)
{
    Event event;
    Event_Format* text = event.add_format();
    text->set_mime_type(kTextUtf8);
    text->set_data("s3cret");
    event.add_format()->set_mime_type("image/png");

    Event_FileList files;
    Event_FileList_File* file = files.add_file();
    file->set_path("/home/ann/a.txt");
    file->set_file_size(12);

    ClientToHost envelope;
    envelope.mutable_event();

    test::expectPrints({
        { "EventShowsOnlySizes", debugString(event),
          "Event( format# 0 : Format( mime_type: \"text/plain; charset=UTF-8\" data: <6 bytes> ) format# 1 : "
          "Format( mime_type: \"image/png\" data: <0 bytes> ) )" },
        { "FileList", debugString(files),
          "FileList( file# 0 : File( path: \"/home/ann/a.txt\" is_dir: false file_size: 12 create_time: 0 "
          "access_time: 0 modify_time: 0 ) )" },
        { "EmptyEvent", debugString(envelope), "ClientToHost( event: Event( ) )" },
        { "NoEvent", debugString(HostToClient()), "HostToClient( )" },
    });
}

TEST(ClipboardMetaTypeTest, TypesAreRegisteredUnderTheirNestedNames)
{
    EXPECT_THAT(test::unregisteredTypes({ "proto::clipboard::Event", "proto::clipboard::Event::FileList",
                                          "proto::clipboard::Event::FileList::File",
                                          "proto::clipboard::Event::Format", "proto::clipboard::ClientToHost",
                                          "proto::clipboard::HostToClient" }),
                testing::IsEmpty());
    EXPECT_EQ(QMetaType::fromName("proto::clipboard::Event::FileList::File"),
              QMetaType::fromType<Event_FileList_File>());
}

} // namespace
} // namespace proto::clipboard
