#pragma once
// The page of one trade document: its header by status with the actions that fit it, the hint
// of money on account, the document as printed beside the column of its facts. Everything comes
// from live providers, so the page redraws itself whenever the books report a change; a draft
// deleted from here closes the page.
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcAsync;
class AcPageHeader;
class DocumentPaper;
class Lookups;
struct DocumentBundle;
struct BookSettings;

class DocumentViewScreen final : public QWidget
{
    Q_OBJECT

public:
    DocumentViewScreen(tk::Ref ref, QString documentId, QWidget *parent = nullptr);
    ~DocumentViewScreen() override;

    [[nodiscard]] const QString &documentId() const { return m_documentId; }
    // None while the document loads or failed to load.
    [[nodiscard]] AcPageHeader *header() const { return m_header; }

private:
    void scheduleRender();
    void render();
    [[nodiscard]] QWidget *bodyFor(const DocumentBundle &bundle);
    [[nodiscard]] std::vector<QWidget *> headerActions(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] std::vector<QWidget *> draftActions(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] std::vector<QWidget *> postedActions(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] QWidget *printMenu(const DocumentBundle &bundle, const BookSettings *settings);
    [[nodiscard]] QWidget *factsFor(const DocumentBundle &bundle, const BookSettings *settings);
    void edit(const DocumentBundle &bundle);
    // Runs a header action, its button busy meanwhile; a second press while it runs does nothing.
    void runFromHeader(const QString &action, QCoro::Task<bool> task, bool closeOnSuccess = false);
    QCoro::Task<> runAndRefresh(QString action, QCoro::Task<bool> task, bool closeOnSuccess);

    tk::Ref m_ref;
    QString m_documentId;
    std::unique_ptr<Lookups> m_lookups;
    AcAsync *m_async;
    QWidget *m_body = nullptr;
    AcPageHeader *m_header = nullptr;
    QWidget *m_banner = nullptr;
    DocumentPaper *m_paper = nullptr;
    QWidget *m_factsBox = nullptr;
    QWidget *m_facts = nullptr;
    QSet<QString> m_running;
    bool m_renderQueued = false;
};

} // namespace oz::accounting
