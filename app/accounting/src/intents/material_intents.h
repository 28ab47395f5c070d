#pragma once
// What the material dialogs ask of the books: save or delete a material group, and remove a
// usage record (which puts its stock back). The server holds the rules of both, so these have
// no refusal of their own. This header also brings the records the dialogs show.
#include "accounting/src/domain/material_group.h"
#include "accounting/src/domain/material_usage.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace oz::accounting {

// A material group as its editor holds it.
struct MaterialGroupDraft {
    std::optional<QString> id; // none for a new group
    QString name;
    QStringList productIds; // in the order ticked

    friend bool operator==(const MaterialGroupDraft &, const MaterialGroupDraft &) = default;
};

[[nodiscard]] QCoro::Task<> saveMaterialGroup(tk::Ref ref, MaterialGroupDraft group);
[[nodiscard]] QCoro::Task<> deleteMaterialGroup(tk::Ref ref, QString groupId);
[[nodiscard]] QCoro::Task<> removeMaterialUsage(tk::Ref ref, QString usageId);

} // namespace oz::accounting
