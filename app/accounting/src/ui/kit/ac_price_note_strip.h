#pragma once
// The band under a line of a line editor whose price came from a price rule: a tag and
// "Price from " with the rule's explanation, in small green text on light green. Hidden while
// the line has no note.
//
//   m_priceNote->setNote(answer.source == PriceSource::standard ? std::nullopt : std::optional(answer.explanation));
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace oz::accounting {

class AcPriceNoteStrip final : public QWidget
{
public:
    // `indent`: where the tag stands, under the line's first content column.
    explicit AcPriceNoteStrip(int indent, QWidget *parent = nullptr);

    void setNote(const std::optional<QString> &note);
    [[nodiscard]] QLabel *text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text;
};

} // namespace oz::accounting
