/*
 * Lets the user upload, replace, remove and size the logo printed on quotations. The provider
 * watches, the sliders and the coroutines change the members, and render() then pushes that state
 * into the controls, which content() builds once. The pending width and height hold a size not yet
 * saved: shownSize() prefers them to the stored one, and isDirty() is true while either is set.
 * Uploading, removing and saving run as coroutines that hold m_busy during the write, and render()
 * takes the button handlers away for that time.
 */
#include "accounting/src/ui/kit/quotation_logo_settings.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/intents/settings_intents.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/logo_preview.h"
#include "accounting/src/ui/kit/logo_size_slider.h"
#include "accounting/src/ui/kit/logo_upload.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>

#include <QBoxLayout>
#include <QFile>
#include <QLabel>

namespace oz::accounting {
namespace {

// The width from which the preview stands beside the controls: at 760 they share a row, at 759
// they are stacked.
constexpr int kLogoSettingsSideBySide = 760;
constexpr int kLogoSettingsGap = 28;

tk::host::FileTypeGroup logoImageTypes()
{
    return {QStringLiteral("Images"), {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg")}};
}

// Reads and prepares the image off the main thread, then stores it at the size it prints at.
QCoro::Task<> uploadLogoFile(tk::Ref ref, QString path, std::optional<double> storedWidth)
{
    QFile file(path);
    // Throwing here ends the task before anything is prepared or stored.
    if (!file.open(QIODevice::ReadOnly))
        throw AccountingException(kLogoUnreadable);
    QByteArray bytes = file.readAll();
    file.close();
    const LogoUpload upload = co_await prepareLogoUploadOnWorker(std::move(bytes));
    // The cast keeps the division from being done in whole numbers: an image of 300 by 200 pixels
    // has the ratio 1.5, not 1. storedWidth is empty for a first logo.
    const LogoSize size = uploadedLogoSize(double(upload.pixels.width()) / upload.pixels.height(), storedWidth);
    LogoDraft logo{.bytes = upload.bytes, .mimeType = upload.mimeType, .size = size};
    co_await saveLogo(std::move(ref), std::move(logo));
}

// The stretch takes the spare width on one side: after the parts it packs them to the left, before
// them it pushes them to the right.
QWidget *logoSettingsRow(std::initializer_list<QWidget *> parts, bool toTheRight = false)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    if (toTheRight)
        layout->addStretch();
    for (QWidget *part : parts)
        layout->addWidget(part);
    if (!toTheRight)
        layout->addStretch();
    return row;
}

} // namespace

QuotationLogoSettings::QuotationLogoSettings(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_async(new AcAsync)
{
    setObjectName(QStringLiteral("quotationLogoSettings"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_async);
    // The name is only needed for the preview. It is blank while the settings have no value, and
    // render() does nothing until the controls exist.
    m_ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) {
        m_companyName = settings.value() ? settings.value()->companyName : QString();
        render();
    });
    // The order matters: takeLogo() updates the state first, m_async may then call content() and
    // create the controls, and render() fills them last. An update without a value leaves the last
    // known logo in place.
    m_ref.watch(companyLogoProvider, this, [this](const tk::AsyncValue<std::optional<CompanyLogo>> &logo) {
        if (logo.value())
            takeLogo(*logo.value());
        m_async->render(logo, [this](const std::optional<CompanyLogo> &) { return content(); });
        render();
    });
}

QWidget *QuotationLogoSettings::content()
{
    // Builds the controls on the first call and hands back the same widget afterwards, because the
    // member pointers that render() writes through refer to this one set.
    if (m_content)
        return m_content;
    m_content = new QWidget;
    m_preview = new LogoPreview;
    // No label yet: render() chooses between "Upload logo" and "Replace logo".
    m_upload = acButton({}, ButtonRole::secondary);
    m_upload->setObjectName(QStringLiteral("logoUpload"));
    m_upload->setKitIcon(acKitIcon(AcIcon::cloudUpload));
    m_remove = acButton(QStringLiteral("Remove"), ButtonRole::ghost);
    m_remove->setObjectName(QStringLiteral("logoRemove"));
    m_remove->setKitIcon(acKitIcon(AcIcon::trash));
    auto *note = acParagraph(QStringLiteral("logoNote"),
                             QStringLiteral("PNG or JPEG, up to 1 MB. A transparent PNG looks best. Large images are scaled down before upload."),
                             &AcText::muted);

    // Each slider passes only its own side and leaves the other empty, which is how resize() knows
    // the side that was moved.
    m_width = new LogoSizeSlider({.label = QStringLiteral("Width"), .lowest = kLogoMinWidth, .highest = kLogoMaxWidth,
                                  .onChanged = [this](double points) { resize(points, std::nullopt); }});
    m_height = new LogoSizeSlider({.label = QStringLiteral("Height"), .lowest = kLogoMinHeight, .highest = kLogoMaxHeight,
                                   .onChanged = [this](double points) { resize(std::nullopt, points); }});
    m_proportions = new AcSwitchRow(QStringLiteral("Keep original proportions"),
                                    QStringLiteral("Off: set the width and height separately to change the logo's ratio"), true,
                                    [this](bool keep) { setKeepProportions(keep); });
    auto *restore = acButton(QStringLiteral("Restore ratio"), ButtonRole::ghost, [this] { restoreRatio(); });
    restore->setObjectName(QStringLiteral("logoRestoreRatio"));
    restore->setButtonSize(ButtonSize::small);
    auto *warning = acLabel(QStringLiteral("logoStretched"), QStringLiteral("The logo is stretched from its original ratio."), [] {
        return AcText::muted().withColor(AcColors::amber700());
    });
    // Kept as one row, so that render() shows or hides the icon, the text and the restore button
    // together.
    m_stretchWarning = logoSettingsRow({new AcIconView(AcIcon::aspectRatio, 16, &AcColors::amber700), warning, restore});
    m_discard = acButton(QStringLiteral("Discard"), ButtonRole::ghost);
    m_discard->setObjectName(QStringLiteral("logoDiscard"));
    m_save = acButton(QStringLiteral("Save logo size"), ButtonRole::primary);
    m_save->setObjectName(QStringLiteral("logoSaveSize"));
    m_save->setKitIcon(acKitIcon(AcIcon::check));

    m_sizes = new QWidget;
    auto *sizes = new QVBoxLayout(m_sizes);
    sizes->setContentsMargins(0, 8, 0, 0);
    sizes->setSpacing(10);
    sizes->addWidget(m_width);
    sizes->addWidget(m_height);
    sizes->addWidget(m_proportions);
    sizes->addWidget(m_stretchWarning);
    sizes->addWidget(logoSettingsRow({m_discard, m_save}, true));

    auto *controls = new QWidget;
    auto *controlColumn = new QVBoxLayout(controls);
    controlColumn->setContentsMargins(0, 0, 0, 0);
    controlColumn->setSpacing(10);
    controlColumn->addWidget(logoSettingsRow({m_upload, m_remove}));
    controlColumn->addWidget(note);
    controlColumn->addWidget(m_sizes);
    controlColumn->addStretch();

    m_sides = new QBoxLayout(QBoxLayout::LeftToRight, m_content);
    m_sides->setContentsMargins(0, 0, 0, 0);
    m_sides->setSpacing(kLogoSettingsGap);
    m_sides->addWidget(m_preview, 0, Qt::AlignTop | Qt::AlignHCenter);
    m_sides->addWidget(controls, 1);
    return m_content;
}

void QuotationLogoSettings::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Resize events can arrive before content() has built the layout, and m_sides is null until
    // then.
    if (m_sides)
        m_sides->setDirection(width() >= kLogoSettingsSideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

// Each side is resolved on its own: the pending value first, then the stored logo's, then the
// default.
LogoSize QuotationLogoSettings::shownSize() const
{
    return {m_pendingWidth.value_or(m_logo ? m_logo->width : kLogoDefaultWidth),
            m_pendingHeight.value_or(m_logo ? m_logo->height : kLogoDefaultHeight)};
}

bool QuotationLogoSettings::isStretched() const
{
    return isLogoStretched(shownSize(), m_ratio);
}

// Takes over the stored logo and starts a measurement only when its image changed. m_measured
// holds the bytes that m_image and m_ratio belong to, or will belong to once the running
// measurement ends.
void QuotationLogoSettings::takeLogo(const std::optional<CompanyLogo> &logo)
{
    m_logo = logo;
    if (!logo) {
        // Clearing this also makes a measurement still running drop its result, since its bytes no
        // longer match.
        m_measured.reset();
        m_ratio.reset();
        m_image = QImage();
        return;
    }
    // Same image, so only the stored size can matter, as after saving a new size. The image and
    // its ratio stay valid and nothing is decoded again.
    if (m_measured == logo->bytes)
        return;
    m_ratio.reset();
    m_image = QImage();
    // Set before the launch, because measure() compares its bytes with this when it resumes. It
    // also keeps a second update with the same image from starting another measurement.
    m_measured = logo->bytes;
    tk::launch(this, measure(logo->bytes));
}

QCoro::Task<> QuotationLogoSettings::measure(QByteArray bytes)
{
    const QImage image = co_await tk::guarded(this, logoImageOnWorker(bytes));
    // A newer image came meanwhile: this measurement no longer belongs to it.
    if (m_measured != bytes)
        co_return;
    m_image = image;
    // An image that could not be decoded leaves the ratio empty, and the check also avoids
    // dividing by a height of 0. An image of 400 by 100 pixels gives 4.0.
    if (!image.isNull())
        m_ratio = double(image.width()) / image.height();
    render();
}

// Fills the missing side from the size on show and lets fitLogoSize() settle the result, telling
// it whether the width led. With 120 by 60 on show and the width moved to 160, it is asked to fit
// 160 by 60. Both sides become pending even if one slider moved, so the size counts as unsaved
// until it is saved or discarded.
void QuotationLogoSettings::resize(std::optional<double> width, std::optional<double> height)
{
    const LogoSize stored = shownSize();
    const LogoSize wanted{width.value_or(stored.width), height.value_or(stored.height)};
    const LogoSize fitted = fitLogoSize(wanted, m_ratio, m_keepProportions, width.has_value());
    m_pendingWidth = fitted.width;
    m_pendingHeight = fitted.height;
    render();
}

// Switching on fits the height to the current width at once, which makes the size pending.
// Switching off changes no size, so a render is enough.
void QuotationLogoSettings::setKeepProportions(bool keep)
{
    m_keepProportions = keep;
    if (keep)
        resize(shownSize().width, std::nullopt);
    else
        render();
}

// Keeps the width and refits the height, and turns the proportions switch back on so that the next
// slider move cannot stretch the logo again.
void QuotationLogoSettings::restoreRatio()
{
    m_keepProportions = true;
    resize(shownSize().width, std::nullopt);
}

// With nothing pending, shownSize() falls back to the stored size. The proportions switch stays as
// it is.
void QuotationLogoSettings::discard()
{
    m_pendingWidth.reset();
    m_pendingHeight.reset();
    render();
}

// Like remove() and saveSize(), this only starts the coroutine and returns; progress and outcome
// show through m_busy and render().
void QuotationLogoSettings::upload()
{
    tk::launch(this, uploadChosen());
}

void QuotationLogoSettings::remove()
{
    tk::launch(this, removeConfirmed());
}

void QuotationLogoSettings::saveSize()
{
    tk::launch(this, saveShownSize());
}

QCoro::Task<> QuotationLogoSettings::uploadChosen()
{
    // Read before the file dialog opens and used for both the new logo's size and the message, so
    // the two agree on whether a logo is being replaced.
    const std::optional<double> storedWidth = m_logo ? std::optional(m_logo->width) : std::nullopt;
    // Named locals: GCC 12 frees braced arguments inside a co_await twice.
    std::vector<tk::host::FileTypeGroup> images{logoImageTypes()};
    auto choosing = tk::host::openFilePath(std::move(images));
    const std::optional<QString> path = co_await tk::guarded(this, std::move(choosing));
    // Leaving before m_busy is set means that a cancelled choice changes nothing.
    if (!path)
        co_return;
    m_busy = true;
    render();
    auto uploading = runGuarded(this, uploadLogoFile(m_ref, *path, storedWidth),
                                storedWidth ? QStringLiteral("Logo replaced") : QStringLiteral("Logo added"));
    const bool done = co_await tk::guarded(this, std::move(uploading));
    m_busy = false;
    // The pending size belonged to the previous image, so it goes once the new one is stored.
    // After a failure the old logo is still there and the user's unsaved size is kept.
    if (done) {
        m_pendingWidth.reset();
        m_pendingHeight.reset();
        m_keepProportions = true;
    }
    render();
}

QCoro::Task<> QuotationLogoSettings::removeConfirmed()
{
    ConfirmRequest question{.title = QStringLiteral("Remove the logo?"),
                       .message = QStringLiteral("Quotations will print without a logo until you upload one."),
                       .confirmLabel = QStringLiteral("Remove"), .destructive = true};
    auto asking = confirmAc(this, std::move(question));
    const bool sure = co_await tk::guarded(this, std::move(asking));
    // Nothing has been touched before the answer, so declining needs no undoing.
    if (!sure)
        co_return;
    m_busy = true;
    render();
    auto removing = runGuarded(this, removeLogo(m_ref), QStringLiteral("Logo removed"));
    co_await tk::guarded(this, std::move(removing));
    m_busy = false;
    m_pendingWidth.reset();
    m_pendingHeight.reset();
    render();
}

QCoro::Task<> QuotationLogoSettings::saveShownSize()
{
    // The pending size stays set during the write, so the size on show does not jump back and Save
    // remains the button that shows progress.
    m_busy = true;
    render();
    auto saving = runGuarded(this, resizeLogo(m_ref, shownSize()), QStringLiteral("Logo size saved"));
    const bool saved = co_await tk::guarded(this, std::move(saving));
    m_busy = false;
    // Only a successful save drops the pending size; after a failure it stays on show and can be
    // saved again.
    if (saved) {
        m_pendingWidth.reset();
        m_pendingHeight.reset();
    }
    render();
}

void QuotationLogoSettings::render()
{
    if (!m_content)
        return;
    const bool hasLogo = m_logo.has_value();
    const LogoSize shown = shownSize();
    m_preview->setLogo(hasLogo ? m_image : QImage(), shown, m_companyName);
    m_upload->setLabel(hasLogo ? QStringLiteral("Replace logo") : QStringLiteral("Upload logo"));
    // While work is running the buttons get an empty handler, so a second write cannot be started
    // from them on top of the first.
    m_upload->setOnPressed(m_busy ? std::function<void()>() : [this] { upload(); });
    m_upload->setBusy(m_busy && !isDirty());
    m_remove->setVisible(hasLogo);
    m_remove->setOnPressed(m_busy ? std::function<void()>() : [this] { remove(); });
    m_sizes->setVisible(hasLogo);
    // Both sliders are written back each time, so the side that resize() fitted follows the one
    // being dragged.
    m_width->setPoints(shown.width);
    m_height->setPoints(shown.height);
    m_proportions->setValue(m_keepProportions);
    m_stretchWarning->setVisible(isStretched() && !m_keepProportions);
    m_discard->setVisible(isDirty());
    m_discard->setOnPressed(m_busy ? std::function<void()>() : [this] { discard(); });
    // Saving needs a pending size and no work in progress.
    m_save->setOnPressed(isDirty() && !m_busy ? [this] { saveSize(); } : std::function<void()>());
    m_save->setBusy(m_busy && isDirty());
}

} // namespace oz::accounting
