// The job list's own menu: a right click on a row offers the File menu's job
// actions (the very same actions, so the same enabling and handlers) and
// Delete, which the Delete key triggers too and which asks first, since a
// deleted job is gone for good.
#include "shell/tform1.h"

#include <zentcore/application.h>
#include <zplatform/prompter.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTableWidget>

namespace zentclient {

void TForm1::createJobPopupMenu() {
    Delete1 = new QAction(tr("Delete"), this);
    Delete1->setObjectName("Delete1");
    Delete1->setShortcut(QKeySequence::Delete);
    // The key deletes only while the list has the focus.
    Delete1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Delete1->setEnabled(false);
    connect(Delete1, &QAction::triggered, this, &TForm1::Delete1Click);
    ListView1->addAction(Delete1);

    JobPopupMenu = new QMenu(this);
    JobPopupMenu->setObjectName("JobPopupMenu");
    JobPopupMenu->addActions({Sendnow1, Sendlater1, Cancel1});
    JobPopupMenu->addSeparator();
    JobPopupMenu->addAction(Delete1);

    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView1, &QWidget::customContextMenuRequested, this, &TForm1::jobListContextMenu);
    // The key's state follows the selection; the menus look again when they open.
    connect(ListView1, &QTableWidget::itemSelectionChanged, this, &TForm1::updateJobActions);
}

void TForm1::updateJobActions() {
    const bool selectable = pass_ && pass_->selectable(selectedJob()) != nullptr;
    for (QAction* a : {Sendnow1, Sendlater1, Cancel1, Delete1}) a->setEnabled(selectable);
}

void TForm1::jobListContextMenu(const QPoint& position) {
    const QModelIndex row = ListView1->indexAt(position);
    if (!row.isValid()) return;
    // The menu acts on the row clicked, whatever was selected before.
    ListView1->selectRow(row.row());
    updateJobActions();
    JobPopupMenu->popup(ListView1->viewport()->mapToGlobal(position));
}

void TForm1::Delete1Click() {
    if (!pass_) return;
    const zentcore::TQueuedJob* job = pass_->selectable(selectedJob());
    if (!job) return;
    const std::string name = job->BaseName;
    const QString question = tr("Delete \"%1\" for good? Its files are removed; it is neither sent nor archived.")
                                 .arg(QString::fromStdString(job->DocName));
    if (!platform::prompter().ask(zentcore::kApplicationTitle, question.toStdString())) return;
    // The question ran the event loop: the job may have moved on (to the
    // wizard, on its way) or left meanwhile, and only the job asked about goes.
    const zentcore::TQueuedJob* still = pass_->selectable(selectedJob());
    if (!still || still->BaseName != name) return;
    Cancel1Click();
}

}  // namespace zentclient
