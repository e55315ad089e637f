#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, file dialogs, the line edits' context
// menus) in Simplified Chinese, like every text of the program itself.
namespace VelQtTranslation {

// Installs Qt's zh_CN translation from Qt's translations folder into pApp,
// whatever the system locale; the translator belongs to pApp. Returns false
// when the translation is not installed (Qt's texts then stay English).
bool install(QCoreApplication* pApp);

} // namespace VelQtTranslation
