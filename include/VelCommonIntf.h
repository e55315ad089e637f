#pragma once

// The one header that TessalyMain and Tesscore both compile. The program calls
// the library only through the virtual tables declared here, so the order of
// the virtual operations is the binary contract between the two: append, never
// reorder. Each side compiles the meta-object code of these classes itself.

#include <QJsonArray>
#include <QLabel>
#include <QObject>
#include <QString>

#include <string>

class QSqlQueryModel;
class QWidget;

// Hears the section picture's messages ("ready" once every input box holds a
// value). Owned by the program; the library only keeps a pointer.
class VelSectionCalcCallbackHandler : public QObject
{
    Q_OBJECT
public:
    explicit VelSectionCalcCallbackHandler(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    // The string belongs to the caller for the duration of the call.
    virtual void onCalcMessage(const std::string& strMessage) = 0;
};

// The section picture with its input boxes, created by the library as a child
// of the widget the program passes in; the parent owns and frees it.
class VelHanJieWidget : public QLabel
{
    Q_OBJECT
public:
    explicit VelHanJieWidget(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }
    virtual void initSection(int nSectionID) = 0;
    virtual QJsonArray calculate(QString strDensity) = 0;
    virtual void setCalcCallbackHandler(VelSectionCalcCallbackHandler* pHandler) = 0;
    virtual VelSectionCalcCallbackHandler* calcCallbackHandler() = 0;
};

// The library's interface object. getVelCommonIntf() hands out one per call;
// it is never destroyed, hence no public (virtual) destructor.
class VelCommonIntf
{
public:
    virtual QJsonArray getXingCaiSectionList() = 0;
    virtual QJsonArray getHanJieSectionList() = 0;
    virtual QJsonArray getSubTypeList(int nSectionID) = 0;
    // Puts the sub-type's rows into pModel and heads its columns: the label as
    // header data of the edit role and, where the catalogue explains the column's
    // symbol, that meaning ("截面模数") as header data of the tooltip role.
    virtual void getNormTableData(int nSubTypeID, QSqlQueryModel* pModel, QString& strRemark) = 0;
    virtual int getWeldIdByBarId(int nBarID) = 0;
    virtual VelHanJieWidget* createSectionImage(QWidget* pParent) = 0;

protected:
    ~VelCommonIntf() = default;
};

// The library's one export, looked up by this plain name at run time.
extern "C" {
typedef VelCommonIntf* (*GetVelCommonIntfFunction)();
}
#define TESSALY_COMMON_INTF_EXPORT_NAME "getVelCommonIntf"
