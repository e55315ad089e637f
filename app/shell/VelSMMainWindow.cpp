#include "VelSMMainWindow.h"

#include "LumUserDataLogUtils.h"
#include "TessPlatform.h"
#include "VelOperateButtonListWidget.h"
#include "VelRightWebWindow.h"
#include "VelSMCartoonWindow.h"
#include "VelSMCentralWidget.h"
#include "VelSMOperateWidget.h"
#include "VelSMStatusWidget.h"
#include "VelScrollWidget.h"
#include "ZCustomDlgTitleWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

VelSMMainWindow::VelSMMainWindow(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(790, 559);
    setWindowFlags((windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint) ^ Qt::WindowSystemMenuHint);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Tessaly"));

    auto* pOuterLayout = new QHBoxLayout(this);
    pOuterLayout->setContentsMargins(1, 1, 1, 1); // the painted border
    pOuterLayout->setSpacing(0);
    auto* pLeftColumn = new QVBoxLayout;
    pLeftColumn->setContentsMargins(0, 0, 0, 0);
    pLeftColumn->setSpacing(0);
    auto* pRightColumn = new QVBoxLayout;
    pRightColumn->setContentsMargins(0, 0, 0, 0);
    pRightColumn->setSpacing(0);

    m_pTitleWidget = new ZCustomDlgTitleWidget(this);
    m_pTitleWidget->setTitle(QStringLiteral("Tessaly"));
    m_pTitleWidget->setSlogan(QStringLiteral("天下没有查不到的数据"));
    m_pTitleWidget->setFixedHeight(32);

    m_pCentralWidget = new VelSMCentralWidget(this);
    m_pCentralWidget->setFixedHeight(499);

    m_pStatusWidget = new VelSMStatusWidget(this);
    m_pStatusWidget->setFixedHeight(28);

    pLeftColumn->addWidget(m_pTitleWidget);
    pLeftColumn->addWidget(m_pCentralWidget);
    pLeftColumn->addStretch();
    pLeftColumn->addWidget(m_pStatusWidget);

    m_pRightWebWindow = new VelRightWebWindow(this);
    m_pRightWebWindow->setFixedSize(210, 557);
    m_pRightWebWindow->hide();
    pRightColumn->addWidget(m_pRightWebWindow);
    pRightColumn->addStretch();

    pOuterLayout->addLayout(pLeftColumn);
    pOuterLayout->addSpacing(1); // the separator line is painted here
    pOuterLayout->addLayout(pRightColumn);
    // Spare width goes to the far right, so the 790-pixel column, the separator
    // gap and the side window keep their places.
    pOuterLayout->addStretch(1);
    // setMinimumSize has already given the window 790 x 559, which would stay its
    // size and squeeze the 790-pixel column and the status bar into the border;
    // take the size the layout asks for instead (adjustSize would cap it to a
    // fraction of a small screen).
    resize(sizeHint().expandedTo(minimumSize()));

    m_pCartoonWindow = new VelSMCartoonWindow(this);
    m_pCartoonWindow->setFixedSize(42, 120);
    m_pCartoonWindow->setAttribute(Qt::WA_TranslucentBackground);
    m_pCartoonWindow->move(tabPosition());
    m_pCartoonWindow->setWindowFlags(windowFlags());
    m_pCartoonWindow->show();
    if (QWindow* pTabWindow = m_pCartoonWindow->windowHandle())
        pTabWindow->installEventFilter(this);

    connect(m_pCentralWidget, &VelSMCentralWidget::sigChangeMainWindowHeight, this, &VelSMMainWindow::changeHeight);
    connect(m_pTitleWidget, &ZCustomDlgTitleWidget::sigMainWindowToTop, this, &VelSMMainWindow::setTopMost);
    connect(m_pStatusWidget, &VelSMStatusWidget::sigShowWindowButtonClicked, this, &VelSMMainWindow::slotRightClicked);
    connect(m_pCartoonWindow, &VelSMCartoonWindow::clicked, this, &VelSMMainWindow::slotRightClicked);
    connect(m_pRightWebWindow, &VelRightWebWindow::sigClose, this, &VelSMMainWindow::slotCloseRightWindow);
    connect(m_pTitleWidget, &ZCustomDlgTitleWidget::signalClickClose, this, &QWidget::close);
    connect(m_pTitleWidget, &ZCustomDlgTitleWidget::signalMinClicked, this, &QWidget::showMinimized);
}

VelSMMainWindow::~VelSMMainWindow()
{
    // The side window holds the web view; it goes first, the rest with Qt's child deletion.
    delete m_pRightWebWindow;
}

void VelSMMainWindow::startUp()
{
    // Binding the trace library and writing its cache wait for the first paint.
    LumUserDataLogUtils::holdEvents();
    m_bReleaseEventsOnPaint = true;
    m_pCentralWidget->operateWidget()->hanJieScroller()->buttonList()->checkFirstItem();
    LumUserDataLogUtils::logAutoSend(QStringLiteral("Tessakit/启动"));
}

QPoint VelSMMainWindow::tabPosition() const
{
    return QPoint(x() + width(), y() + 100);
}

void VelSMMainWindow::changeHeight(int heightOffset)
{
    setFixedHeight(height() + heightOffset);
    m_pRightWebWindow->changeHeight(heightOffset);
}

void VelSMMainWindow::setTopMost(bool value)
{
    m_bTopMost = value;
    TessPlatform::setWindowTopMost(this, value);
    TessPlatform::setWindowTopMost(m_pCartoonWindow, value);
}

void VelSMMainWindow::updateTab()
{
    const bool bShow = m_pRightWebWindow->isHidden() && !(windowState() & Qt::WindowMinimized);
    if (bShow == m_pCartoonWindow->isVisible())
        return;
    if (!bShow) {
        m_pCartoonWindow->hide();
        return;
    }
    m_pCartoonWindow->move(tabPosition());
    // A hidden window loses its window-manager state; give it back before it maps.
    if (m_bTopMost)
        TessPlatform::setWindowTopMost(m_pCartoonWindow, true);
    m_bTabTopMostPending = m_bTopMost;
    m_pCartoonWindow->show();
}

void VelSMMainWindow::slotRightClicked()
{
    if (m_pRightWebWindow->isVisible()) {
        slotCloseRightWindow();
        LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/点击了解Velora"), QStringLiteral("隐藏"));
    } else {
        slotShowRightWindow();
        LumUserDataLogUtils::logManualOperation(QStringLiteral("Tessakit/点击了解Velora"), QStringLiteral("显示"));
    }
}

void VelSMMainWindow::slotShowRightWindow()
{
    if (!m_pRightWebWindow->isHidden())
        return;
    setFixedWidth(width() + m_pRightWebWindow->width() + 1);
    m_pRightWebWindow->show();
    updateTab();
    m_pStatusWidget->setShowWindowImage(QStringLiteral(":/Image/Image/了解Velora-左.png"));
}

void VelSMMainWindow::slotCloseRightWindow()
{
    if (m_pRightWebWindow->isHidden())
        return;
    setFixedWidth(width() - m_pRightWebWindow->width() - 1);
    m_pRightWebWindow->hide();
    m_pCartoonWindow->move(tabPosition());
    updateTab();
    m_pStatusWidget->setShowWindowImage(QStringLiteral(":/Image/Image/了解Velora-右.png"));
}

void VelSMMainWindow::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (m_bReleaseEventsOnPaint) {
        m_bReleaseEventsOnPaint = false;
        QTimer::singleShot(0, this, [] { LumUserDataLogUtils::releaseEvents(); });
    }
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.setPen(QPen(QColor(QStringLiteral("#444447")), 1));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(0, 0, 0, h - 1);
    if (m_pRightWebWindow->isVisible()) {
        painter.setPen(QPen(QColor(QStringLiteral("#BDC9D8")), 1));
        const int x = m_pRightWebWindow->x() - 1;
        painter.drawLine(x, 1, x, h - 2);
    }
}

void VelSMMainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    m_pCartoonWindow->move(tabPosition());
}

bool VelSMMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A window manager that handles the tab's withdrawal late drops the state
    // written before it mapped again; asked once it is mapped, it keeps it.
    if (m_bTabTopMostPending && event->type() == QEvent::Expose && watched == m_pCartoonWindow->windowHandle()
        && m_pCartoonWindow->windowHandle()->isExposed()) {
        m_bTabTopMostPending = false;
        if (m_bTopMost)
            TessPlatform::setWindowTopMost(m_pCartoonWindow, true);
    }
    return QWidget::eventFilter(watched, event);
}

void VelSMMainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Minimised by the title bar's button or by the desktop, restored by the
    // desktop: the tab goes and comes back with the window.
    if (event->type() == QEvent::WindowStateChange)
        updateTab();
}
