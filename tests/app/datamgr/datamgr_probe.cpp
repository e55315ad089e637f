// Runs every data-manager operation once and prints the answers as JSON.
#include "VelSMDataMgr.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQueryModel>

#include <cstdio>

namespace {

// Each result text becomes one string with two separators, so an empty part stays visible: a key
// alone prints as "areaPerM||".
QJsonArray sectionsJson(const QList<SectionInfo>& list)
{
    QJsonArray array;
    for (const SectionInfo& info : list) {
        QJsonArray results;
        for (const WeldResultText& text : info.results)
            results.append(QStringList { text.key, text.label, text.unit }.join(QLatin1Char('|')));
        array.append(QJsonObject { { QStringLiteral("name"), info.name }, { QStringLiteral("index"), info.index },
            { QStringLiteral("id"), info.id }, { QStringLiteral("imgPath"), info.imgPath },
            { QStringLiteral("imgCount"), info.imgCount }, { QStringLiteral("results"), results } });
    }
    return array;
}

} // namespace

// The first failing step is not reported here: the caller judges the run by the exit code and the
// JSON.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    VelSMDataMgr* pMgr = VelSMDataMgr::getInstance();
    // The list starts with a stale "old" entry, so the output shows whether the manager empties a
    // list even when it has nothing to put in.
    QList<SectionInfo> hanJie { SectionInfo { QStringLiteral("old"), 0, 0, QString(), 0, {} } };
    pMgr->getHanJieList(hanJie);
    QList<SectionInfo> xingCai { SectionInfo { QStringLiteral("old"), 0, 0, QString(), 0, {} } };
    VelSMDataMgr::getInstance()->getXingCaiList(xingCai);
    QList<SubTypeInfo> subTypes { SubTypeInfo { QStringLiteral("old"), 0, 0 } };
    pMgr->getSubXingCaiList(100, subTypes);
    QJsonArray subJson;
    for (const SubTypeInfo& info : subTypes)
        subJson.append(QJsonObject { { QStringLiteral("name"), info.name }, { QStringLiteral("index"), info.index },
            { QStringLiteral("id"), info.id } });
    // This marker comes through to the output if the call below leaves the remark alone.
    QString strRemark = QStringLiteral("untouched");
    QSqlQueryModel model;
    // The model is only handed over; its state is not printed, so the remark is the visible trace
    // of this call.
    pMgr->getNormTableData(5, &model, strRemark);
    // The image is reduced to whether a pointer came back, and the last entry compares a fresh
    // lookup with the first instance.
    const QJsonObject result { { QStringLiteral("hanjie"), sectionsJson(hanJie) },
        { QStringLiteral("xingcai"), sectionsJson(xingCai) }, { QStringLiteral("sub"), subJson },
        { QStringLiteral("weld"), pMgr->getWeldIdByBarId(3) }, { QStringLiteral("remark"), strRemark },
        { QStringLiteral("image"), pMgr->createSectionImage(nullptr) != nullptr },
        { QStringLiteral("sameInstance"), VelSMDataMgr::getInstance() == pMgr } };
    // Standard output must hold nothing but this JSON, because the test parses the whole stream as
    // one document.
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
