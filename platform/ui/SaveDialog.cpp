#include "platform/ui/SaveDialog.h"

#include "platform/MessageBox.h"
#include "platform/ui/MessageBoxWidget.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WindowRules.h"
#include "resources/AfxRes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace {

// The folder's entries as a desktop of the interface language shows them; the order stays the file
// system model's own (by size, by date), as the texts are only what is shown.
class CInterfaceFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || files == nullptr || index.column() == CSaveFileDialog::kName)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case CSaveFileDialog::kSize:
            return info.isDir() ? QString() : ToQString(FileSizeText(info.size()));
        case CSaveFileDialog::kType:
            return ToQString(FileTypeText(info.isDir(), ToUtf8(info.suffix())));
        case CSaveFileDialog::kDate:
            return InterfaceLocale().toString(info.lastModified(), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }
};

// Room for the widest text that a column of sizes, types or dates shows.
int SampleWidth(const QFontMetrics& metrics, int column)
{
    QStringList samples;
    switch (column) {
    case CSaveFileDialog::kSize:
        samples << ToQString(FileSizeText(999'999'999'999LL));
        break;
    case CSaveFileDialog::kType:
        samples << ToQString(FileTypeText(true, "")) << ToQString(FileTypeText(false, "HTML"));
        break;
    case CSaveFileDialog::kDate:
        samples << InterfaceLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 59)), QLocale::ShortFormat);
        break;
    default:
        samples << QString(24, QChar('W'));  // a long name
        break;
    }
    int width = 0;
    for (const QString& text : samples)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

} // namespace

CSaveFileDialog::CSaveFileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setWindowFlags(ModalFrameFlags());
    setLocale(InterfaceLocale());
    setViewMode(QFileDialog::Detail);
    setProxyModel(new CInterfaceFileModel(this));
    FitColumns();
}

void CSaveFileDialog::FitColumns()
{
    auto* view = findChild<QTreeView*>("treeView");
    if (view == nullptr)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    // Each column as wide as its widest text; the name column takes what is left.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
    int needed = 0;
    for (int column = kName; column <= kDate && column < header->count(); ++column) {
        const int width = std::max(SampleWidth(view->fontMetrics(), column), header->sectionSizeHint(column)) + margin;
        header->resizeSection(column, width);
        needed += width;
    }
    header->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (int column = kSize; column <= kDate && column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::Interactive);

    // The dialog grows until the list's viewport holds every column.
    resize(sizeHint().expandedTo(size()));
    if (layout() != nullptr)
        layout()->activate();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int missing = needed + scrollBar + 2 * view->frameWidth() - view->width();
    QSize size = this->size();
    if (missing > 0)
        size.rwidth() += missing;
    if (const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

void CSaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (!files.isEmpty()) {
        const QFileInfo chosen(files.first());
        // A folder's own name opens it (Qt's way); a file must go into a folder that is there.
        if (!chosen.isDir() && !QFileInfo(chosen.absolutePath()).isDir()) {
            std::string text = AfxLoadString(AFX_IDP_PATH_NOT_FOUND);
            if (const std::size_t at = text.find("%1"); at != std::string::npos)
                text.replace(at, 2, ToUtf8(QDir::toNativeSeparators(chosen.absolutePath())));
            AfxMessageBox(text, MB_ICONEXCLAMATION);
            return;
        }
        // Qt's own question, asked in a box with the modal frame's caption.
        if (chosen.isFile() && !testOption(QFileDialog::DontConfirmOverwrite)) {
            const QString question =
                QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                    .arg(chosen.fileName());
            QMessageBox box(QMessageBox::Warning, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
            box.setWindowFlags(ModalFrameFlags());
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes)
                return;
            setOption(QFileDialog::DontConfirmOverwrite, true);
            QFileDialog::accept();
            setOption(QFileDialog::DontConfirmOverwrite, false);
            return;
        }
    }
    QFileDialog::accept();
}
