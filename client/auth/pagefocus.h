// Where typing goes in a server's page: into its first field.
#pragma once

class QWebEngineView;

namespace zentclient {

// Gives the view the keyboard focus and, unless the page put it somewhere
// itself (autofocus), puts it into the page's first field that takes input.
void FocusFirstField(QWebEngineView& view);

}  // namespace zentclient
