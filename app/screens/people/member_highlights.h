#pragma once
// What the pointer does to the members table and grid, kept by member id: the member under it
// (hovered), the selected one, and the edit button, which shows while a member the signed-in
// user may change is hovered or selected. Each eases in and out (KeyedFades). It watches the
// view's viewport for the pointer and turns a left click into a tap on the member, or into an
// edit-role request when it lands on a shown edit button.
#include "components/row_list_model.h"
#include "core/models/member.h"

#include <QObject>
#include <QPoint>

#include <chrono>
#include <functional>
#include <optional>

class QAbstractItemView;

namespace oz::people {

class KeyedFades;

class MemberHighlights final : public QObject
{
    Q_OBJECT
public:
    struct Hits {
        // The member whose row or card is under a viewport point, none.
        std::function<const Member *(const QPoint &)> memberAt;
        // Whether a viewport point is on that member's edit button.
        std::function<bool(const Member &, const QPoint &)> onEditButton;
    };
    struct Actions {
        std::function<void(const Member &)> tap;
        std::function<void(const Member &)> editRole;
    };
    struct Look {
        qreal hover = 0;
        qreal selected = 0;
        qreal edit = 0;
    };

    MemberHighlights(QAbstractItemView *view, const RowListModel<Member, QString> *model, Hits hits, Actions actions,
                     std::chrono::milliseconds fill, std::chrono::milliseconds edit);

    // After each render: the selected member, and whose role the signed-in user may change.
    void follow(const std::optional<Member> &selected, std::function<bool(const Member &)> mayEdit);

    [[nodiscard]] Look lookOf(const QString &id) const;
    [[nodiscard]] bool editShown(const QString &id) const;
    [[nodiscard]] const std::optional<QString> &hoveredId() const { return m_hovered; }
    [[nodiscard]] const std::optional<QPoint> &pointer() const { return m_pointer; }
    [[nodiscard]] bool running() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hover(std::optional<QPoint> point);
    void click(const QPoint &point);
    void retarget();

    QAbstractItemView *m_view;
    QWidget *m_viewport;
    const RowListModel<Member, QString> *m_model;
    Hits m_hits;
    Actions m_actions;
    KeyedFades *m_hover;
    KeyedFades *m_selected;
    KeyedFades *m_edit;
    std::optional<QString> m_selectedId;
    std::function<bool(const Member &)> m_mayEdit;
    std::optional<QString> m_hovered;
    std::optional<QPoint> m_pointer;
};

} // namespace oz::people
