#include "shell/programversion.h"

#include <zplatform/translate.h>

namespace zentclient {

std::string ProgramVersion() {
#ifdef ZENTROPE_VERSION_TEXT
    return ZENTROPE_VERSION_TEXT;
#else
    // Read by people in the about window.
    return platform::Translate("zentclient::TAboutForm", "Undefined");
#endif
}

}  // namespace zentclient
