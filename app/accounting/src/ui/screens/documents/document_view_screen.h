#pragma once
// The page of one trade document: its header by status with the actions that fit it, the hint
// of money on account, the document as printed beside the column of its facts. Everything comes
// from live providers, so the page redraws itself whenever the books report a change; a draft
// deleted from here closes the page.
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/ui/screens/trade/trade_view.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <vector>

namespace oz::accounting {

class DocumentPaper;
struct BookSettings;

class DocumentViewScreen final : public TradeViewOf<DocumentBundle>
{
    Q_OBJECT

public:
    DocumentViewScreen(tk::Ref ref, QString documentId, QWidget *parent = nullptr);

private:
    [[nodiscard]] QWidget *bodyFor(const DocumentBundle &bundle) override;
    [[nodiscard]] std::vector<QWidget *> headerActions(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] std::vector<QWidget *> draftActions(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] std::vector<QWidget *> postedActions(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] QWidget *printMenu(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] QWidget *factsFor(const DocumentBundle &bundle);
    void edit(const DocumentBundle &bundle);

    QWidget *m_body = nullptr;
    QWidget *m_banner = nullptr;
    DocumentPaper *m_paper = nullptr;
    QWidget *m_factsBox = nullptr;
    QWidget *m_facts = nullptr;
};

} // namespace oz::accounting
