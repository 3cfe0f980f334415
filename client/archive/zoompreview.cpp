/*
 * Previews archived jobs in a zoom form that is built on first use and is owned by the given
 * window when there is one. prepare passes the form a callback that runs the program-finding
 * dialog and returns its chosen path, or nothing when that dialog is not accepted. showModal then
 * runs the form modally.
 */
#include "archive/zoompreview.h"

#include "desktop/windowowner.h"
#include "render/tfindpsprog.h"
#include "render/tzoomform.h"

namespace zentclient {

ZoomArchivePreview::ZoomArchivePreview(QWidget* owner, const zentcore::ClientSettings& settings)
    : owner_(owner), settings_(settings) {}

ZoomArchivePreview::~ZoomArchivePreview() = default;

TZoomForm& ZoomArchivePreview::zoom() {
    // Built lazily, so no form exists before the first preview; isVisible answers false until then
    // rather than creating one.
    if (!zoom_) {
        zoom_ = std::make_unique<TZoomForm>(nullptr, settings_.AppDir);
        if (owner_) SetWindowOwner(*zoom_, *owner_);
    }
    return *zoom_;
}

bool ZoomArchivePreview::isVisible() const { return zoom_ && zoom_->isVisible(); }

bool ZoomArchivePreview::prepare(zentcore::TQueuedJob& job, const std::string& dir) {
    const auto locate = [this]() -> std::optional<std::string> {
        TFindPsProg locator(owner_, settings_.AppDir);
        if (locator.exec() != QDialog::Accepted) return std::nullopt;
        return locator.chosenPath();
    };
    return zoom().Prepare(job, dir, locate, settings_.IsAdmin);
}

void ZoomArchivePreview::showModal() { zoom().exec(); }

}  // namespace zentclient
