// The request address box: filling it, reading the chosen address, and
// putting a printer picked from a list into it.
#include "wizard/tuserform.h"

#include "wizard/wizardservices.h"

#include <zcodec/utilities.h>
#include <zentcore/application.h>
#include <zentcore/printeraddress.h>
#include <zentcore/settings.h>
#include <zplatform/prompter.h>
#include <zplatform/translate.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

namespace zentclient {

namespace {

// The save icon goes with the local export kind and the network-drive icon with every other kind,
// so any value other than kImageLocalExport shows as an address.
QIcon imageFor(int image) {
    QStyle* style = QApplication::style();
    return style->standardIcon(image == TUserForm::kImageLocalExport ? QStyle::SP_DialogSaveButton
                                                                     : QStyle::SP_DriveNetIcon);
}

// The image kind is kept as the item's user data, next to its icon and its text.
void addEntry(QComboBox& box, const std::string& text, int image) {
    box.addItem(imageFor(image), QString::fromStdString(text), image);
}

// The local export entry shows in the user's language; the flows and the
// remembered addresses know it in English, whatever language wrote them.
std::string shownLocalExport() { return platform::Translate("Messages", zentcore::kLocalExportEntry); }
// Matches both the English entry and its translation, so an entry remembered under either form is
// recognised whichever language is active.
bool isLocalExport(const std::string& text) { return text == zentcore::kLocalExportEntry || text == shownLocalExport(); }

}  // namespace

// Remembered addresses come first, with any local export entry dropped from them, so that entry
// appears at most once: last, and only when LocalExport allows it.
void TUserForm::fillAddressBox() {
    ComboBox1->clear();
    for (const auto& address : zentcore::LoadRequestAddresses())
        if (!isLocalExport(address)) addEntry(*ComboBox1, address, kImageAddress);
    if (context_.settings.LocalExport) addEntry(*ComboBox1, shownLocalExport(), kImageLocalExport);
    // Selects the first entry only when nothing shows and the box has at least one entry.
    if (ComboBox1->currentText().isEmpty() && ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
}

// A non-editable box with no selection warns and yields nullopt; an editable box yields whatever
// is typed, even empty. The result is trimmed, and a translated local export entry is turned back
// into English so callers compare it with kLocalExportEntry only.
std::optional<std::string> TUserForm::selectedAddress() {
    std::string text;
    if (!ComboBox1->isEditable()) {
        if (ComboBox1->currentIndex() < 0) {
            platform::prompter().warn(zentcore::kApplicationTitle, tr("No selection!").toStdString());
            return std::nullopt;
        }
        text = ComboBox1->itemText(ComboBox1->currentIndex()).toStdString();
    } else {
        text = ComboBox1->currentText().toStdString();
    }
    text = encdec::Trim(text);
    return isLocalExport(text) ? std::string(zentcore::kLocalExportEntry) : text;
}

// Searches for the shown form, exact and case sensitive; with AddrReadOnly a missing address only
// beeps and leaves the box as it was.
void TUserForm::pickIntoAddressBox(const std::string& address) {
    const std::string shown = isLocalExport(address) ? shownLocalExport() : address;
    const int found = ComboBox1->findText(QString::fromStdString(shown), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        ComboBox1->setCurrentIndex(found);
        return;
    }
    if (context_.settings.AddrReadOnly) {
        services_->beep();
        return;
    }
    // The new entry goes last, so count() - 1 is its index.
    addEntry(*ComboBox1, address, kImageAddress);
    ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
}

}  // namespace zentclient
