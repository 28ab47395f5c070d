#pragma once
// The frame a report stands in, styled like a printed statement: a dark bar, the company name
// in capitals, the report's title, its period and the currency of its amounts over a rule,
// then the body.
#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

struct ReportFrameTexts {
    QString companyName;
    QString title;
    QString period;
    QString currencyCode;
};

class ReportFrame final : public QWidget
{
    Q_OBJECT
public:
    explicit ReportFrame(QWidget *parent = nullptr);

    void setTexts(const ReportFrameTexts &texts);
    // Takes `body` over; the one shown before goes.
    void setBody(QWidget *body);
    [[nodiscard]] QWidget *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColors();

    QLabel *m_company;
    QLabel *m_title;
    QLabel *m_period;
    QVBoxLayout *m_bodyColumn;
    QPointer<QWidget> m_body;
};

} // namespace oz::accounting
