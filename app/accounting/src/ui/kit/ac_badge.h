#pragma once
// A status pill: a dot and a short label in one tone. Documents get theirs from
// documentStatusBadge, whose rule a painted table cell shares; the pill's painting is a free
// function for the same reason.
//
//   header->setBadge(AcBadge::status(document.status, document.dueDate));
#include "accounting/src/data/enums.h"
#include "accounting/src/ui/kit/ac_tone.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;

namespace oz::accounting {

struct AcBadgeLook {
    QString label;
    AcTone tone = AcTone::neutral;

    friend bool operator==(const AcBadgeLook &, const AcBadgeLook &) = default;
};

// An open document (awaiting payment or part paid) due before `today` is "Overdue"; any other
// goes by its status: "Draft", "Open", "Part paid", "Paid", "Void".
[[nodiscard]] AcBadgeLook documentStatusBadge(DocumentStatus status, std::optional<QDate> dueDate, QDate today);

// The pill's size for `label`, and the pill painted in `bounds` (the label cut to fit).
[[nodiscard]] QSize acBadgeSize(const QString &label);
void paintAcBadge(QPainter &painter, const QRectF &bounds, const AcBadgeLook &badge);

class AcBadge final : public QWidget
{
public:
    explicit AcBadge(AcBadgeLook look, QWidget *parent = nullptr);
    AcBadge(const QString &label, AcTone tone, QWidget *parent = nullptr);

    // The badge of a document of that status and due date, as of today.
    [[nodiscard]] static AcBadge *status(DocumentStatus status, std::optional<QDate> dueDate);

    [[nodiscard]] const AcBadgeLook &look() const { return m_look; }
    void setLook(AcBadgeLook look);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcBadgeLook m_look;
};

} // namespace oz::accounting
