// What the wizard's renderings share: the processor and the render requester.
#include "wizard/tuserform.h"

#include "render/renderrequester.h"
#include "wizard/wizardservices.h"

#include <zentcore/jobfiles.h>
#include <zentcore/render.h>

namespace zentclient {

// Made on first use and kept for the form's lifetime; its busy window goes through the services,
// so it shows without blocking.
RenderRequester& TUserForm::renderer() {
    if (!render_)
        render_ = std::make_unique<RenderRequester>(this, context_.settings.AppDir,
                                                    [this](QDialog& busy) { services_->showModeless(busy); });
    return *render_;
}

// False when no renderer has been made yet.
bool TUserForm::rendering() const { return render_ && render_->running(); }

// The callback opens the locator dialog for ResolveProcessorPath; nullopt ends the caller's
// action.
std::optional<std::string> TUserForm::resolveProcessor() {
    return zentcore::ResolveProcessorPath(
        [this] { return services_->locateProcessor(this, context_.settings.AppDir); }, context_.settings.IsAdmin);
}

zentcore::RenderRequest TUserForm::imageRequest(const std::string& processor, zentcore::ImageFormat format, int dpi,
                                                std::string pagePrefix) const {
    // Needs job_ set. Colour follows any non-zero Color, and the input is the job's ztp file in
    // JobDir.
    zentcore::RenderRequest request;
    request.processor = processor;
    request.colour = job_->Color != 0;
    request.use = zentcore::RenderUse::Image;
    request.format = format;
    request.dpi = dpi;
    request.pagePrefix = std::move(pagePrefix);
    request.input = zentcore::FilesOf(*job_, context_.settings.JobDir).ztp();
    request.pages = job_->Pages;
    return request;
}

}  // namespace zentclient
