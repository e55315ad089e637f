#pragma once

#include <QLabel>
#include <QList>

class ZClickLabel;

// The drop-down list of the quick search: at most ten clickable sub-type names,
// one of which the arrow keys may mark. A plain container: it shows no text itself.
class VelSMDataViewSearchResultWidget : public QLabel
{
    Q_OBJECT
public:
    explicit VelSMDataViewSearchResultWidget(QWidget* parent = nullptr);

    // Rebuilds the rows from the (rich) texts; only the first ten are shown.
    void setResultItems(const QStringList& items);

    int currentRow() const { return m_nCurrentRow; }
    void setCurrentRow(int nRow) { m_nCurrentRow = nRow; }
    bool isCurrentRowValid() const;
    // The text of the marked row, tags included.
    QString currentRowText() const;

signals:
    void sigItemClicked(QString strItemText);

public slots:
    void slotDirectionKeyPressed(int nDrection);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void onItemClicked();

private:
    bool isRowValid(int nRow) const;
    ZClickLabel* makeRow(int nRow);

    // The first m_nShownRows are the list; the others are hidden, kept for a longer one.
    QList<ZClickLabel*> m_rows;
    int m_nShownRows = 0;
    int m_nCurrentRow = -1;
    const int m_nMaxRows = 10;
};
