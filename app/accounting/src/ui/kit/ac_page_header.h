#pragma once
// The top of every accounting page: the title with an optional badge and subtitle, the page's
// buttons, and, on a page pushed above its section's root, a back button and a trail that names
// the section first (a tap on it returns to the section's root). On a desktop the buttons wrap
// within 62 % of the header's width; on a phone they scroll sideways under the title, and there
// is no trail.
//
//   auto *header = new AcPageHeader({.title = "Sales", .actions = {exportButton, newInvoice}});
#include "accounting/src/ui/kit/ac_badge.h"

#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QBoxLayout;

namespace oz::accounting {

class AcPhoneWatch;

struct AcPageHeaderParts {
    QString title;
    QString subtitle;
    std::vector<QWidget *> actions; // owned by the header
    std::optional<AcBadgeLook> badge;
    QStringList crumbs; // the pages above this one, outermost first
};

// The trail of a header: the section's label first when the page was pushed or has crumbs,
// then the crumbs.
[[nodiscard]] QStringList acHeaderTrail(const std::optional<QString> &sectionLabel, bool canGoBack, const QStringList &crumbs);

class AcPageHeader final : public QWidget
{
public:
    explicit AcPageHeader(AcPageHeaderParts parts, QWidget *parent = nullptr);

    // What it shows now.
    [[nodiscard]] QStringList trail() const { return m_trailShown; }
    [[nodiscard]] bool showsBack() const { return m_canGoBack; }
    [[nodiscard]] QWidget *actionsBox() const { return m_actionsBox; }

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(bool phone);
    void refresh();
    [[nodiscard]] QWidget *desktopBody();
    [[nodiscard]] QWidget *phoneBody();

    AcPageHeaderParts m_parts;
    QStringList m_trailShown;
    bool m_canGoBack = false;
    bool m_phone = false;
    bool m_bodyPhone = false;
    QWidget *m_body = nullptr;
    QWidget *m_trail = nullptr;
    QWidget *m_actionsBox = nullptr;
    AcPhoneWatch *m_watch = nullptr;
};

} // namespace oz::accounting
