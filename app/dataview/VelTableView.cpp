#include "VelTableView.h"

#include "KeptScrollBarStyle.h"
#include "KeptTextStyle.h"
#include "TableText.h"
#include "VelNormTableModel.h"
#include "VelTableCellDelegate.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolTip>
#include <QtMath>

#include <array>
#include <vector>

namespace {

// Text widths as the sum of the characters' advances, each measured once: sizing
// the columns looks at every cell of the table, and a table has few distinct
// characters but may have a hundred thousand rows.
class CharacterAdvances
{
public:
    explicit CharacterAdvances(const QFont& font)
        : m_metrics(font)
    {
        m_latin1.fill(-1);
    }

    qreal width(const QString& strText)
    {
        qreal dWidth = 0;
        for (const QChar c : strText)
            dWidth += advance(c);
        return dWidth;
    }

private:
    qreal advance(QChar c)
    {
        const ushort nCode = c.unicode();
        if (nCode < m_latin1.size()) {
            qreal& dAdvance = m_latin1[nCode];
            if (dAdvance < 0)
                dAdvance = m_metrics.horizontalAdvance(c);
            return dAdvance;
        }
        auto it = m_others.find(nCode);
        if (it == m_others.end())
            it = m_others.insert(nCode, m_metrics.horizontalAdvance(c));
        return it.value();
    }

    QFontMetricsF m_metrics;
    // Latin-1 by code, "×" of the designations among them.
    std::array<qreal, 256> m_latin1;
    QHash<ushort, qreal> m_others;
};

// A header whose breadth across its sections is fixed needs no measuring of its
// labels to know it: the table asks for its size hint on every change of its rows,
// and the hint of the row numbers measures two hundred of them each time.
//
// A section's size for its label is measured once per label: sizing the columns
// asks for it at every load, and the style lays the label out to measure it.
class FixedBreadthHeader : public QHeaderView
{
public:
    using QHeaderView::QHeaderView;

    QSize sizeHint() const override
    {
        if (orientation() == Qt::Vertical && minimumWidth() == maximumWidth())
            return QSize(minimumWidth(), defaultSectionSize());
        if (orientation() == Qt::Horizontal && minimumHeight() == maximumHeight())
            return QSize(defaultSectionSize(), minimumHeight());
        return QHeaderView::sizeHint();
    }

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        // A label's size depends on more than its text when the model gives a size,
        // font or icon of its own.
        const QAbstractItemModel* pModel = model();
        for (const int nRole : { Qt::SizeHintRole, Qt::FontRole, Qt::DecorationRole }) {
            if (pModel->headerData(logicalIndex, orientation(), nRole).isValid())
                return QHeaderView::sectionSizeFromContents(logicalIndex);
        }
        const QString strText = pModel->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
        if (m_measuredStyle != style() || !(m_measuredFont == font())
            || m_bMeasuredWithIndicator != isSortIndicatorShown()) {
            m_sizes.clear();
            m_measuredStyle = style();
            m_measuredFont = font();
            m_bMeasuredWithIndicator = isSortIndicatorShown();
        }
        auto it = m_sizes.constFind(strText);
        if (it == m_sizes.constEnd())
            it = m_sizes.insert(strText, QHeaderView::sectionSizeFromContents(logicalIndex));
        return it.value();
    }

private:
    mutable QHash<QString, QSize> m_sizes;
    mutable const QStyle* m_measuredStyle = nullptr;
    mutable QFont m_measuredFont;
    mutable bool m_bMeasuredWithIndicator = false;
};

// Headers as a table's own (clickable, the current cell's sections highlighted)
// that skip measuring at fixed breadths, their labels painted in pStyle if any.
void setOwnHeaders(QTableView* pView, QStyle* pStyle)
{
    for (const Qt::Orientation orientation : { Qt::Horizontal, Qt::Vertical }) {
        auto* pHeader = new FixedBreadthHeader(orientation, pView);
        if (pStyle)
            pHeader->setStyle(pStyle);
        pHeader->setSectionsClickable(true);
        pHeader->setHighlightSections(true);
        if (orientation == Qt::Horizontal)
            pView->setHorizontalHeader(pHeader);
        else
            pView->setVerticalHeader(pHeader);
    }
}

// The grid a table view draws, one line of pixels below each row and right of
// each column in every painted rectangle, as fills of one pixel's breadth: the
// view's own lines (its grid style set to none, which keeps the cells' room for
// them) each go through the line rasterizer, the most costly part of a paint.
// A view given a grid style of its own draws that grid itself.
void paintGrid(QTableView* pView, const QColor& color, const QRegion& region)
{
    const QHeaderView* pRows = pView->verticalHeader();
    const QHeaderView* pColumns = pView->horizontalHeader();
    if (!pView->showGrid() || pView->gridStyle() != Qt::NoPen || pColumns->count() == 0 || pRows->count() == 0
        || pView->isRightToLeft())
        return;
    const int nRight = pColumns->length() - pColumns->offset() - 1;
    const int nBottom = pRows->length() - pRows->offset() - 1;
    QPainter painter(pView->viewport());
    for (QRect area : region) {
        area.setBottom(qMin(area.bottom(), nBottom));
        area.setRight(qMin(area.right(), nRight));
        if (!area.isValid())
            continue;
        int nLeftColumn = pColumns->visualIndexAt(area.left());
        int nRightColumn = pColumns->visualIndexAt(area.right());
        if (nLeftColumn == -1)
            nLeftColumn = 0;
        if (nRightColumn == -1)
            nRightColumn = pColumns->count() - 1;
        int nLastRow = pRows->visualIndexAt(area.bottom());
        if (nLastRow == -1)
            nLastRow = pRows->count() - 1;
        const int nFirstRow = pRows->visualIndexAt(area.top());
        if (nFirstRow == -1 || nFirstRow > nLastRow)
            continue;
        for (int v = nFirstRow; v <= nLastRow; ++v) {
            const int nRow = pRows->logicalIndex(v);
            if (pRows->isSectionHidden(nRow))
                continue;
            const int nY = pView->rowViewportPosition(nRow) + pView->rowHeight(nRow) - 1;
            painter.fillRect(QRect(area.left(), nY, area.width(), 1), color);
        }
        for (int v = nLeftColumn; v <= nRightColumn; ++v) {
            const int nColumn = pColumns->logicalIndex(v);
            if (pColumns->isSectionHidden(nColumn))
                continue;
            const int nX = pView->columnViewportPosition(nColumn) + pView->columnWidth(nColumn) - 1;
            painter.fillRect(QRect(nX, area.top(), 1, area.height()), color);
        }
    }
}

QColor gridColor(const QTableView* pView, const QStyleOptionViewItem& option)
{
    return QColor::fromRgba(QRgb(pView->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, pView)));
}

// The frozen column's view, its grid painted as the table's.
class FrozenColumnView : public QTableView
{
public:
    using QTableView::QTableView;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        paintGrid(this, gridColor(this, viewOptions()), event->region());
    }
};

// The pixels a cell's text needs besides its own width: the item's text margins,
// the grid line, and two for the rounding of summed advances.
int cellPadding(const QWidget* pView)
{
    return 2 * (pView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pView) + 1) + 1 + 2;
}

} // namespace

VelTableView::VelTableView(QWidget* parent)
    : QTableView(parent)
    , m_pCopyCellAction(new QAction(QStringLiteral("复制单元格"), this))
    , m_pCopyRowAction(new QAction(QStringLiteral("复制整行"), this))
    , m_pCopyTableAction(new QAction(QStringLiteral("复制整表"), this))
    , m_pExportAction(new QAction(QStringLiteral("导出CSV…"), this))
{
    KeptTextStyle* pHeaderStyle = KeptTextStyle::create(this);
    setOwnHeaders(this, pHeaderStyle);
    // Stacked as the table stacks its own: the corner button above the headers, and
    // the frozen view, made now, above them all.
    m_pCorner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_pCorner) {
        m_pCorner->raise();
        // Blank, showing what lies behind the table, as the corner has always looked.
        m_pCorner->installEventFilter(this);
    }
    m_pFrozenView = new FrozenColumnView(this);
    // The frozen column's header is as fixed in height as the table's, and is laid
    // out as often.
    setOwnHeaders(m_pFrozenView, pHeaderStyle);
    // Both bars change at every load, to states shown before.
    if (KeptScrollBarStyle* pBarStyle = KeptScrollBarStyle::create(this)) {
        horizontalScrollBar()->setStyle(pBarStyle);
        verticalScrollBar()->setStyle(pBarStyle);
    }
    setGridStyle(Qt::NoPen);
    m_pFrozenView->setGridStyle(Qt::NoPen);
    // The keys act through keyPressEvent; the menu shows them.
    m_pCopyCellAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m_pCopyRowAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    for (QAction* pAction : contextActions())
        pAction->setShortcutContext(Qt::WidgetShortcut);
    connect(m_pCopyCellAction, &QAction::triggered, this, [this] {
        copyCurrentCell();
        emit sigCopied();
    });
    connect(m_pCopyRowAction, &QAction::triggered, this, [this] {
        copyCurrentRow();
        emit sigCopied();
    });
    connect(m_pCopyTableAction, &QAction::triggered, this, [this] {
        copyShownRows();
        emit sigCopied();
    });
    connect(m_pExportAction, &QAction::triggered, this, &VelTableView::sigExportRequested);

    auto* pDelegate = new VelTableCellDelegate(this);
    setItemDelegate(pDelegate);
    m_pFrozenView->setItemDelegate(pDelegate);
    m_pFrozenView->setFocusPolicy(Qt::NoFocus);
    m_pFrozenView->setFrameShape(QFrame::NoFrame);
    // Its header and cells, both filling their backgrounds, cover it whole (it has
    // no frame, no scroll bars and no row numbers): said so, the table's header
    // and cells under it, and what lies behind the table, are not painted again
    // when it is painted, moved or resized.
    m_pFrozenView->setAttribute(Qt::WA_OpaquePaintEvent);
    m_pFrozenView->verticalHeader()->hide();
    m_pFrozenView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pFrozenView->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_pFrozenView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFrozenView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFrozenView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pFrozenView->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pFrozenView->setSelectionMode(QAbstractItemView::SingleSelection);
    viewport()->stackUnder(m_pFrozenView);
    // Column 1 starts where the frozen column ends: scrolling by whole columns would
    // slide each next column under it.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    connect(m_pFrozenView->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
        &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_pFrozenView->verticalScrollBar(),
        &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int nColumn, int, int nSize) {
        if (nColumn != 0)
            return;
        m_pFrozenView->setColumnWidth(0, nSize);
        updateFrozenGeometry();
    });
    connect(m_pFrozenView, &QTableView::doubleClicked, this, &QTableView::doubleClicked);
    m_pFrozenView->viewport()->installEventFilter(this);
    m_pFrozenView->horizontalHeader()->viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
}

void VelTableView::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* pOld = this->model())
        disconnect(pOld, &QAbstractItemModel::modelReset, this, &VelTableView::onModelReset);
    QTableView::setModel(model);
    m_pFrozenView->setModel(model);
    // The frozen view made a selection model of its own; it shares the table's instead.
    QItemSelectionModel* pOwnSelection = m_pFrozenView->selectionModel();
    m_pFrozenView->setSelectionModel(selectionModel());
    if (pOwnSelection && pOwnSelection != selectionModel())
        pOwnSelection->deleteLater();
    if (model)
        connect(model, &QAbstractItemModel::modelReset, this, &VelTableView::onModelReset);
    m_nFrozenColumns = -1;
    onModelReset();
}

void VelTableView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    // While setModel runs, the frozen view still shows the previous model.
    if (selectionModel && m_pFrozenView && m_pFrozenView->model() == selectionModel->model())
        m_pFrozenView->setSelectionModel(selectionModel);
}

void VelTableView::onModelReset()
{
    const int nColumns = model() ? model()->columnCount() : 0;
    // A reset that keeps the number of columns (a search) keeps them hidden and
    // sized in the frozen view; asking its header would lay it out inside the
    // reset, for every search.
    if (nColumns == m_nFrozenColumns)
        return;
    m_nFrozenColumns = nColumns;
    {
        // The reset repaints the whole view: no deferred repaint per hidden column.
        const QSignalBlocker blockFrozen(m_pFrozenView->horizontalHeader());
        for (int c = 1; c < nColumns; ++c)
            m_pFrozenView->setColumnHidden(c, true);
        m_pFrozenView->setColumnWidth(0, columnWidth(0));
    }
    m_pFrozenView->viewport()->update();
    updateFrozenGeometry();
}

void VelTableView::setUniformRowHeight(int nHeight)
{
    verticalHeader()->setDefaultSectionSize(nHeight);
    m_pFrozenView->verticalHeader()->setDefaultSectionSize(nHeight);
}

void VelTableView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QScrollBar* pBar = horizontalScrollBar();
    const int nLeft = pBar->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || !m_pFrozenView)
        return;
    if (index.column() == 0) {
        // The frozen column always shows the designation: scroll down to it, never sideways.
        pBar->setValue(nLeft);
        return;
    }
    // A cell partly under the frozen column is not in sight yet.
    const int nCovered = columnWidth(0) - visualRect(index).left();
    if (nCovered > 0)
        pBar->setValue(pBar->value() - nCovered);
}

QModelIndex VelTableView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex next = QTableView::moveCursor(cursorAction, modifiers);
    // A key that leads into the frozen column (Home, or Left from column 1) also
    // brings back the columns beside it; a click there keeps what is in sight. Without
    // a current cell no key moved: the item view asks for the first cell when the table
    // takes the focus, also from a click on a column header, which must not scroll.
    if (next.isValid() && next.column() == 0 && currentIndex().isValid()
        && (cursorAction == MoveHome || currentIndex().column() != 0))
        horizontalScrollBar()->setValue(0);
    return next;
}

void VelTableView::updateFrozenGeometry()
{
    if (!m_pFrozenView)
        return;
    QHeaderView* pHeader = m_pFrozenView->horizontalHeader();
    if (pHeader->height() != horizontalHeader()->height())
        pHeader->setFixedHeight(horizontalHeader()->height());
    if (m_pFrozenView->verticalScrollMode() != verticalScrollMode())
        m_pFrozenView->setVerticalScrollMode(verticalScrollMode());
    if (m_pFrozenView->alternatingRowColors() != alternatingRowColors())
        m_pFrozenView->setAlternatingRowColors(alternatingRowColors());
    if (m_pFrozenView->showGrid() != showGrid())
        m_pFrozenView->setShowGrid(showGrid());
    const int nLeft = frameWidth() + (verticalHeader()->isHidden() ? 0 : verticalHeader()->width());
    m_pFrozenView->setGeometry(
        nLeft, frameWidth(), columnWidth(0), viewport()->height() + horizontalHeader()->height());
    m_pFrozenView->setVisible(model() && model()->columnCount() > 0);
}

void VelTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updateFrozenGeometry();
}

void VelTableView::updateGeometries()
{
    QTableView::updateGeometries();
    updateFrozenGeometry();
}

void VelTableView::paintEvent(QPaintEvent* event)
{
    // The frozen column covers the left of the viewport: cells painted there would
    // never show.
    if (m_pFrozenView && m_pFrozenView->isVisible()) {
        const QRegion shown = event->region() - QRect(0, 0, m_pFrozenView->width(), viewport()->height());
        if (shown.isEmpty())
            return;
        QPaintEvent uncovered(shown);
        QTableView::paintEvent(&uncovered);
        paintGrid(this, gridColor(this, viewOptions()), shown);
        return;
    }
    QTableView::paintEvent(event);
    paintGrid(this, gridColor(this, viewOptions()), event->region());
}

void VelTableView::fitColumnsToContents()
{
    const QAbstractItemModel* pModel = model();
    if (!pModel)
        return;
    const int nColumns = pModel->columnCount();
    const auto* pNormModel = qobject_cast<const VelNormTableModel*>(pModel);
    const int nRows = pNormModel ? pNormModel->sourceRowCount() : pModel->rowCount();
    CharacterAdvances advances(font());
    QVector<qreal> widest(nColumns, 0);
    // A column repeats its sizes, and the model's repeated texts share one copy: a
    // text met again is known by where its characters lie, without measuring it.
    struct Measured
    {
        const QChar* pText = nullptr;
        qreal dWidth = 0;
    };
    const int nRemembered = 64;
    std::vector<Measured> measured(size_t(nColumns * nRemembered));
    qreal* pWidest = widest.data();
    for (int r = 0; r < nRows; ++r) {
        if (pNormModel) {
            const QStringList& values = pNormModel->sourceValues(r);
            const int nCells = qMin(nColumns, values.size());
            for (int c = 0; c < nCells; ++c) {
                const QString& strText = values.at(c);
                const QChar* pText = strText.constData();
                Measured& slot = measured[size_t(c * nRemembered) + (quintptr(pText) >> 4) % nRemembered];
                if (slot.pText != pText)
                    slot = Measured { pText, advances.width(strText) };
                if (slot.dWidth > pWidest[c])
                    pWidest[c] = slot.dWidth;
            }
        } else {
            for (int c = 0; c < nColumns; ++c)
                widest[c] = qMax(widest.at(c), advances.width(pModel->index(r, c).data().toString()));
        }
    }
    const int nPadding = cellPadding(this);
    {
        // Each view answers a resized column with a repaint, deferred to after the
        // new table has painted once, of everything right of that column; here all
        // of both views is laid out and repainted once instead.
        const QSignalBlocker blockTable(horizontalHeader());
        const QSignalBlocker blockFrozen(m_pFrozenView->horizontalHeader());
        for (int c = 0; c < nColumns; ++c) {
            int nWidth = qMax(qCeil(widest.at(c)) + nPadding, horizontalHeader()->sectionSizeHint(c));
            if (c > 0)
                nWidth = qMin(nWidth, maxColumnWidth());
            setColumnWidth(c, nWidth);
        }
        if (nColumns > 0)
            m_pFrozenView->setColumnWidth(0, columnWidth(0));
    }
    updateGeometries();
    viewport()->update();
    m_pFrozenView->viewport()->update();
}

void VelTableView::layoutNow()
{
    doItemsLayout();
    m_pFrozenView->doItemsLayout();
    // Scroll bars that come or go resize the viewport through a posted layout request.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
}

int VelTableView::textWidth(const QString& strText) const
{
    return fontMetrics().horizontalAdvance(strText);
}

QString VelTableView::cellToolTip(const QModelIndex& index) const
{
    if (!index.isValid())
        return QString();
    const QString strText = index.data(Qt::DisplayRole).toString();
    return textWidth(strText) + cellPadding(this) > columnWidth(index.column()) ? strText : QString();
}

QString VelTableView::headerToolTip(int nColumn) const
{
    if (!model() || nColumn < 0 || nColumn >= model()->columnCount())
        return QString();
    const QString strLabel = model()->headerData(nColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString strMeaning = model()->headerData(nColumn, Qt::Horizontal, Qt::ToolTipRole).toString();
    if (!strMeaning.isEmpty())
        return explainedLabel(strLabel, strMeaning);
    return horizontalHeader()->sectionSizeHint(nColumn) > columnWidth(nColumn) ? strLabel : QString();
}

QString VelTableView::explainedLabel(const QString& strLabel, const QString& strMeaning)
{
    const QString strDash = QStringLiteral(" — ");
    // A label is a symbol, its unit in brackets and perhaps a note: "Wpx(cm³)计算".
    const int nOpen = strLabel.indexOf(QLatin1Char('('));
    const int nClose = strLabel.indexOf(QLatin1Char(')'), nOpen + 1);
    if (nOpen <= 0 || nClose < 0)
        return strLabel + strDash + strMeaning;
    QString strText = strLabel.left(nOpen) + strDash + strMeaning + QStringLiteral(" (")
        + strLabel.mid(nOpen + 1, nClose - nOpen - 1) + QLatin1Char(')');
    const QString strNote = strLabel.mid(nClose + 1).trimmed();
    if (!strNote.isEmpty())
        strText += QLatin1Char(' ') + strNote;
    return strText;
}

bool VelTableView::showToolTip(QEvent* event, const QString& strText)
{
    const auto* pHelp = static_cast<const QHelpEvent*>(event);
    if (strText.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(pHelp->globalPos(), strText, this);
    return true;
}

bool VelTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return showToolTip(event, cellToolTip(indexAt(static_cast<QHelpEvent*>(event)->pos())));
    return QTableView::viewportEvent(event);
}

bool VelTableView::eventFilter(QObject* pWatched, QEvent* event)
{
    if (pWatched == m_pCorner && event->type() == QEvent::Paint)
        return true;
    if (pWatched == m_pFrozenView->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            return true; // as in the table: dragging neither extends nor moves the selection
        case QEvent::MouseButtonPress:
            // Ctrl+C and the arrow keys then act on the cell clicked here.
            setFocus(Qt::MouseFocusReason);
            break;
        case QEvent::ToolTip:
            return showToolTip(event, cellToolTip(m_pFrozenView->indexAt(static_cast<QHelpEvent*>(event)->pos())));
        case QEvent::ContextMenu: {
            const auto* pMenuEvent = static_cast<QContextMenuEvent*>(event);
            showContextMenuAt(m_pFrozenView->indexAt(pMenuEvent->pos()), pMenuEvent->globalPos());
            return true;
        }
        default:
            break;
        }
    } else if (event->type() == QEvent::ToolTip) {
        for (const QHeaderView* pHeader : { horizontalHeader(), m_pFrozenView->horizontalHeader() }) {
            if (pWatched == pHeader->viewport())
                return showToolTip(
                    event, headerToolTip(pHeader->logicalIndexAt(static_cast<QHelpEvent*>(event)->pos())));
        }
    }
    return QTableView::eventFilter(pWatched, event);
}

void VelTableView::copyCurrentCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !model())
        return;
    QGuiApplication::clipboard()->setText(model()->data(index, Qt::DisplayRole).toString(), QClipboard::Clipboard);
}

void VelTableView::copyCurrentRow()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || !model())
        return;
    QGuiApplication::clipboard()->setText(
        TableText::tabSeparated(headerLabels(), { rowTexts(index.row()) }), QClipboard::Clipboard);
}

void VelTableView::copyShownRows()
{
    if (!model())
        return;
    QGuiApplication::clipboard()->setText(TableText::tabSeparated(headerLabels(), shownRows()), QClipboard::Clipboard);
}

QStringList VelTableView::headerLabels() const
{
    QStringList labels;
    for (int c = 0; model() && c < model()->columnCount(); ++c)
        labels.append(model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return labels;
}

QStringList VelTableView::rowTexts(int nRow) const
{
    QStringList texts;
    for (int c = 0; c < model()->columnCount(); ++c)
        texts.append(model()->index(nRow, c).data(Qt::DisplayRole).toString());
    return texts;
}

QVector<QStringList> VelTableView::shownRows() const
{
    QVector<QStringList> rows;
    for (int r = 0; model() && r < model()->rowCount(); ++r) {
        if (!isRowHidden(r))
            rows.append(rowTexts(r));
    }
    return rows;
}

QList<QAction*> VelTableView::contextActions() const
{
    return { m_pCopyCellAction, m_pCopyRowAction, m_pCopyTableAction, m_pExportAction };
}

void VelTableView::updateActions()
{
    const bool bCell = currentIndex().isValid();
    const bool bRows = model() && model()->rowCount() > 0;
    m_pCopyCellAction->setEnabled(bCell);
    m_pCopyRowAction->setEnabled(bCell);
    m_pCopyTableAction->setEnabled(bRows);
    m_pExportAction->setEnabled(bRows);
}

void VelTableView::showContextMenu(const QPoint& globalPos)
{
    updateActions();
    QMenu::exec(contextActions(), globalPos, nullptr, this);
}

void VelTableView::showContextMenuAt(const QModelIndex& index, const QPoint& globalPos)
{
    // The cell under the right button becomes current, as under the left one.
    if (index.isValid())
        setCurrentIndex(index);
    showContextMenu(globalPos);
}

void VelTableView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = event->reason() == QContextMenuEvent::Mouse
        ? indexAt(viewport()->mapFromGlobal(event->globalPos()))
        : QModelIndex();
    showContextMenuAt(index, event->globalPos());
}

void VelTableView::mouseMoveEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void VelTableView::keyPressEvent(QKeyEvent* event)
{
    // The tip announces a copy for every Ctrl+C, also with further modifiers, while the
    // item view's own copy answers only the plain sequence: copy here for all of them.
    // With Shift the row goes, with its header labels, as a spreadsheet pastes it.
    if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        if (event->modifiers().testFlag(Qt::ShiftModifier))
            copyCurrentRow();
        else
            copyCurrentCell();
        emit sigCopyKeyPressed();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
