/*
 * Fetches catalogue data through one VelCommonIntf pointer, which comes either from a function
 * resolved in the loaded library or from the caller of the second constructor. The JSON arrays
 * pass through readRecords, which hands objects to readSection or readSubType and sorts the result
 * by index. The forwarding methods test the pointer first, so a failed load shows as missing data
 * and not as an error.
 */
#include "VelSMDataMgr.h"

#include "TessPlatform.h"
#include "VelCommonIntf.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>

#include <algorithm>

namespace {

QString stringField(const QJsonObject& object, const QString& strKey)
{
    const QJsonValue value = object.value(strKey);
    return value.isString() ? value.toString() : QString();
}

// A missing key, or a number delivered as text such as "5", gives -1; 2.9 gives 2.
int intField(const QJsonObject& object, const QString& strKey)
{
    const QJsonValue value = object.value(strKey);
    // Truncation toward zero, as a C++ conversion does.
    return value.isDouble() ? static_cast<int>(value.toDouble()) : -1;
}

// Appends to the list, so callers clear it first. Elements that are not objects are dropped.
template <typename Record, typename Reader> void readRecords(const QJsonArray& array, QList<Record>& list, Reader read)
{
    for (const QJsonValue& element : array) {
        if (element.isObject())
            list.append(read(element.toObject()));
    }
    // Equal indexes keep the order of delivery. A record without a numeric index carries -1 and so
    // comes before those numbered from 0.
    std::stable_sort(list.begin(), list.end(), [](const Record& a, const Record& b) { return a.index < b.index; });
}

SectionInfo readSection(const QJsonObject& object)
{
    SectionInfo info;
    info.name = stringField(object, QStringLiteral("name"));
    info.index = intField(object, QStringLiteral("index"));
    info.id = intField(object, QStringLiteral("id"));
    info.imgPath = stringField(object, QStringLiteral("imgPath"));
    info.imgCount = intField(object, QStringLiteral("imgCount"));
    // If "results" is absent or no array, toArray gives an empty one and the loop does not run. An
    // element that is not an object becomes an empty object, whose empty key drops it below.
    for (const QJsonValue& element : object.value(QStringLiteral("results")).toArray()) {
        const QJsonObject text = element.toObject();
        const QString strKey = stringField(text, QStringLiteral("key"));
        if (!strKey.isEmpty()) {
            info.results.append(
                { strKey, stringField(text, QStringLiteral("label")), stringField(text, QStringLiteral("unit")) });
        }
    }
    return info;
}

SubTypeInfo readSubType(const QJsonObject& object)
{
    SubTypeInfo info;
    info.name = stringField(object, QStringLiteral("name"));
    info.index = intField(object, QStringLiteral("index"));
    info.id = intField(object, QStringLiteral("id"));
    return info;
}

} // namespace

VelSMDataMgr* VelSMDataMgr::getInstance()
{
    // Built on the first call; C++ guarantees that simultaneous first calls construct it once.
    static VelSMDataMgr s_instance;
    return &s_instance;
}

VelSMDataMgr::VelSMDataMgr()
{
    loadLibrary();
}

VelSMDataMgr::VelSMDataMgr(VelCommonIntf* pInterface, QObject* parent)
    : QObject(parent)
    , m_pInterface(pInterface)
{
}

void VelSMDataMgr::loadLibrary()
{
    m_pLibrary = new QLibrary(TessPlatform::programLibraryPath(QStringLiteral("Tesscore")), this);
    // Both failures, a library that does not load and an export that does not resolve, leave
    // m_pInterface null, which the other methods check.
    if (!m_pLibrary->load())
        return;
    auto getIntf = reinterpret_cast<GetVelCommonIntfFunction>(m_pLibrary->resolve(TESSALY_COMMON_INTF_EXPORT_NAME));
    if (getIntf)
        m_pInterface = getIntf();
}

void VelSMDataMgr::getHanJieList(QList<SectionInfo>& list)
{
    // Cleared before the test, so that without the interface the caller does not keep entries from
    // an earlier call.
    list.clear();
    if (m_pInterface)
        readRecords(m_pInterface->getHanJieSectionList(), list, readSection);
}

void VelSMDataMgr::getXingCaiList(QList<SectionInfo>& list)
{
    list.clear();
    if (m_pInterface)
        readRecords(m_pInterface->getXingCaiSectionList(), list, readSection);
}

void VelSMDataMgr::getSubXingCaiList(int nSectionID, QList<SubTypeInfo>& list)
{
    list.clear();
    if (m_pInterface)
        readRecords(m_pInterface->getSubTypeList(nSectionID), list, readSubType);
}

void VelSMDataMgr::getNormTableData(int nSubTypeID, QSqlQueryModel* model, QString& remark)
{
    // Without the interface, model and remark keep what the caller put in them.
    if (m_pInterface)
        m_pInterface->getNormTableData(nSubTypeID, model, remark);
}

int VelSMDataMgr::getWeldIdByBarId(int nBarID)
{
    return m_pInterface ? m_pInterface->getWeldIdByBarId(nBarID) : -1;
}

VelHanJieWidget* VelSMDataMgr::createSectionImage(QWidget* parent)
{
    return m_pInterface ? m_pInterface->createSectionImage(parent) : nullptr;
}
