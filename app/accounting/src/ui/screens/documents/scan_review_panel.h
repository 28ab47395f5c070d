#pragma once
// What the server made of a scanned bill, shown above the bill editor: a headline in the tone of
// its confidence, "Read twice" when the first reading did not add up, the checks of the reading
// (errors, then warnings, then notes) and, when the editor offers it, the button that adds the
// supplier as printed to the contacts. Every text of the reading is shown as plain text.
//
//   auto *review = new ScanReviewPanel(scan, [this] { addScannedSupplier(); });
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/ui/kit/ac_tone.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz::accounting {

struct ScanHeadline {
    QString text;
    AcTone tone{};

    friend bool operator==(const ScanHeadline &, const ScanHeadline &) = default;
};

[[nodiscard]] ScanHeadline scanHeadline(ScanConfidence confidence);
// Every error, then every warning, then every info, each level in the order read.
[[nodiscard]] std::vector<ScanCheck> scanChecksByLevel(const std::vector<ScanCheck> &checks);

class ScanReviewPanel final : public QWidget
{
    Q_OBJECT
public:
    // No `addSupplier`: no button to add the supplier.
    explicit ScanReviewPanel(const BillScan &scan, std::function<void()> addSupplier = {}, QWidget *parent = nullptr);

    [[nodiscard]] AcTone tone() const { return m_tone; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcTone m_tone;
};

} // namespace oz::accounting
