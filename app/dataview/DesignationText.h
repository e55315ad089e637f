#pragma once

#include <QString>

// The one place where typed text becomes the form designations are written in.
namespace DesignationText {

// The typed text as the first column is searched for: full-width forms in their
// ASCII form (TessText::normaliseFullWidth), trimmed, and "*", "x" and "X" written
// as the multiplication sign "×" of the size designations (which never hold a
// Latin x, so nothing that matched the typed "×" stops matching).
QString searchForm(const QString& strTyped);

} // namespace DesignationText
