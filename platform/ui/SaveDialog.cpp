#include "platform/ui/SaveDialog.h"

#include "platform/MessageBox.h"
#include "platform/ui/MessageBoxWidget.h"
#include "platform/ui/Strings.h"
#include "resources/AfxRes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

CSaveFileDialog::CSaveFileDialog(QWidget* parent, const QString& caption) : CFileDialog(parent, caption) {}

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
            CModalMessageBox box(QMessageBox::Warning, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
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
