#pragma once

#include <QWidget>

class QLabel;
class QTextBrowser;

// Takes the place of the normative table when a search finds no row: a picture
// and one of two messages, chosen and filled by the table view.
class VelSMDataViewFindNoDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VelSMDataViewFindNoDataWidget(QWidget* parent = nullptr);

    // The not-collected message with the upload link.
    QTextBrowser* firstTextView() const { return m_pFirstTextView; }
    // The suggestion of the related welded item; its "###" link is the table view's.
    QTextBrowser* secondTextView() const { return m_pSecondTextView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTextBrowser* m_pFirstTextView = nullptr;
    QTextBrowser* m_pSecondTextView = nullptr;
    QLabel* m_pPictureLabel = nullptr;
};
