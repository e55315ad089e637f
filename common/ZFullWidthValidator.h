#pragma once

#include <QRegularExpressionValidator>

// A line edit's validator that first writes full-width forms in their ASCII
// form (TessText::normaliseFullWidth) into the text, whether typed, committed
// by an input method or pasted, and then checks it against the pattern; with
// no pattern every text is accepted.
class ZFullWidthValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    explicit ZFullWidthValidator(QObject* parent = nullptr);
    ZFullWidthValidator(const QRegularExpression& pattern, QObject* parent = nullptr);

    State validate(QString& strInput, int& nPos) const override;
};
