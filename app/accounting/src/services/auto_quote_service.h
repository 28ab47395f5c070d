#pragma once
// Quotes made from production work: the server prices the billable tasks of a workspace project
// (the production side's project, not an accounting Project) into a draft quote, or an add-on
// quote for a project that has one, keeps generated lines linked to their tasks, re-prices a
// line whose tasks changed and copies a quote into a revision that supersedes it.
#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

class BooksApi;

// A transport charge a generated quote can carry.
struct TransportPreset {
    QString code; // sent back when generating
    QString label;
    std::optional<qint64> amountMinor; // none: no fixed amount

    [[nodiscard]] static TransportPreset fromJson(const tk::Json &json);

    friend bool operator==(const TransportPreset &, const TransportPreset &) = default;
};

struct QuotableProject {
    QString id; // workspace project id
    QString name;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    qint64 uncovered = 0;      // billable tasks not on a quote yet
    qint64 withoutProduct = 0; // tasks with no product to price them

    [[nodiscard]] static QuotableProject fromJson(const tk::Json &json);

    friend bool operator==(const QuotableProject &, const QuotableProject &) = default;
};

// A task of a workspace project that is not on a quote yet; only ready ones can be chosen.
struct UncoveredTask {
    qint64 taskId = 0;
    QString name;
    bool ready = false;
    std::optional<QString> reason; // why it is not ready

    [[nodiscard]] static UncoveredTask fromJson(const tk::Json &json);

    friend bool operator==(const UncoveredTask &, const UncoveredTask &) = default;
};

// A chosen task the generation left out.
struct SkippedTask {
    QString name;
    QString reason;

    [[nodiscard]] static SkippedTask fromJson(const tk::Json &json);

    friend bool operator==(const SkippedTask &, const SkippedTask &) = default;
};

struct GenerateResult {
    // None when nothing was quoted; an empty `skipped` then means every task was on a quote.
    std::optional<QString> quoteId;
    std::optional<QString> kind; // "main" or "add_on"
    std::vector<SkippedTask> skipped;

    [[nodiscard]] static GenerateResult fromJson(const tk::Json &json);

    friend bool operator==(const GenerateResult &, const GenerateResult &) = default;
};

// The tasks behind one generated quote line.
struct LineTasks {
    bool changed = false; // a task changed after the line was priced

    friend bool operator==(const LineTasks &, const LineTasks &) = default;
};

struct GenerateRequest {
    QString workspaceProjectId;
    std::vector<qint64> taskIds;
    std::optional<QString> transportPreset; // the preset's code
    QString reference;                      // the customer's; blank is none
    double discountPercent = 0;

    [[nodiscard]] tk::Json toJson() const;
};

class AutoQuoteService final
{
public:
    explicit AutoQuoteService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<TransportPreset>> transportPresets() const;
    [[nodiscard]] QCoro::Task<std::vector<QuotableProject>> projects() const;
    [[nodiscard]] QCoro::Task<std::vector<UncoveredTask>> uncovered(QString workspaceProjectId) const;
    [[nodiscard]] QCoro::Task<GenerateResult> generate(GenerateRequest request) const;
    // By line id; where the reply names a line twice, the later entry counts.
    [[nodiscard]] QCoro::Task<QHash<QString, LineTasks>> lineTasks(QString quoteId) const;
    // Clears the line's review flag.
    [[nodiscard]] QCoro::Task<> markReviewed(QString quoteId, QString lineId) const;
    // Prices the line again from its tasks; the caller reloads the line links afterwards.
    [[nodiscard]] QCoro::Task<> refreshLine(QString quoteId, QString lineId) const;
    // The id of the new revision, which supersedes the quote.
    [[nodiscard]] QCoro::Task<QString> newRevision(QString quoteId) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
