// Numbers in windows as the user's locale writes them ("1.234,50" in German).
// Without a language (the C locale) they read as they always have, without
// grouping: "1234.50", not "1,234.50".
#pragma once

#include <QLocale>

namespace zentclient {

QLocale NumberLocale();

}  // namespace zentclient
