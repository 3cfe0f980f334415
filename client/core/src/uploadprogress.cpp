/*
 * Turns upload counts into a status line. UploadMeter keeps a smoothed bytes-per-second rate from
 * successive samples, and UploadProgressText formats the percent, the total in megabytes and, once
 * a rate is known, the speed.
 */
#include <zentcore/uploadprogress.h>

#include <zplatform/translate.h>

#include <cstdio>

namespace zentcore {

namespace {

// Megabytes with one decimal below 10, whole ones above.
std::string megabytes(double bytes) {
    char text[32];
    const double mb = bytes / 1e6;
    // 2,345,678 bytes give "2.3" and 23,456,789 bytes give "23".
    std::snprintf(text, sizeof text, mb < 10 ? "%.1f" : "%.0f", mb);
    return text;
}

}  // namespace

void UploadMeter::sample(const std::string& upload, std::int64_t sent, std::int64_t nowMs) {
    // A first sample, a different upload or a count that went backwards restarts the rate at 0.
    if (!started_ || upload != upload_ || sent < lastSent_) {
        upload_ = upload;
        started_ = true;
        rate_ = 0;
    } else if (nowMs > lastMs_) {
        const double now = double(sent - lastSent_) * 1000.0 / double(nowMs - lastMs_);
        // Smoothed, so one slow second does not make the figure jump.
        rate_ = rate_ == 0 ? now : 0.6 * rate_ + 0.4 * now;
    }
    lastSent_ = sent;
    lastMs_ = nowMs;
}

std::string UploadProgressText(const std::string& document, std::int64_t sent, std::int64_t total,
                               double bytesPerSecond) {
    // The percent is rounded down, so 1 byte of 3 gives 33; a zero total gives 0.
    const std::string percent = std::to_string(total > 0 ? int(sent * 100 / total) : 0);
    // A rate of 0, which is what the meter holds before a second sample, leaves the speed out.
    if (bytesPerSecond <= 0)
        return platform::FillArgs(platform::Translate("UploadProgress", "Sending \"%1\": %2 % of %3 MB"),
                                  {document, percent, megabytes(double(total))});
    return platform::FillArgs(platform::Translate("UploadProgress", "Sending \"%1\": %2 % of %3 MB, %4 MB/s"),
                              {document, percent, megabytes(double(total)), megabytes(bytesPerSecond)});
}

}  // namespace zentcore
