#include "platform/ui/FileDialog.h"

#include "platform/ui/Strings.h"
#include "resources/AfxRes.h"

#include <QFileDialog>
#include <QLocale>
#include <QWidget>

std::optional<std::string> DoOpenFileDialog(QWidget* parent, const std::string& title,
                                            const std::vector<std::string>& filters,
                                            const std::string& initialPath)
{
    QFileDialog dialog(parent, ToQString(title));
    dialog.setObjectName(kOpenFileDialogName);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setLocale(InterfaceLocale());
    QStringList names;
    for (const std::string& filter : filters)
        names << ToQString(filter);
    names << ToQString(AfxLoadString(AFX_IDS_ALLFILTER));
    dialog.setNameFilters(names);
    if (!initialPath.empty())
        dialog.selectFile(ToQString(initialPath));
    if (parent != nullptr) {
        // Wide enough for its columns, and in the middle of the window that asked.
        dialog.resize(dialog.sizeHint().expandedTo(QSize(620, 380)));
        const QRect owner = parent->window()->frameGeometry();
        dialog.move(owner.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ToUtf8(dialog.selectedFiles().first());
}
