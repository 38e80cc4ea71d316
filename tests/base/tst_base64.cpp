#include "base64.h"
#include "nolutestsupport.h"

#include <cstring>

class TestBase64 : public QObject
{
    Q_OBJECT
private slots:
    void encode_data();
    void encode();
    void decodeBothAlphabets_data();
    void decodeBothAlphabets();
    void lineBreaks_data();
    void lineBreaks();
    void decodeErrors_data();
    void decodeErrors();
    void binaryRoundTrip();
};

void TestBase64::encode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("standard");
    QTest::addColumn<QByteArray>("url");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
    QTest::newRow("three bytes") << QByteArray("abc") << QByteArray("YWJj") << QByteArray("YWJj");
    QTest::newRow("two bytes") << QByteArray("ab") << QByteArray("YWI=") << QByteArray("YWI.");
    QTest::newRow("one byte") << QByteArray("a") << QByteArray("YQ==") << QByteArray("YQ..");
    QTest::newRow("alphabet ends") << QByteArray("\xFB\xFF") << QByteArray("+/8=") << QByteArray("-_8.");
}

void TestBase64::encode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, standard);
    QFETCH(QByteArray, url);
    const std::string input(bytes.constData(), std::size_t(bytes.size()));
    QCOMPARE(QByteArray::fromStdString(base64_encode(input, false)), standard);
    QCOMPARE(QByteArray::fromStdString(base64_encode(std::string_view(input), true)), url);
    QCOMPARE(QByteArray::fromStdString(
                 base64_encode(reinterpret_cast<const unsigned char *>(input.data()), unsigned(input.size()), true)),
             url);
}

void TestBase64::decodeBothAlphabets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("standard") << QByteArray("+/8=") << QByteArray("\xFB\xFF");
    QTest::newRow("url") << QByteArray("-_8.") << QByteArray("\xFB\xFF");
    QTest::newRow("mixed") << QByteArray("-/8=") << QByteArray("\xFB\xFF");
    QTest::newRow("concatenated padded blocks") << QByteArray("YQ==YQ==") << QByteArray("aa");
    QTest::newRow("padding in third place ends the group") << QByteArray("YQ=") << QByteArray("a");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestBase64::decodeBothAlphabets()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(QByteArray::fromStdString(base64_decode(text.toStdString(), false)), bytes);
}

void TestBase64::lineBreaks_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("pem");
    QTest::addColumn<QList<int>>("lineLengths");
    QTest::newRow("pem, one line") << 48 << true << QList<int>{64};
    QTest::newRow("pem, one byte more") << 49 << true << QList<int>{64, 4};
    QTest::newRow("pem, four lines") << 150 << true << QList<int>{64, 64, 64, 8};
    QTest::newRow("mime, one line") << 57 << false << QList<int>{76};
    QTest::newRow("mime, two lines") << 58 << false << QList<int>{76, 4};
}

void TestBase64::lineBreaks()
{
    QFETCH(int, bytes);
    QFETCH(bool, pem);
    QFETCH(QList<int>, lineLengths);
    std::string input;
    for (int i = 0; i < bytes; ++i)
        input.push_back(char(i * 7));
    const std::string encoded = pem ? base64_encode_pem(input) : base64_encode_mime(input);
    QList<int> lengths;
    for (const QByteArray &line : QByteArray::fromStdString(encoded).split('\n'))
        lengths << line.size();
    QCOMPARE(lengths, lineLengths);
    QVERIFY(encoded.back() != '\n');
    QCOMPARE(base64_decode(encoded, true), input);
}

void TestBase64::decodeErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("removeLineBreaks");
    QTest::newRow("group of two") << QByteArray("YQ") << false;
    QTest::newRow("five characters") << QByteArray("YWJjY") << false;
    QTest::newRow("space") << QByteArray("YW Jj") << false;
    QTest::newRow("padding first") << QByteArray("=WJj") << false;
    QTest::newRow("line feed kept") << QByteArray("YWJj\nYWJj") << false;
    QTest::newRow("carriage return") << QByteArray("YWJj\r\nYWJj") << true;
}

void TestBase64::decodeErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, removeLineBreaks);
    try {
        base64_decode(text.toStdString(), removeLineBreaks);
        QFAIL("no error thrown");
    } catch (const char *error) {
        QCOMPARE(QString::fromLatin1(error), QString("If input is correct, this line should never be reached."));
    }
}

void TestBase64::binaryRoundTrip()
{
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(char(i));
    for (bool url : {false, true})
        QCOMPARE(base64_decode(base64_encode(all, url)), all);
    QCOMPARE(QByteArray::fromStdString(base64_encode(all)), QByteArray::fromStdString(all).toBase64());
}

NOLU_TEST_MAIN(TestBase64)
#include "tst_base64.moc"
