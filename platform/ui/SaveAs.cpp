#include "platform/ui/SaveAs.h"

#include "platform/Document.h"
#include "platform/MessageBox.h"
#include "platform/SafeSave.h"
#include "platform/ui/SaveDialog.h"
#include "platform/ui/Strings.h"
#include "platform/ui/WaitCursor.h"
#include "resources/AfxRes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString ProposedName(const CDocument& doc, const std::string& filterExt)
{
    if (!doc.GetPathName().empty())
        return ToQString(doc.GetPathName());
    QString name = ToQString(doc.GetTitle());
    // Characters that cannot stand in a file name end the proposal, as a title may hold them.
    const int bad = name.indexOf(QRegularExpression(R"([/\\:*?"<>|])"));
    if (bad >= 0)
        name.truncate(bad);
    // In the current folder, whatever folder a dialog showed last.
    return QDir::current().absoluteFilePath(name + ToQString(filterExt));
}

} // namespace

bool DoSaveAs(CDocument& doc, const std::string& filterName, const std::string& filterExt, QWidget* parent)
{
    CSaveFileDialog dialog(parent, ToQString(AfxLoadString(AFX_IDS_SAVEFILE)));
    dialog.setObjectName(kSaveAsDialogName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::ReadOnly, false);
    QStringList filters;
    if (!filterName.empty())
        filters << ToQString(filterName);
    filters << ToQString(AfxLoadString(AFX_IDS_ALLFILTER));
    dialog.setNameFilters(filters);
    QString suffix = ToQString(filterExt);
    if (suffix.startsWith('.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(ProposedName(doc, filterExt));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const std::string path = ToUtf8(dialog.selectedFiles().first());

    SaveResult result;
    {
        CWaitCursor wait;
        result = SaveDocumentTo(doc, path);
    }
    if (!result.ok) {
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_SAVE_DOC), MB_ICONEXCLAMATION);
        return false;
    }
    // A document that wrote nothing (it said why) left the disk and its name as they were.
    return result.stored;
}
