#pragma once

#include <string>

class CDocument;
class QWidget;

// The save-as flow: the file dialog "名前を付けて保存" proposes the document's path name,
// or its title with the default extension; Cancel touches nothing. The chosen file is
// then written through the document's Serialize by a safe save, and a failure shows
// "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。". True when the document was saved.
// `filterName` is the document's file type ("ﾃｷｽﾄﾌｧｲﾙ(*.txt)"), `filterExt` its extension.
bool DoSaveAs(CDocument& doc, const std::string& filterName, const std::string& filterExt, QWidget* parent);

// The object name of the save dialog, for tests that answer it.
inline constexpr const char* kSaveAsDialogName = "SaveAsDialog";
