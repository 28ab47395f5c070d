#pragma once
// Which of the setup page's three actions is running, and so which of its buttons may start
// another: creating the books, creating the sample company and uploading local books exclude
// one another, so that no two of them write into the same new books at once.
#include <QString>

#include <optional>

namespace oz::accounting {

struct SetupActivity {
    bool submitting = false;
    bool creatingSample = false;
    std::optional<double> uploadProgress; // the fraction sent, while an upload runs

    [[nodiscard]] bool uploading() const { return uploadProgress.has_value(); }
    [[nodiscard]] bool canSubmit() const { return !uploading() && !creatingSample; }
    [[nodiscard]] bool canCreateSample() const { return !submitting && !creatingSample && !uploading(); }
    [[nodiscard]] bool canUpload() const { return !uploading() && !submitting && !creatingSample; }

    friend bool operator==(const SetupActivity &, const SetupActivity &) = default;
};

// The local-books banner's text: the offer, or while an upload runs how far it got.
[[nodiscard]] QString localBooksBannerText(const std::optional<double> &uploadProgress);

} // namespace oz::accounting
