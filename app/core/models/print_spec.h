#pragma once
// One printed item of a task: reference, size text ("120×80 cm"), quantity and the spec sheet
// it came from. A saved spec has the server's id; a spec made here has a negative temporary id
// until the server answers, and is sent with it so the reply can be matched back.
#include "core/models/assign_once.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

class PrintSpec final
{
public:
    struct Changes {
        std::optional<QString> ref;
        std::optional<QString> size;
        std::optional<int> quantity;
    };

    [[nodiscard]] static PrintSpec fromJson(const tk::JsonNode &json);
    // A local spec whose temporary id is minus a uniform draw from 0 to 1,999,999.
    [[nodiscard]] static PrintSpec create(std::optional<int> quantity, std::optional<QString> ref,
                                          std::optional<QString> size, std::optional<int> sourceSheetId = std::nullopt,
                                          std::optional<int> taskId = std::nullopt);

    // The server id once assigned, otherwise the temporary id; AssignOnceError with neither.
    [[nodiscard]] int id() const;
    [[nodiscard]] const AssignOnce<int> &serverId() const { return m_serverId; }

    [[nodiscard]] PrintSpec copyWith(const Changes &changes) const;
    // The draft once the server has created it: the same spec under the server's id, which it
    // keeps from now on. AssignOnceError when the spec has a server id already.
    [[nodiscard]] PrintSpec withServerId(int serverId) const;
    [[nodiscard]] tk::Json toJson() const;
    [[nodiscard]] tk::Json toCreateJson() const;

    // The parts of `size`; malformed sizes give 0 or none, never an error.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] std::optional<QString> unit() const;

    std::optional<QString> ref;
    std::optional<QString> size;
    std::optional<int> quantity;
    std::optional<int> sourceSheetId;
    std::optional<int> tempLocalId;
    std::optional<int> taskId;

    friend bool operator==(const PrintSpec &, const PrintSpec &) = default;

private:
    PrintSpec() = default;

    AssignOnce<int> m_serverId{"PrintSpec.id"};
};

} // namespace oz
