#pragma once
// A plain text in a palette style that wraps onto at most a given number of lines, the last one
// cut with an ellipsis: titles and subtitles of page headers and panels.
#include "accounting/src/ui/kit/ac_text.h"

#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcClampedLabel final : public QWidget
{
public:
    AcClampedLabel(const QString &text, std::function<AcTextStyle()> style, int maxLines, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text);
    // The lines shown at the present width.
    [[nodiscard]] QStringList shownLines() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QStringList linesAt(int width) const;

    QString m_text;
    std::function<AcTextStyle()> m_style;
    int m_maxLines;
};

} // namespace oz::accounting
