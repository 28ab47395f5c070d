#pragma once
// The task detail's materials: one request loads the whole section; recording and removing a
// use of stock. Failures carry the server's "message" text when it sent one. Stateless; the
// section makes its own instance.
#include "core/models/task_materials.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace oz {

class TaskMaterialsRepo final
{
public:
    static inline const char *kLoadFailed = "Materials could not be loaded.";
    static inline const char *kRecordFailed = "Could not record the material.";
    static inline const char *kRemoveFailed = "Could not remove the record.";

    // GET "/tasks/<id>/materials": 200 is decoded whole or fails.
    [[nodiscard]] QCoro::Task<TaskMaterials> load(int taskId) const;
    // POST "/tasks/<id>/materials"; a missing warehouse or note goes as null. Only 201 is success.
    [[nodiscard]] QCoro::Task<> record(int taskId, QString productId, double quantity, std::optional<QString> warehouseId,
                                       std::optional<QString> notes) const;
    // DELETE "/tasks/<id>/materials/<record id>"; only 200 is success.
    [[nodiscard]] QCoro::Task<> remove(int taskId, QString recordId) const;
};

} // namespace oz
