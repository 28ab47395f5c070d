#pragma once
// What the projects section asks of the books: save a project (with its customer links, which
// a save replaces whole) and delete one. This header also brings the project records.
#include "accounting/src/services/directory_service.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz::accounting {

// The project's id.
[[nodiscard]] QCoro::Task<QString> saveBooksProject(tk::Ref ref, ProjectInput project);
[[nodiscard]] QCoro::Task<> deleteBooksProject(tk::Ref ref, QString projectId);

} // namespace oz::accounting
