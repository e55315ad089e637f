/*
 * Rewrites the edited text in place through TessText::normaliseFullWidth before
 * QRegularExpressionValidator judges it, so the pattern is matched against the normalised form.
 */
#include "ZFullWidthValidator.h"

#include "TessText.h"

ZFullWidthValidator::ZFullWidthValidator(QObject* parent)
    : QRegularExpressionValidator(parent)
{
}

ZFullWidthValidator::ZFullWidthValidator(const QRegularExpression& pattern, QObject* parent)
    : QRegularExpressionValidator(pattern, parent)
{
}

QValidator::State ZFullWidthValidator::validate(QString& strInput, int& nPos) const
{
    strInput = TessText::normaliseFullWidth(strInput);
    return QRegularExpressionValidator::validate(strInput, nPos);
}
