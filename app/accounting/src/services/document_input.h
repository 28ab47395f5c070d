#pragma once
// A trade document as the editor sends it to be saved as a draft or saved and posted: the
// header and the lines in editor order. The server numbers, totals and posts it; nothing here
// is computed. The editor decides which keys a kind fills (no due date on an expense, a
// payment account only on expenses and receipts); every key is sent, null where unset.
#include "accounting/src/data/enums.h"
#include "accounting/src/domain/document_line_input.h"

#include <toolkit/json/json.h>

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct DocumentInput {
    std::optional<QString> id; // none for a new document
    DocumentKind kind{};
    std::optional<QString> contactId;
    QDate issueDate;
    std::optional<QDate> dueDate;
    QString reference;
    bool taxInclusive = false;
    QString notes;
    QString terms;
    std::optional<QString> projectId;
    std::optional<QString> paymentAccountId;
    std::vector<DocumentLineInput> lines;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const DocumentInput &, const DocumentInput &) = default;
};

// A line's keys in the order the server reads them; a line without an account sends "".
[[nodiscard]] tk::Json toJson(const DocumentLineInput &line);

} // namespace oz::accounting
