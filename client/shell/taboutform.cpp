/*
 * Builds the modal About dialog in the constructor alone. An icon sits left of three text lines
 * (enlarged bold product name, version, description), with an OK button below that accepts. The
 * fixed-size layout makes the dialog exactly as big as its contents.
 */
#include "shell/taboutform.h"

#include "desktop/windowplacement.h"
#include "shell/programversion.h"
#include <zentcore/application.h>
#include "shell/imagelist.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zentclient {

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutForm");
    // The title is taken by pointer and length, so it needs no terminating null.
    const QString title = QString::fromUtf8(zentcore::kApplicationTitle.data(), qsizetype(zentcore::kApplicationTitle.size()));
    setWindowTitle(tr("About %1").arg(title));
    KeepPlacement(*this);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName("ProgramIcon");
    icon->setPixmap(ImageList().icon(ImageList::kTrayIcon).pixmap(48, 48));

    ProductName = new QLabel(title, this);
    ProductName->setObjectName("ProductName");
    QFont big = ProductName->font();
    // The name is 1.4 times the dialog's font size, e.g. 9 pt becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    ProductName->setFont(big);

    Version = new QLabel(tr("Program version: %1").arg(QString::fromStdString(ProgramVersion())), this);
    Version->setObjectName("Version");
    Comments = new QLabel(tr("Prints from any application to remote print servers."), this);
    Comments->setObjectName("Comments");

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName("OKButton");
    // As default button, OK is what Enter presses.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(ProductName);
    texts->addWidget(Version);
    texts->addWidget(Comments);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    // SetFixedSize sizes the dialog to its layout's size hint and keeps the user from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zentclient
