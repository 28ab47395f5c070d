/*
 * Checks that Socket.IO packets and their wire text convert into each other and that malformed
 * text is refused. Rows of the first table are encoded and decoded, so both directions are held to
 * the same text. Rows of the second must make the decoder throw. Both tables decode through
 * decoded(), which turns a SocketIoFrame into a SocketIoPacket that can be compared as a whole.
 */
#include "toolkit/socketio/socket_io_packet.h"

#include "toolkit/socketio/socket_io_frame.h"

#include <gtest/gtest.h>

namespace tk {
namespace {

using Type = SocketIoPacket::Type;

// The packet a text decodes to, its payload copied out of the frame into a tree.
SocketIoPacket decoded(std::string_view text)
{
    const SocketIoFrame frame = SocketIoFrame::decode(text);
    // A frame without a payload gives a null Json, which equals the data of a packet that sets
    // none. That is how "0" matches a packet with only its type.
    return {.type = frame.type, .nsp = frame.nsp, .id = frame.id, .data = frame.data ? frame.data->toJson() : Json(),
            .attachments = frame.attachments};
}

// The text must be exactly what encode() writes, not just something that decodes to the packet: no
// spaces in the payload, and no namespace when it is the main one.
struct WireCase {
    const char *name;
    std::string text;
    SocketIoPacket packet;
};

class SocketIoPacketWire : public testing::TestWithParam<WireCase> {};

TEST_P(SocketIoPacketWire, EncodesAndDecodes)
{
    EXPECT_EQ(GetParam().packet.encode(), GetParam().text);
    EXPECT_EQ(decoded(GetParam().text), GetParam().packet);
}

// The text reads from the left: in 2/tasks,12[...] the type is 2, the namespace runs up to the
// comma, the id is 12 and the payload follows. Binary types put an attachment count and a dash
// after the type, so 52- is type 5 with 2 attachments, and 61-7 is type 6 with 1 attachment and id
// 7.
INSTANTIATE_TEST_SUITE_P(
    SocketIoPacket, SocketIoPacketWire,
    testing::Values(
        WireCase{"connect_main_namespace_without_auth", "0", {.type = Type::Connect}},
        WireCase{"connect_with_auth", R"(0/tasks,{"token":"t"})",
                 {.type = Type::Connect, .nsp = "/tasks", .data = Json{{"token", "t"}}}},
        WireCase{"connect_main_namespace_with_auth", R"(0{"token":"t"})",
                 {.type = Type::Connect, .data = Json{{"token", "t"}}}},
        WireCase{"disconnect_namespace", "1/tasks,", {.type = Type::Disconnect, .nsp = "/tasks"}},
        WireCase{"event_main_namespace", R"(2["hello",1,null])",
                 {.type = Type::Event, .data = Json::array({"hello", 1, nullptr})}},
        WireCase{"event_with_ack_id", R"(2/tasks,12["tasks:list",{}])",
                 {.type = Type::Event, .nsp = "/tasks", .id = 12, .data = Json::array({"tasks:list", Json::object()})}},
        WireCase{"ack", R"(3/tasks,12[{"ok":true}])",
                 {.type = Type::Ack, .nsp = "/tasks", .id = 12, .data = Json::array({Json{{"ok", true}}})}},
        WireCase{"connect_error", R"(4/tasks,{"message":"Authentication error"})",
                 {.type = Type::ConnectError, .nsp = "/tasks", .data = Json{{"message", "Authentication error"}}}},
        WireCase{"unicode_text", "2[\"note\",\"caf\xc3\xa9 \xe2\x82\xac\"]",
                 {.type = Type::Event, .data = Json::array({"note", "caf\xc3\xa9 \xe2\x82\xac"})}},
        WireCase{"issue_17_binary_event_keeps_attachment_count", R"(52-/files,["upload",{"_placeholder":true,"num":0}])",
                 {.type = Type::BinaryEvent, .nsp = "/files",
                  .data = Json::array({"upload", Json{{"_placeholder", true}, {"num", 0}}}), .attachments = 2}},
        WireCase{"issue_17_binary_ack_keeps_attachment_count", R"(61-7[{"_placeholder":true,"num":0}])",
                 {.type = Type::BinaryAck, .id = 7, .data = Json::array({Json{{"_placeholder", true}, {"num", 0}}}),
                  .attachments = 1}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SocketIoPacket, AcceptsNestingUpToTheLimit)
{
    // The list of the event is the first level, so 511 more fit.
    const std::string text = "2[\"x\"," + std::string(511, '[') + std::string(511, ']') + "]";
    // That makes 1 + 511 = 512 levels. The rejected row issue_17_event_nested_past_the_limit has
    // one more, 513, so the two pin the limit from both sides.
    EXPECT_NO_THROW((void)decoded(text));
}

TEST(SocketIoPacket, DecodesBinaryHeaderWithAttachmentCount)
{
    const SocketIoPacket packet = decoded(R"(51-/files,["upload",{"_placeholder":true,"num":0}])");
    EXPECT_EQ(packet.type, Type::BinaryEvent);
    EXPECT_EQ(packet.nsp, "/files");
}

struct BadCase {
    const char *name;
    std::string text;
};

class SocketIoPacketRejects : public testing::TestWithParam<BadCase> {};

// The exception type matters: a failure inside the payload, such as broken JSON or a number out of
// range, must also surface as SocketIoParseError and not as another exception.
TEST_P(SocketIoPacketRejects, ThrowsParseError)
{
    EXPECT_THROW((void)decoded(GetParam().text), SocketIoParseError);
}

// Some rows need reading digit by digit. 31{} is type 3 with id 1 and an object where a list is
// due. In id_too_long the id has 16 digits after the type. 1e400 is beyond the range of a double.
// The count of eleven nines does not fit in 32 bits. In 1-0 the rest, -0, is a valid JSON number,
// but a disconnect takes no such payload.
INSTANTIATE_TEST_SUITE_P(
    SocketIoPacket, SocketIoPacketRejects,
    testing::Values(BadCase{"empty", ""},
                    BadCase{"unknown_type", "7[\"x\"]"},
                    BadCase{"not_a_digit", "x"},
                    BadCase{"payload_not_json", "2[\"x\""},
                    BadCase{"event_without_payload", "2"},
                    BadCase{"event_not_a_list", R"(2{"a":1})"},
                    BadCase{"event_empty_list", "2[]"},
                    BadCase{"event_name_not_text", "2[1,2]"},
                    BadCase{"ack_without_id", "3[1]"},
                    BadCase{"ack_not_a_list", "31{}"},
                    BadCase{"connect_payload_a_list", "0[1]"},
                    BadCase{"connect_error_without_payload", "4"},
                    BadCase{"binary_without_count", R"(5["x"])"},
                    BadCase{"id_too_long", R"(21234567890123456["x"])"},
                    BadCase{"issue_17_connect_error_nested_60000_deep",
                            "4/tasks," + std::string(60000, '[') + std::string(60000, ']')},
                    BadCase{"issue_17_event_nested_past_the_limit",
                            "2[\"x\"," + std::string(512, '[') + std::string(512, ']') + "]"},
                    BadCase{"issue_17_payload_number_out_of_range", R"(2["x",1e400])"},
                    BadCase{"issue_17_attachment_count_too_large", R"(599999999999-["x"])"},
                    BadCase{"fuzz_disconnect_with_a_number_payload", "1-0"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tk
