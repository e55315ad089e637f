#include "VelSectionImage.h"

#include "SectionDb.h"

#include <QPixmap>
#include <QSqlQuery>
#include <QVariant>

VelSectionImage::VelSectionImage(QWidget* parent)
    : VelHanJieWidget(parent)
{
}

void VelSectionImage::initSection(int nSectionID)
{
    m_nSectionID = nSectionID;
    SectionDb::openSectionDb();
    setPixmap(QPixmap(imagePath(nSectionID)));
}

QString VelSectionImage::imagePath(int nSectionID) const
{
    QSqlQuery query(SectionDb::database());
    if (!SectionDb::exec(query, QStringLiteral("SELECT * FROM SECTIONTABLE WHERE ID = %1").arg(nSectionID),
            QStringLiteral("get imagepath error")))
        return QString();
    if (!query.next())
        return QString();
    return SectionDb::programDirPath() + query.value(QStringLiteral("IMAGE")).toString();
}

QJsonArray VelSectionImage::calculate(QString strDensity)
{
    Q_UNUSED(strDensity)
    return QJsonArray();
}

void VelSectionImage::setCalcCallbackHandler(VelSectionCalcCallbackHandler* pHandler)
{
    m_pCallbackHandler = pHandler;
}

VelSectionCalcCallbackHandler* VelSectionImage::calcCallbackHandler()
{
    return m_pCallbackHandler;
}
