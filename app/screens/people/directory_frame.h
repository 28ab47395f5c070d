#pragma once
// The frame of a people directory (members, clients): a column of the header, the toolbar and
// the body on the page's background, and on a wide window a detail area at its right whose
// width eases over 260 ms between 0, with nothing open, and 320, holding the open record's
// panel. The directory fills the parts and swaps them as its state changes; the frame owns
// what it is handed. A narrow window has no detail area.
#include "components/screen_theme.h"

#include <QPointer>
#include <QWidget>

#include <chrono>

class QVariantAnimation;
class QVBoxLayout;

namespace oz::people {

class DirectoryFrame final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDetailSlide{260};
    static constexpr int kDetailWidth = 320;

    explicit DirectoryFrame(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Each replaces (and deletes) the part it had.
    void setHeader(QWidget *header);
    void setToolbar(QWidget *toolbar);
    void setBody(QWidget *body);
    // The open record's panel, or nullptr to close the area; the panel stays shown while the
    // area closes over it.
    void setDetail(QWidget *detail);
    // A narrow window shows no detail area.
    void setDetailShown(bool shown);

    [[nodiscard]] QWidget *header() const { return m_header; }
    [[nodiscard]] QWidget *toolbar() const { return m_toolbar; }
    [[nodiscard]] QWidget *body() const { return m_body; }
    [[nodiscard]] QWidget *detail() const { return m_detail; }
    // The detail area's width now: between 0 and kDetailWidth while it moves.
    [[nodiscard]] int detailWidth() const { return m_detailWidth; }
    [[nodiscard]] bool sliding() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Puts `part` at `index` of the column (-1: at its end, stretched) in place of `slot`'s.
    void replace(QPointer<QWidget> &slot, QWidget *part, int index);
    void slideTo(int width);
    void place();

    ScreenTheme m_theme;
    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
    QPointer<QWidget> m_header;
    QPointer<QWidget> m_toolbar;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_detail;
    QVariantAnimation *m_slide;
    int m_detailWidth = 0;
    int m_slideFrom = 0;
    int m_slideTo = 0;
    bool m_detailShown = true;
};

} // namespace oz::people
