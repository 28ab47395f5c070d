#pragma once
// A titled panel of a page: a header with the title, an optional subtitle and the panel's
// buttons over a rule, then the body within its insets. An expanding panel fills the height it
// is given; any other is as tall as its content and scrolls its body when it is given less.
//
//   auto *lines = new AcPanel({.title = "Lines", .actions = {addLine}, .child = grid, .insets = {}, .expand = true});
#include "accounting/src/ui/kit/ac_frame.h"

#include <QMargins>

#include <vector>

namespace oz::accounting {

class AcClampedLabel;
class AcPhoneWatch;

struct AcPanelParts {
    QString title;
    QString subtitle;
    std::vector<QWidget *> actions; // owned by the panel
    QWidget *child = nullptr;       // owned by the panel
    QMargins insets{16, 16, 16, 16};
    bool expand = false;
};

class AcPanel final : public AcFrame
{
public:
    explicit AcPanel(AcPanelParts parts, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *header() const { return m_header; }
    // Null for an expanding panel, whose body does not scroll.
    [[nodiscard]] QWidget *bodyScroll() const { return m_scroll; }
    // A status that changes as the page is edited.
    void setSubtitle(const QString &subtitle);
    [[nodiscard]] const QString &subtitle() const { return m_parts.subtitle; }

private:
    void arrangeHeader(bool phone);

    AcPanelParts m_parts;
    QWidget *m_header;
    QWidget *m_headerBody = nullptr;
    QWidget *m_scroll = nullptr;
    AcPhoneWatch *m_watch;
    bool m_phone = false;
    AcClampedLabel *m_subtitle = nullptr;
};

} // namespace oz::accounting
