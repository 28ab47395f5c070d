#pragma once
// What the pointer does to a people table or grid (members, clients), kept by record id: the
// record under it (hovered), the selected one, and the edit button, which shows while a record
// that may be edited is hovered or selected. Each eases in and out (KeyedFades). It watches the
// view's viewport for the pointer and turns a left click into a tap on the record, or into an
// edit request when it lands on a shown edit button.
#include "components/row_list_model.h"

#include <QObject>
#include <QRect>
#include <QPoint>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QAbstractItemView;

namespace oz::people {

class KeyedFades;

class RowHighlights final : public QObject
{
    Q_OBJECT
public:
    struct Hits {
        // The id of the record whose row or card is under a viewport point, none.
        std::function<std::optional<QString>(const QPoint &)> idAt;
        // Whether a viewport point is on that record's edit button.
        std::function<bool(const QString &, const QPoint &)> onEditButton;
        // Whether the view shows the record of an id now.
        std::function<bool(const QString &)> shown;
    };
    struct Actions {
        std::function<void(const QString &)> tap;
        std::function<void(const QString &)> edit;
    };
    struct Look {
        qreal hover = 0;
        qreal selected = 0;
        qreal edit = 0;
        bool editUnderPointer = false; // the pointer is on the record's edit button
    };

    RowHighlights(QAbstractItemView *view, Hits hits, Actions actions, std::chrono::milliseconds fill,
                  std::chrono::milliseconds edit);

    // After each render: the selected record, and which records may be edited.
    void follow(const std::optional<QString> &selectedId, std::function<bool(const QString &)> mayEdit);

    [[nodiscard]] Look lookOf(const QString &id) const;
    [[nodiscard]] bool editShown(const QString &id) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hover(std::optional<QPoint> point);
    void click(const QPoint &point);
    void retarget();

    QAbstractItemView *m_view;
    QWidget *m_viewport;
    Hits m_hits;
    Actions m_actions;
    KeyedFades *m_hover;
    KeyedFades *m_selected;
    KeyedFades *m_edit;
    std::optional<QString> m_selectedId;
    std::function<bool(const QString &)> m_mayEdit;
    std::optional<QString> m_hovered;
    std::optional<QPoint> m_pointer;
};

// Highlights over a view of `model`'s rows: `rowAt` gives the row under a viewport point (-1
// for none) and `editButton` where a row's edit button is (none when it has none); taps and
// edits hand on a copy of the row, since the actions may render a new list.
template<typename Row>
struct RowHighlightsOver {
    const RowListModel<Row, QString> *model;
    std::function<int(const QPoint &)> rowAt;
    std::function<std::optional<QRect>(int)> editButton;
    std::function<void(const Row &)> tap;
    std::function<void(const Row &)> edit;
};

template<typename Row>
RowHighlights *highlightsOver(QAbstractItemView *view, RowHighlightsOver<Row> over, std::chrono::milliseconds fill,
                              std::chrono::milliseconds edit)
{
    const RowListModel<Row, QString> *model = over.model;
    const auto handOn = [model](std::function<void(const Row &)> action) -> std::function<void(const QString &)> {
        return [model, action = std::move(action)](const QString &id) {
            const std::optional<int> row = model->rowOf(id);
            if (!row || !action)
                return;
            const Row copy = *model->rowAt(*row);
            action(copy);
        };
    };
    return new RowHighlights(
        view,
        {.idAt = [model, rowAt = over.rowAt](const QPoint &point) -> std::optional<QString> {
             const Row *row = model->rowAt(rowAt(point));
             return row ? std::optional<QString>(model->keyOf(*row)) : std::nullopt;
         },
         .onEditButton = [model, editButton = over.editButton](const QString &id, const QPoint &point) {
             const std::optional<QRect> button = editButton(model->rowOf(id).value_or(-1));
             return button && button->contains(point);
         },
         .shown = [model](const QString &id) { return model->rowOf(id).has_value(); }},
        {.tap = handOn(std::move(over.tap)), .edit = handOn(std::move(over.edit))}, fill, edit);
}

} // namespace oz::people
