/*
 * Gives the user's locale for numbers, without grouping in the C locale.
 */
#include "render/localnumbers.h"

namespace zentclient {

QLocale NumberLocale() {
    QLocale locale;
    if (locale.language() == QLocale::C) locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace zentclient
