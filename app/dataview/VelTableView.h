#pragma once

#include <QTableView>

// The normative table: single cells, no dragging of the selection, Ctrl+C copies
// the current cell.
class VelTableView : public QTableView
{
    Q_OBJECT
public:
    explicit VelTableView(QWidget* parent = nullptr);

    // Puts exactly the current cell's display text on the clipboard; nothing
    // happens without a current cell.
    void copyCurrentCell();

signals:
    void sigCopyKeyPressed();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
