// HelpForm: the client's help pages in a window of its own, shown by its own
// browser engine, so help needs no program outside the client. Links between
// help pages stay in the window; addresses on the web and mail addresses go
// to the desktop's browser and mail program; nothing else is followed.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QPushButton;
class QVBoxLayout;
class QWebEngineView;

namespace zentclient {

class THelpForm : public QDialog {
    Q_OBJECT
public:
    // openOutside: hands an address to the desktop; empty takes the
    // desktop's handler.
    explicit THelpForm(std::function<void(const std::string&)> openOutside = {}, QWidget* parent = nullptr);
    ~THelpForm() override;

    // Shows a help page (a file whose directory holds the help pages) in
    // front of the window it was asked from, which it then stays above.
    void ShowPage(const std::string& path, QWidget* from = nullptr);
    // The directory whose pages the window shows.
    const std::string& helpDirectory() const { return helpDir_; }

    // The browser is made with the first page: a client that never shows
    // help never starts the engine for it.
    QWebEngineView* WebBrowser1 = nullptr;
    QPushButton* BitBtnBack = nullptr;   // "< Back"
    QPushButton* BitBtnClose = nullptr;  // "Close"

private:
    void createBrowser();
    // A navigation of the page: true lets the window follow it.
    bool followLink(const std::string& url);

    std::function<void(const std::string&)> openOutside_;
    QVBoxLayout* layout_ = nullptr;
    std::string helpDir_;
};

// The client's one help window (ClientWindows makes it).
inline THelpForm* HelpForm = nullptr;

// Shows a help page in HelpForm, from a window; where the client has no
// help window, the desktop opens the page.
void ShowHelp(QWidget* from, const std::string& path);

}  // namespace zentclient
