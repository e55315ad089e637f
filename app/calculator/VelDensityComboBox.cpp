/*
 * Puts together a density chooser from a line edit, an arrow button and a popup menu inside a
 * hand-drawn frame. Choosing an entry copies its leading number into the editor and then emits
 * sigDensityItemChange; Return in the editor emits sigDensityEditChange. Neither signal carries
 * the density, so listeners read it from the editor.
 */
#include "VelDensityComboBox.h"

#include "VelCalcRowLook.h"
#include "VelSMLineEdit.h"
#include "ZCustomButton.h"

#include <QAction>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace {

// Only the first four characters of an entry are the density.
const int kDensityLength = 4;

} // namespace

VelDensityComboBox::VelDensityComboBox(QWidget* parent)
    : QWidget(parent)
{
    // The one-pixel margins leave 236 x 26 for the parts, which fill it exactly: 8 + 210 + 18 =
    // 236. The free edge is where paintEvent draws the frame.
    setFixedSize(238, 28);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(1, 1, 1, 1);
    pLayout->setSpacing(0);

    m_pWhiteEdge = new QLabel(this);
    m_pWhiteEdge->setFixedSize(8, 26);
    m_pWhiteEdge->setStyleSheet(QStringLiteral("QLabel{ background-color: white }"));

    m_pLineEdit = new VelSMLineEdit(this);
    m_pLineEdit->setFixedSize(210, 26);
    m_pLineEdit->setText(QStringLiteral("7850"));
    m_pLineEdit->setStyleSheet(QStringLiteral("QLineEdit:!editable {background: white; border: 0px solid #8DBBDD;}"));
    // The editor takes focus by a click, not by the Tab key.
    m_pLineEdit->setFocusPolicy(Qt::ClickFocus);
    VelCalcRowLook::setPanelFont(m_pLineEdit, 9);

    m_pDropDownButton = new ZCustomButton(this);
    m_pDropDownButton->setImage(QStringLiteral(":/Image/Image/下拉列表三角.png"), 1);
    m_pDropDownButton->setFixedSize(18, 26);
    m_pDropDownButton->setStyleSheet(QStringLiteral("QPushButton{background-color: white }"));

    pLayout->addWidget(m_pWhiteEdge);
    pLayout->addWidget(m_pLineEdit);
    pLayout->addWidget(m_pDropDownButton);
    pLayout->addStretch();

    m_pMenu = new QMenu(this);
    m_pMenu->setFixedWidth(238);
    // The entries line up their material names with 41 blanks, which fit the
    // width in the editor's "微软雅黑"; where that font is missing, its stand-in's
    // wider blanks would push the names out of the menu, so a close relative
    // takes its place.
    VelCalcRowLook::setPanelFont(m_pMenu, 9);
    // Starting from the menu's own font keeps the size and weight just set, and only the list of
    // families changes.
    QFont menuFont = m_pMenu->font();
    menuFont.setFamilies({ QStringLiteral("微软雅黑"), QStringLiteral("WenQuanYi Micro Hei") });
    m_pMenu->setFont(menuFont);
    m_pMenu->setStyleSheet(
        QStringLiteral("QMenu::item{padding-left:1px;padding:0px 4px 0px 3px;height:28px;background:white;}"
                       "QMenu::item:selected:enabled{background:#e6edf2;color:black;}"));
    // Each entry must begin with a density of exactly four characters, because onItemClicked cuts
    // the text there.
    const QStringList entries { QStringLiteral("7850                                         钢密度"),
        QStringLiteral("2700                                         铝密度"),
        QStringLiteral("8900                                         铜密度"),
        QStringLiteral("7140                                         锌密度") };
    for (const QString& strEntry : entries) {
        QAction* pAction = m_pMenu->addAction(strEntry);
        // All entries share one slot, which finds the chosen one through sender().
        connect(pAction, &QAction::triggered, this, &VelDensityComboBox::onItemClicked);
    }

    connect(m_pDropDownButton, &QPushButton::clicked, this, &VelDensityComboBox::onDropDownClicked);
    connect(m_pLineEdit, &QLineEdit::returnPressed, this, &VelDensityComboBox::sigDensityEditChange);
}

void VelDensityComboBox::onDropDownClicked()
{
    // The menu's top edge covers the chooser's last pixel row.
    const QPoint bottomLeft = mapFromParent(QPoint(x(), y() + height() - 1));
    // popup() returns at once; the choice arrives later through the action's triggered signal.
    m_pMenu->popup(mapToGlobal(bottomLeft));
}

// For the first entry, the left four characters give "7850". The text is set before the signal
// goes out, so a listener that reads the editor gets the new density.
void VelDensityComboBox::onItemClicked()
{
    // sender() is null when the slot is called directly and not by a signal; nothing changes then.
    auto* pAction = qobject_cast<QAction*>(sender());
    if (!pAction)
        return;
    m_pLineEdit->setText(pAction->text().left(kDensityLength));
    emit sigDensityItemChange();
}

void VelDensityComboBox::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setPen(QPen(QColor(0x8D, 0xBB, 0xDB), 1));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 237 x 27
    // covers the outer edge of the 238 x 28 widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
