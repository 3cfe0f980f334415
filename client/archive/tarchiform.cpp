/*
 * Lists the archived jobs of the user's save directory in a table whose row r always shows
 * records_[r], so selection, sorting and refreshing all go through records_ and fillList. A
 * refresh reads the archive anew and sorts it by the default column, and a header click re-sorts
 * it. The buttons act on the base names of the selected rows: they preview each job with its
 * printer's borders, resubmit jobs and rescan the main window's queue, ask the status window about
 * one job, or delete jobs and read the archive again. Column widths are read at construction and
 * stored at destruction once they have been stored before or fitted.
 */
#include "archive/tarchiform.h"

#include "archive/archivepreview.h"
#include "archive/zoompreview.h"
#include "desktop/windowplacement.h"
#include "shell/tform1.h"
#include "shell/windows.h"
#include "status/tstatusform.h"

#include <zcodec/jobfiles.h>
#include <zentcore/application.h>
#include <zentcore/jobfiles.h>
#include <zentcore/settings.h>
#include <zentcore/targetdevice.h>
#include <zplatform/prompter.h>
#include <zplatform/system.h>
#include <zplatform/translate.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zentclient {

namespace {

// The name under which the list's column widths are read and written.
constexpr const char* kWidthsValue = "ArchiveListView";
// Each warning of this window goes through the platform prompter under the application's title.
void warn(const QString& text) { platform::prompter().warn(zentcore::kApplicationTitle, text.toStdString()); }

}  // namespace

TArchiForm::TArchiForm(TForm1& form1, QWidget* parent) : QDialog(parent), form1_(form1) {
    setObjectName("ArchiForm");
    setWindowTitle(tr("Zentrope Archive"));
    KeepPlacement(*this);
    setModal(false);
    // The preview button works through preview, which starts as this window's own zoom preview
    // held by ownPreview_.
    ownPreview_ = std::make_unique<ZoomArchivePreview>(this, form1_.settings());
    preview = ownPreview_.get();

    // One column per archive field, with captions translated in the Messages context.
    ListView1 = new QTableWidget(0, zentcore::kArchiveColumns, this);
    ListView1->setObjectName("ListView1");
    QStringList captions;
    for (int c = 0; c < zentcore::kArchiveColumns; ++c)
        captions << QString::fromStdString(platform::Translate("Messages", zentcore::ArchiveColumnCaption(c)));
    ListView1->setHorizontalHeaderLabels(captions);
    ListView1->verticalHeader()->hide();
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setShowGrid(true);
    ListView1->horizontalHeader()->setSectionsClickable(true);
    ListView1->horizontalHeader()->setHighlightSections(false);
    ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 6);
    // Clicking a header sorts by that column.
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TArchiForm::ListView1ColumnClick);
    const auto widths = zentcore::ReadColumnWidths(kWidthsValue, zentcore::kArchiveColumns);
    for (std::size_t c = 0; c < widths.size(); ++c) ListView1->setColumnWidth(int(c), widths[c]);
    // With no stored widths, the first non-empty list fits its columns to their contents.
    widthsChosen_ = !widths.empty();

    // In the list's place while the archive is read.
    InfoLabel = new QLabel(tr("Gathering information. Please wait..."), this);
    InfoLabel->setObjectName("InfoLabel");
    InfoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InfoLabel->hide();

    BitBtnPreview = button("BitBtnPreview", tr("Preview"));
    BitBtnSubmit = button("BitBtnSubmit", tr("Resubmit"));
    BitBtnStatus = button("BitBtnStatus", tr("Status"));
    BitBtnRefresh = button("BitBtnRefresh", tr("Refresh"));
    BitBtnDelete = button("BitBtnDelete", tr("Delete"));
    BitBtn1 = button("BitBtn1", tr("Close"));
    connect(BitBtnPreview, &QPushButton::clicked, this, &TArchiForm::BitBtnPreviewClick);
    connect(BitBtnSubmit, &QPushButton::clicked, this, &TArchiForm::BitBtnSubmitClick);
    connect(BitBtnStatus, &QPushButton::clicked, this, &TArchiForm::BitBtnStatusClick);
    connect(BitBtnRefresh, &QPushButton::clicked, this, &TArchiForm::BitBtnRefreshClick);
    connect(BitBtnDelete, &QPushButton::clicked, this, &TArchiForm::BitBtnDeleteClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtnPreview, BitBtnSubmit, BitBtnStatus, BitBtnRefresh, BitBtnDelete}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(InfoLabel);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);
    resize(1100, 380);
}

TArchiForm::~TArchiForm() {
    // Widths nobody has seen yet are not stored: the first list shown fits
    // its columns to what it holds.
    if (!widthsChosen_) return;
    std::vector<int> widths;
    for (int c = 0; c < zentcore::kArchiveColumns; ++c) widths.push_back(ListView1->columnWidth(c));
    zentcore::WriteColumnWidths(kWidthsValue, widths);
}

QPushButton* TArchiForm::button(const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Taken from the main window's settings on each call.
std::string TArchiForm::dir() const { return form1_.settings().UserSaveDir; }

void TArchiForm::Open() {
    // A window already shown keeps its list; only a show from hidden reads the archive.
    if (isVisible()) return;
    // The window is shown before the read so the waiting text can appear in it.
    show();
    BitBtnRefreshClick();
}

void TArchiForm::BitBtnRefreshClick() {
    records_.clear();
    ListView1->setRowCount(0);
    ListView1->hide();
    InfoLabel->show();
    // Painted at once, since ReadArchive runs on this thread and no events are handled until it
    // returns.
    InfoLabel->repaint();
    records_ = zentcore::ReadArchive(dir());
    if (!records_.empty()) {
        // Each refresh goes back to the default order, whatever column was clicked before.
        sortColumn_ = zentcore::kArchiveDefaultSortColumn;
        zentcore::SortArchive(records_, sortColumn_);
        fillList();
    }
    // An empty archive leaves an empty list.
    ListView1->show();
    InfoLabel->hide();
}

void TArchiForm::ListView1ColumnClick(int column) {
    // records_ itself is sorted, so the rows stay in step with it and a selected row still maps to
    // its job.
    sortColumn_ = column;
    zentcore::SortArchive(records_, sortColumn_);
    fillList();
}

void TArchiForm::fillList() {
    // The old selection would point at other jobs once the rows are rewritten.
    ListView1->clearSelection();
    ListView1->setRowCount(int(records_.size()));
    for (std::size_t r = 0; r < records_.size(); ++r) {
        const auto texts = zentcore::ArchiveRowTexts(*records_[r]);
        for (std::size_t c = 0; c < texts.size(); ++c)
            ListView1->setItem(int(r), int(c), new QTableWidgetItem(QString::fromStdString(texts[c])));
    }
    // Until the user has sized the columns, they fit the first list shown.
    if (!widthsChosen_ && !records_.empty()) {
        ListView1->resizeColumnsToContents();
        widthsChosen_ = true;
    }
}

// Selected rows in list order, mapped through records_; a row without a record is skipped.
std::vector<std::string> TArchiForm::selectedBaseNames() const {
    std::vector<std::string> names;
    for (int r = 0; r < ListView1->rowCount(); ++r)
        if (ListView1->selectionModel()->isRowSelected(r, QModelIndex()) && std::size_t(r) < records_.size())
            names.push_back(records_[std::size_t(r)]->BaseName);
    return names;
}

// Returns true when the user was warned and the caller should stop.
bool TArchiForm::warnIfNoneSelected(const std::vector<std::string>& selected) const {
    if (!selected.empty()) return false;
    warn(tr("You need to select at least one item first!"));
    return true;
}

// The borders of the printer the job went to, when its server still
// describes it and it prints on the job's paper; otherwise the user hears why
// the pages come without them.
void TArchiForm::findTargetDevice(zentcore::TQueuedJob& job) {
    // Cleared first, so the preview gets borders only from the device found here.
    job.PageGeometry = {};
    if (job.Printer.empty() || job.Server.empty()) {
        warn(tr("Since there is no target device defined yet, you can not see the paper borders."));
        return;
    }
    const auto target = zentcore::FindTargetDevice({job.Printer, job.Server}, job.Papersize, 0);
    if (target.geometry) {
        job.PageGeometry = *target.geometry;
        return;
    }
    warn(tr("The paper borders of %1 can not be shown: %2.")
             .arg(QString::fromStdString(job.Printer + "@" + job.Server), QString::fromStdString(target.why)));
}

void TArchiForm::BitBtnPreviewClick() {
    // Asking a server keeps the window running: a second click waits its turn.
    if (preview->isVisible() || previewing_) return;
    previewing_ = true;
    // Clears previewing_ on every return, including the early one for an empty selection.
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{previewing_};
    const auto selected = selectedBaseNames();
    if (warnIfNoneSelected(selected)) return;
    // Jobs are previewed one at a time in selection order; a job without its data file is reported
    // and skipped, and one whose description cannot be read is skipped silently.
    for (const std::string& base : selected) {
        const encdec::JobFiles files(dir(), base);
        if (!platform::fileExists(files.ztp())) {
            warn(tr("Data is not available: %1").arg(QString::fromStdString(files.ztp())));
            continue;
        }
        zentcore::TQueuedJob job;
        job.BaseName = base;
        if (!zentcore::ReadJobDescription(job, dir(), -1, false)) continue;
        findTargetDevice(job);
        if (preview->prepare(job, dir())) preview->showModal();
    }
}

void TArchiForm::BitBtnSubmitClick() {
    const auto selected = selectedBaseNames();
    if (warnIfNoneSelected(selected)) return;
    for (const std::string& base : selected) {
        // Only missing data is reported; other outcomes pass silently.
        const auto result = zentcore::ResubmitArchivedJob(base, dir(), form1_.settings().JobDir);
        if (result.outcome == zentcore::ResubmitResult::Outcome::NoData)
            warn(tr("Data is not available: %1").arg(QString::fromStdString(result.text)));
    }
    // The new jobs enter the queue before the window goes; they wait for the
    // user's decision in the wizard again.
    form1_.RescanWorkDir();
    form1_.RefreshJobList();
    close();
}

void TArchiForm::BitBtnStatusClick() {
    const auto selected = selectedBaseNames();
    if (selected.size() != 1) {
        warn(tr("You need to select exactly one item first!"));
        return;
    }
    // Found by base name rather than by row, so the record matches the name taken from the
    // selection.
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [&](const auto& job) { return job->BaseName == selected[0]; });
    if (it == records_.end()) return;
    // No server knows a job that was saved to a file: nothing to ask.
    if (zentcore::WasExported(**it)) {
        platform::prompter().info(zentcore::kApplicationTitle, zentcore::ExportedStatusText(**it));
        return;
    }
    // Without a status window there is nobody to ask.
    if (!StatusForm) return;
    StatusForm->show();
    // The printer is named as printer@server, together with the job's session id.
    StatusForm->QueryJob((*it)->Printer + "@" + (*it)->Server, (*it)->SessionId);
}

void TArchiForm::BitBtnDeleteClick() {
    const auto selected = selectedBaseNames();
    if (warnIfNoneSelected(selected)) return;
    // Names from the listing, never from a file's text: exactly the selected
    // jobs' two files go.
    for (const std::string& base : selected) zentcore::DeleteArchivedJob(base, dir());
    // Reads the archive again so the list shows what is left on disk, back in the default order.
    BitBtnRefreshClick();
}

}  // namespace zentclient
