#pragma once
// The "Quotation" section of the book settings: the company logo that quotations print at the
// top, and the size it prints at. Every action writes to the books at once (upload, replace,
// remove, save the size); the size moved with the sliders stays in the view until "Save logo
// size" or "Discard". It watches the stored logo and the book settings through the Ref of the
// page that hosts it, and shows a scaled preview of the quotation's header.
//
//   section->addWidget(new QuotationLogoSettings(m_ref));
#include "accounting/src/domain/company_logo.h"
#include "accounting/src/domain/logo_size.h"
#include "components/role_button.h"

#include <QCoro/QCoroTask>
#include <toolkit/state/ref.h>

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QLabel;

namespace oz::accounting {

class AcAsync;
class AcSwitchRow;
class LogoPreview;
class LogoSizeSlider;

class QuotationLogoSettings final : public QWidget
{
    Q_OBJECT
public:
    explicit QuotationLogoSettings(tk::Ref ref, QWidget *parent = nullptr);

    // The printed size on show: pending, else stored, else 40 × 20 mm.
    [[nodiscard]] LogoSize shownSize() const;
    [[nodiscard]] bool isDirty() const { return m_pendingWidth || m_pendingHeight; }
    [[nodiscard]] bool isStretched() const;
    [[nodiscard]] bool keepsProportions() const { return m_keepProportions; }
    [[nodiscard]] std::optional<double> imageRatio() const { return m_ratio; }
    [[nodiscard]] AcAsync *async() const { return m_async; }

    // What the controls do.
    void resize(std::optional<double> width, std::optional<double> height);
    void setKeepProportions(bool keep);
    void restoreRatio();
    void discard();
    void upload();
    void remove();
    void saveSize();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QWidget *content();
    void takeLogo(const std::optional<CompanyLogo> &logo);
    void render();
    QCoro::Task<> measure(QByteArray bytes);
    QCoro::Task<> uploadChosen();
    QCoro::Task<> removeConfirmed();
    QCoro::Task<> saveShownSize();

    tk::Ref m_ref;
    AcAsync *m_async;
    QWidget *m_content = nullptr;
    QBoxLayout *m_sides = nullptr;
    LogoPreview *m_preview = nullptr;
    RoleButton *m_upload = nullptr;
    RoleButton *m_remove = nullptr;
    QWidget *m_sizes = nullptr;
    LogoSizeSlider *m_width = nullptr;
    LogoSizeSlider *m_height = nullptr;
    AcSwitchRow *m_proportions = nullptr;
    QWidget *m_stretchWarning = nullptr;
    RoleButton *m_discard = nullptr;
    RoleButton *m_save = nullptr;

    std::optional<CompanyLogo> m_logo;
    QString m_companyName;
    std::optional<double> m_pendingWidth;
    std::optional<double> m_pendingHeight;
    bool m_keepProportions = true;
    bool m_busy = false;
    std::optional<double> m_ratio;
    std::optional<QByteArray> m_measured;
    QImage m_image;
};

} // namespace oz::accounting
