#include "nodefileinfo.h"
#include "nodeinfo.h"
#include "nodevariabledecoder.h"
#include "projectdatamanager.h"
#include "variabledecodermanager.h"

#include "nolutestsupport.h"

#include <QDir>
#include <QLocale>

namespace {

const QString LengthScale = QString::fromUtf16(u"$$Ma\u00DFstab_L$");
const QString HeightScale = QString::fromUtf16(u"$$Ma\u00DFstab_H$");

// Node 3 shows Plan.pdf in zone 1; node 4 shows no file, its frame 40 has an empty-file record;
// node 5 shows a file that the file map lacks.
class Project
{
public:
    Project()
        : shown(QStringLiteral("Shown"), 3, 1, itEntry)
        , empty(QStringLiteral("Empty"), 4, 1, itEntry)
        , missing(QStringLiteral("Missing"), 5, 1, itEntry)
    {
        addFrame(shown, 30, QStringLiteral("plan.pdf"));
        addFrame(empty, 40, QString());
        addFrame(missing, 50, QStringLiteral("gone.pdf"));
        nodes = {{3, &shown}, {4, &empty}, {5, &missing}, {6, nullptr}};
        NodeFileInfo plan;
        plan.FilePath = QStringLiteral("/plans/Plan.pdf");
        plan.ScaleLength = 25000;
        plan.ScaleHeight = 0;
        files.insert(QStringLiteral("plan.pdf"), plan);
        NodeFileInfo placeholder;
        placeholder.ScaleLength = 500;
        placeholder.ScaleHeight = 100;
        emptyFiles.insert(NodeFileInfo::EmptyFileKey(40), placeholder);
    }

    NodeVariableDecoder decoder() { return NodeVariableDecoder(&nodes, &files, &emptyFiles); }

    QMap<int, NodeInfo *> nodes;
    QMap<QString, NodeFileInfo> files;
    QMap<QString, NodeFileInfo> emptyFiles;

private:
    static void addFrame(NodeInfo &node, int id, const QString &file)
    {
        NodeFrameInfo frame;
        frame.FileName = file;
        node.CreateFrame(id, 1, frame);
    }

    NodeInfo shown;
    NodeInfo empty;
    NodeInfo missing;
};

} // namespace

class TestNodeVariableDecoder : public QObject
{
    Q_OBJECT

private slots:
    void replacing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("context");
        QTest::addColumn<QString>("expected");
        const QString scale = QLocale::system().toString(25000);
        QTest::newRow("no variable") << QStringLiteral("Plan $ 12") << QVariant(3) << QStringLiteral("Plan $ 12");
        QTest::newRow("id twice") << QStringLiteral("$$NodeId$$$NodeId$") << QVariant(7) << QStringLiteral("77");
        QTest::newRow("id of a text") << QStringLiteral("#$$NodeId$") << QVariant(QStringLiteral("x"))
                                      << QStringLiteral("#0");
        QTest::newRow("file name") << QStringLiteral("[$$FileName$]") << QVariant(3)
                                   << QStringLiteral("[%1]").arg(QDir::toNativeSeparators("/plans/Plan.pdf"));
        QTest::newRow("file the map lacks") << QStringLiteral("$$FileName$") << QVariant(5)
                                            << QStringLiteral("$$FileName$");
        QTest::newRow("null node") << QStringLiteral("$$FileName$") << QVariant(6) << QStringLiteral("$$FileName$");
        QTest::newRow("scales of a node") << LengthScale + "|" + HeightScale << QVariant(3)
                                          << scale + QStringLiteral("|");
        QTest::newRow("scales of the empty-file record") << LengthScale + "|" + HeightScale << QVariant(4)
                                                         << QStringLiteral("500|100");
        QTest::newRow("scales of a path") << LengthScale << QVariant(QStringLiteral("C:\\x\\PLAN.PDF"))
                                          << scale;
        QTest::newRow("scales of a double") << LengthScale + "|" + HeightScale << QVariant(3.0)
                                            << QStringLiteral("|");
        QTest::newRow("scales of an unknown node") << LengthScale << QVariant(99) << QString();
    }

    void replacing()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, context);
        QFETCH(QString, expected);
        Project project;
        NodeVariableDecoder decoder = project.decoder();
        QCOMPARE(decoder.DecodeAndReplaceVariables(text, context), expected);
        QString inPlace = text;
        decoder.DecodeAndReplaceVariablesInplace(inPlace, context);
        QCOMPARE(inPlace, expected);
    }

    void aTextWithoutVariablesStaysAsItIs()
    {
        Project project;
        NodeVariableDecoder decoder = project.decoder();
        const QString text = QStringLiteral("Plan $NodeId$ 1:500");
        QStringList found;
        QCOMPARE(decoder.DecodeAndGetVariables(text, &found), text);
        QVERIFY(found.isEmpty());
        QVERIFY(!NodeVariableDecoder::ContainsScaleVariable(text));
    }

    void placeholdersFollowTheFixedOrder()
    {
        NodeVariableDecoder decoder;
        QStringList found;
        const QString text = LengthScale + QStringLiteral(" / $$NodeId$ / ") + LengthScale;
        QCOMPARE(decoder.DecodeAndGetVariables(text, &found), QStringLiteral("%2 / %1 / %2"));
        QCOMPARE(found, QStringList({QStringLiteral("$$NodeId$"), LengthScale}));
        QCOMPARE(decoder.DecodeAndGetVariables(HeightScale, nullptr), QStringLiteral("%1"));
        QVERIFY(NodeVariableDecoder::ContainsScaleVariable(QStringLiteral("a ") + HeightScale));
        QCOMPARE(NodeVariableDecoder::GetVariableName(NodeVariableDecoder::vnHeightScale), HeightScale);
        QCOMPARE(NodeVariableDecoder::GetVariableName(NodeVariableDecoder::vnLengthScale), LengthScale);
        QCOMPARE(NodeVariableDecoder::GetVariableName(NodeVariableDecoder::VarNameId(3)), QString());
    }

    void theDefaultDecoderReplacesOnlyTheId()
    {
        NodeVariableDecoder decoder;
        const QString text = QStringLiteral("$$NodeId$ $$FileName$ ") + LengthScale + HeightScale;
        QCOMPARE(decoder.DecodeAndReplaceVariables(text, QVariant(3)),
                 QStringLiteral("3 $$FileName$ ") + LengthScale + HeightScale);
    }

    void theRegistryDecodesTreeTexts()
    {
        Project project;
        VariableDecoderManager manager;
        manager.RegisterDecoder(new NodeVariableDecoder(project.decoder()));
        // The registry drops the "$" of a variable that stayed.
        QCOMPARE(manager.DecodeAndReplaceVariables(QStringLiteral("$$NodeId$: $$FileName$"), QVariant(5)),
                 QStringLiteral("5: FileName"));
    }

    void theProjectRegistryIsOnePerProcess()
    {
        QMap<int, NodeInfo *> nodes;
        ProjectDataManager *registry = PDM();
        QCOMPARE(PDM(), registry);
        QCOMPARE(ProjectDataManager::Instance(), registry);
        registry->SetNodesMap(&nodes);
        QCOMPARE(PDM()->GetNodesMap(), &nodes);

        ProjectDataManager::Destroy();
        ProjectDataManager *fresh = PDM();
        QVERIFY(!fresh->GetNodesMap() && !fresh->GetTreeWidget() && !fresh->GetFilesMap()
                && !fresh->GetParticipantsMap() && !fresh->GetGalleryMap() && !fresh->GetTableMap()
                && !fresh->GetDistrictsMap() && !fresh->GetDistrictAreasMap() && !fresh->GetShapeTopics());
        ProjectDataManager::Destroy();
    }
};

NOLU_TEST_MAIN(TestNodeVariableDecoder)
#include "tst_nodevariabledecoder.moc"
