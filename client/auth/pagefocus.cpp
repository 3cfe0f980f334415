#include "auth/pagefocus.h"

#include <QWebEngineView>

namespace zentclient {

namespace {

// Fields a user types into or chooses in; buttons, hidden, disabled,
// read-only and unseen ones are passed over.
constexpr const char* kFocusFirstField = R"((function () {
  var active = document.activeElement;
  if (active && active !== document.body && active !== document.documentElement) return;
  var fields = document.querySelectorAll('input, select, textarea');
  for (var i = 0; i < fields.length; ++i) {
    var field = fields[i];
    var type = (field.getAttribute('type') || '').toLowerCase();
    if (['hidden', 'submit', 'button', 'reset', 'image'].indexOf(type) >= 0) continue;
    if (field.disabled || field.readOnly || !field.getClientRects().length) continue;
    field.focus();
    return;
  }
})();)";

}  // namespace

void FocusFirstField(QWebEngineView& view) {
    view.setFocus(Qt::OtherFocusReason);
    view.page()->runJavaScript(QString::fromLatin1(kFocusFirstField));
}

}  // namespace zentclient
