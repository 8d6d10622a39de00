/*
 * Shows Qt's widget-based file dialog with its size, type and date texts in the interface
 * language. The constructor sets up the view and a proxy model, then FitColumns measures sample
 * texts and widens the dialog to hold the columns; showEvent centres it. DoOpenFileDialog runs
 * such a dialog modally and turns the outcome into a UTF-8 path or nothing.
 */
#include "platform/ui/FileDialog.h"

#include "platform/ui/DialogPlace.h"
#include "platform/ui/MessageBoxWidget.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WindowRules.h"
#include "resources/AfxRes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLayout>
#include <QLocale>
#include <QScreen>
#include <QShowEvent>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace {

// The folder's entries as a desktop of the interface language shows them. The file system model's own
// texts come from the process's locale and the MIME database ("15 bytes", "Folder"),
// whatever locale the dialog has. The order stays the model's own (by size, by date),
// as the texts are only what is shown.
class CInterfaceFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only the display texts of the columns after the name are replaced; icons, alignment and
        // names stay the model's. While the source is not a QFileSystemModel, the cast gives null
        // and everything passes through.
        if (role != Qt::DisplayRole || files == nullptr || index.column() == CFileDialog::kName)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case CFileDialog::kSize:
            return info.isDir() ? QString() : ToQString(FileSizeText(info.size()));
        case CFileDialog::kType:
            return ToQString(FileTypeText(info.isDir(), ToUtf8(info.suffix())));
        case CFileDialog::kDate:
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
    case CFileDialog::kSize:
        samples << ToQString(FileSizeText(999'999'999'999LL));
        break;
    case CFileDialog::kType:
        samples << ToQString(FileTypeText(true, "")) << ToQString(FileTypeText(false, "HTML"));
        break;
    case CFileDialog::kDate:
        // Two digits each for month, day, hour and minute give about the longest short date.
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

CFileDialog::CFileDialog(QWidget* parent, const QString& caption) : QFileDialog(parent, caption)
{
    // Qt's own widgets, among them the tree view that FitColumns looks for, are used only by the
    // non-native dialog, so this comes before the rest.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setWindowFlags(ModalFrameFlags());
    setLocale(InterfaceLocale());
    setViewMode(QFileDialog::Detail);
    setProxyModel(new CInterfaceFileModel(this));
    FitColumns();
}

void CFileDialog::FitColumns()
{
    auto* view = findChild<QTreeView*>("treeView");
    if (view == nullptr)
        return;
    QHeaderView* header = view->header();
    // Otherwise the date column would take the spare width instead of the name column.
    header->setStretchLastSection(false);
    // Each column as wide as its widest text; the name column takes what is left.
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
    int needed = 0;
    for (int column = kName; column <= kDate && column < header->count(); ++column) {
        // The heading counts too: with a sample of 90 pixels, a heading of 60 and a margin of 24,
        // the column gets 114.
        const int width = std::max(SampleWidth(view->fontMetrics(), column), header->sectionSizeHint(column)) + margin;
        header->resizeSection(column, width);
        needed += width;
    }
    // From here the name column follows the view's width; the width computed for it above still
    // counts in `needed`, which sizes the dialog.
    header->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (int column = kSize; column <= kDate && column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::Interactive);

    // The dialog grows until the list's viewport holds every column.
    resize(sizeHint().expandedTo(size()));
    // Without this the view could still have its width from before the resize, and `missing` would
    // be computed from that.
    if (layout() != nullptr)
        layout()->activate();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // With 600 needed, a scroll bar of 16, a frame of 1 and a view 440 wide, 178 pixels are
    // missing and the dialog grows by that much.
    const int missing = needed + scrollBar + 2 * view->frameWidth() - view->width();
    QSize size = this->size();
    if (missing > 0)
        size.rwidth() += missing;
    // On a small screen the dialog stays within the available area, and the stretching name column
    // gives up the width.
    if (const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

void CFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    // Spontaneous show events come from the window system, as on restoring; the dialog then stays
    // where the user put it.
    if (!event->spontaneous())
        CentreOnOwner(this);
}

std::optional<std::string> DoOpenFileDialog(QWidget* parent, const std::string& title,
                                            const std::vector<std::string>& filters,
                                            const std::string& initialPath)
{
    CFileDialog dialog(parent, ToQString(title));
    dialog.setObjectName(kOpenFileDialogName);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QStringList names;
    for (const std::string& filter : filters)
        names << ToQString(filter);
    names << ToQString(AfxLoadString(AFX_IDS_ALLFILTER));
    dialog.setNameFilters(names);
    // With an empty path no file is preselected and the dialog keeps its default folder.
    if (!initialPath.empty())
        dialog.selectFile(ToQString(initialPath));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToUtf8(dialog.selectedFiles().first());
}
