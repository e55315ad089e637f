#include "LumHostSettings.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

// Version resources read back from program files: the product version the
// status bar shows and the FileVersion string of the usage trace, from whole,
// truncated and damaged files.
class TestVersionResource : public QObject
{
    Q_OBJECT
private slots:
    void readsResource_data();
    void readsResource();
    void looksUpRelativeNamesInTheProgramDirectory();
    void truncatedFileGivesDefaults_data();
    void truncatedFileGivesDefaults();
    void damagedResourceGivesDefaults_data();
    void damagedResourceGivesDefaults();
    void anyByteOfTheResourceIsSafe();

private:
    // Removed with its contents when the test object is destroyed. The tests and their data
    // functions share it, so file names in it must not clash.
    QTemporaryDir m_tempDir;
};

namespace {

QString fixture(const char* pName)
{
    return QStringLiteral(TESSALY_FIXTURE_DIR "/" TESSALY_LIBRARY_PREFIX) + QLatin1String(pName)
        + QStringLiteral(TESSALY_LIBRARY_SUFFIX);
}

QByteArray readAll(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeCopy(const QString& strDir, const QByteArray& data)
{
    // Counts across calls, so each copy gets a name of its own: copy-1, copy-2 and so on. A row
    // then cannot read a file left by an earlier one.
    static int nCopy = 0;
    const QString strPath
        = strDir + QStringLiteral("/copy-") + QString::number(++nCopy) + QStringLiteral(TESSALY_LIBRARY_SUFFIX);
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
    return strPath;
}

// Where the resource and the section header table lie in the product fixture.
struct Layout
{
    int nResource = -1;
    int nSectionTable = -1;
};

Layout layoutOf(const QByteArray& data)
{
    Layout layout;
    // indexOf gives -1 when the signature is absent; the truncation data checks for that before
    // using the offsets.
    layout.nResource = data.indexOf("TESSVER1");
    // Offset 0x28 of a 64-bit ELF header holds the file offset of the section header table as
    // eight little-endian bytes, so data must have at least 48 bytes.
    layout.nSectionTable = int(qFromLittleEndian<quint64>(data.constData() + 0x28));
    return layout;
}

} // namespace

void TestVersionResource::readsResource_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("productVersion");
    QTest::addColumn<QString>("fileVersion");

    QTest::newRow("program: " TESSALY_PRODUCT_VERSION)
        << QStringLiteral(TESSALY_MAIN_PROGRAM) << QStringLiteral(TESSALY_PRODUCT_VERSION)
        << QStringLiteral(TESSALY_PRODUCT_VERSION);
    // Different numbers in the two columns show that neither reader returns the other's value.
    QTest::newRow("product version differs from file version")
        << fixture("vr_product") << QStringLiteral("2.10.300.4") << QStringLiteral("7.8.9.10");
    // The two translation words are written as four hexadecimal digits each, so 0x409 and 0x4e4
    // give 040904e4.
    QTest::newRow("translation 0x409 / 0x4e4 queried under 040904e4")
        << fixture("vr_english") << QStringLiteral("1.0.0.0") << QStringLiteral("3.0.0.1 (en)");
    // The product version does not depend on the string block, so it is still found when the
    // FileVersion lookup fails.
    QTest::newRow("strings under another language than the translation")
        << fixture("vr_other_block") << QStringLiteral("1.0.0.0") << QString();
    QTest::newRow("no translation table") << fixture("vr_no_translation") << QStringLiteral("1.0.0.0") << QString();
    QTest::newRow("no resource") << fixture("vr_none") << QStringLiteral("0.0.0.0") << QString();
    QTest::newRow("missing file") << m_tempDir.filePath(QStringLiteral("absent" TESSALY_LIBRARY_SUFFIX))
                                  << QStringLiteral("1.0.0.8") << QString();
}

void TestVersionResource::readsResource()
{
    QFETCH(QString, file);
    QFETCH(QString, productVersion);
    QFETCH(QString, fileVersion);
    QCOMPARE(LumHostSettings::readProductVersion(file), productVersion);
    QCOMPARE(LumHostSettings::readFileVersion(file), fileVersion);
}

void TestVersionResource::looksUpRelativeNamesInTheProgramDirectory()
{
    QCOMPARE(LumHostSettings::readFileVersion(QFileInfo(fixture("vr_product")).fileName()), QStringLiteral("7.8.9.10"));
    const QString strOldDir = QDir::currentPath();
    QVERIFY(QFile::copy(fixture("vr_product"), m_tempDir.filePath(QStringLiteral("only-here" TESSALY_LIBRARY_SUFFIX))));
    QDir::setCurrent(m_tempDir.path());
    const QString strFromCurrentDir
        = LumHostSettings::readFileVersion(QStringLiteral("only-here" TESSALY_LIBRARY_SUFFIX));
    // The current directory belongs to the whole process and a failed QCOMPARE returns at once, so
    // it is restored before the comparison.
    QDir::setCurrent(strOldDir);
    QCOMPARE(strFromCurrentDir, QString());
}

void TestVersionResource::truncatedFileGivesDefaults_data()
{
    QTest::addColumn<int>("size");
    const QByteArray data = readAll(fixture("vr_product"));
    const Layout layout = layoutOf(data);
    // The rows rely on this order: a cut inside the resource also loses the section table, while a
    // cut inside the table leaves the resource whole.
    QVERIFY(layout.nResource > 0 && layout.nSectionTable > layout.nResource);
    QTest::newRow("empty") << 0;
    QTest::newRow("inside the ELF header") << 20;
    QTest::newRow("inside the resource") << layout.nResource + 12;
    // A 64-bit ELF section header takes 64 bytes, so 100 bytes keep the first header and 36 bytes
    // of the second.
    QTest::newRow("inside the section header table") << layout.nSectionTable + 100;
    QTest::newRow("last byte missing") << data.size() - 1;
}

void TestVersionResource::truncatedFileGivesDefaults()
{
    QFETCH(int, size);
    const QString strCopy = writeCopy(m_tempDir.path(), readAll(fixture("vr_product")).left(size));
    QCOMPARE(LumHostSettings::readProductVersion(strCopy), QStringLiteral("0.0.0.0"));
    QCOMPARE(LumHostSettings::readFileVersion(strCopy), QString());
}

void TestVersionResource::damagedResourceGivesDefaults_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("productVersion");
    QTest::addColumn<QString>("fileVersion");

    const Layout layout = layoutOf(readAll(fixture("vr_product")));
    const QByteArray ff2("\xff\xff", 2);
    const QByteArray ff8(8, '\xff');
    // The fixture has one translation, so its first string starts at 28 + 4.
    QTest::newRow("translation count past the end")
        << layout.nResource + 24 << ff2 << QStringLiteral("2.10.300.4") << QString();
    // With the first string at 32, its two-byte name length lies at 36 and its value length at 38.
    // Each becomes 65535, which costs the FileVersion but not the product version.
    QTest::newRow("string name length past the end")
        << layout.nResource + 32 + 4 << ff2 << QStringLiteral("2.10.300.4") << QString();
    QTest::newRow("string value length past the end")
        << layout.nResource + 32 + 6 << ff2 << QStringLiteral("2.10.300.4") << QString();
    QTest::newRow("damaged signature") << layout.nResource << QByteArray("XXXX") << QStringLiteral("0.0.0.0")
                                       << QString();
    QTest::newRow("section table offset past the end") << 0x28 << ff8 << QStringLiteral("0.0.0.0") << QString();
    // The two bytes at 0x3E are the index of the section that holds the section names.
    QTest::newRow("section name table index past the table") << 0x3E << ff2 << QStringLiteral("0.0.0.0") << QString();
    QTest::newRow("not an ELF file") << 0 << QByteArray("MZ\x90") << QStringLiteral("0.0.0.0") << QString();
}

void TestVersionResource::damagedResourceGivesDefaults()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, productVersion);
    QFETCH(QString, fileVersion);
    QByteArray data = readAll(fixture("vr_product"));
    // Replacing exactly as many bytes as are written keeps the file size and the later offsets.
    data.replace(offset, bytes.size(), bytes);
    const QString strCopy = writeCopy(m_tempDir.path(), data);
    QCOMPARE(LumHostSettings::readProductVersion(strCopy), productVersion);
    QCOMPARE(LumHostSettings::readFileVersion(strCopy), fileVersion);
}

void TestVersionResource::anyByteOfTheResourceIsSafe()
{
    // Every byte of the ELF header, the resource and the section header table
    // set to each of a few values in turn: the readers answer, whatever they answer.
    const QByteArray data = readAll(fixture("vr_product"));
    const Layout layout = layoutOf(data);
    QVector<int> offsets;
    for (int i = 0; i < 64; ++i)
        offsets << i;
    // The first string starts at 32, so 60 bytes cover everything before it and 28 bytes from
    // there on.
    for (int i = layout.nResource; i < layout.nResource + 60 && i < data.size(); ++i)
        offsets << i;
    for (int i = layout.nSectionTable; i < data.size(); ++i)
        offsets << i;
    const QString strCopy = m_tempDir.filePath(QStringLiteral("mutated" TESSALY_LIBRARY_SUFFIX));
    for (const int nOffset : qAsConst(offsets)) {
        for (const char value : { '\x00', '\x7f', '\xff' }) {
            // Starts from the intact data each time, so at most one byte differs. At offset 0 the
            // value 0x7f is already there, and the file stays intact.
            QByteArray mutated = data;
            mutated[nOffset] = value;
            QFile file(strCopy);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(mutated);
            // Closing flushes the buffered bytes to disk before the readers open the file.
            file.close();
            const QString strProduct = LumHostSettings::readProductVersion(strCopy);
            QVERIFY2(!strProduct.isEmpty(), qPrintable(QString::number(nOffset)));
            // The result is dropped because a changed byte may still leave a readable string; what
            // counts is that the call returns.
            LumHostSettings::readFileVersion(strCopy);
        }
    }
}

TESSALY_TEST_MAIN(TestVersionResource)
#include "tst_versionresource.moc"
