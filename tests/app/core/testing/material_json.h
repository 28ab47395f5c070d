#pragma once
// Materials as the server sends them, for the tests and the benchmark of the material
// repository.
#include <toolkit/json/json.h>

#include <QByteArray>

#include <string>

namespace oz::test {

inline tk::Json materialJson(int number)
{
    const std::string id = std::to_string(number);
    return {{"id", "m" + id},
            {"name", "Vinyl " + id},
            {"description", "Gloss monomeric vinyl, 1.37 m roll"},
            {"measureType", "item_quantity"},
            {"currentStock", "120.5"},
            {"minStockLevel", "10"},
            {"organizationId", "o1"},
            {"createdById", "u1"},
            {"barcode", "MAT-" + id},
            {"createdAt", "2024-03-01T08:00:00.000Z"},
            {"updatedAt", "2024-03-02T08:00:00.000Z"}};
}

// The reply of a material list: materials numbered 1 to `count`.
inline QByteArray materialListReply(int count)
{
    tk::Json list = tk::Json::array();
    for (int number = 1; number <= count; ++number)
        list.push_back(materialJson(number));
    return QByteArray::fromStdString(list.dump());
}

} // namespace oz::test
