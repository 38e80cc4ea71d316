#include "nolutestsupport.h"

#include "buildingobject.h"
#include "districtpiece.h"
#include "measureobject.h"
#include "ocrcategories.h"
#include "pinobjection.h"
#include "projectdbfunctions.h"
#include "projectstate.h"

#include <QTranslator>

#include <functional>

namespace {

struct Case
{
    const char *name;
    std::function<QString()> text;
    QString english;
    QString german;
};

const std::vector<Case> &cases()
{
    static const std::vector<Case> all{
        {"measure title",
         [] {
             MeasureObject object(7);
             object.kind = emtRoadDistance;
             return object.GetTitle();
         },
         QStringLiteral("Distance Building - Street; ID 7"), QStringLiteral("Abstand Gebäude - Straße; ID 7")},
        {"new measure category", [] { return MeasureObject(7).category; }, QStringLiteral("_unbenannt"),
         QStringLiteral("_unbenannt")},
        {"pin tooltip",
         [] {
             PinObjection objection;
             objection.strObjector = QStringLiteral("12");
             objection.strArgument = QStringLiteral("3");
             objection.strTopic = QStringLiteral("Lärm");
             objection.strComment = QStringLiteral("neu");
             return objection.GetTooltip();
         },
         QStringLiteral("Objector No.: 12\nArgument No.: 3\nTopic: Lärm  \nRemarks: neu"),
         QStringLiteral("Einwender-Nr.: 12\nArgument-Nr.: 3\nThema: Lärm  \nBemerkungen: neu")},
        {"recognition category", [] { return OCR_CAT_VERIFY(); }, QStringLiteral("OCR_Pelk-Relevance Verify"),
         QStringLiteral("OCR_Pelk-Relevanz prüfen")},
        {"coordinate system", [] { return GetCoordinateSystemName(3); },
         QStringLiteral("UTM coordinates (northern hemisphere) [3]"),
         QStringLiteral("UTM-Koordinaten (Nordhalbkugel) [3]")},
        {"table state",
         [] {
             ProjectState state;
             state.description = QStringLiteral("Erörterung");
             state.state_date = QStringLiteral("03.02.2026");
             return state.GetTitle();
         },
         QStringLiteral("Erörterung from 03.02.2026"), QStringLiteral("Erörterung vom 03.02.2026")},
        {"building without address", [] { return BuildingObject().GetTitle(); }, QStringLiteral("<BuildingAddress>"),
         QStringLiteral("<Gebäudeadresse>")},
        {"parcel area",
         [] {
             DistrictPiece piece;
             piece.landArea = QStringLiteral("250");
             return piece.GetAreaAttrib();
         },
         QStringLiteral("Land area\t\t\t250 m²"), QStringLiteral("Flurstücksfläche\t\t\t250 m²")},
    };
    return all;
}

} // namespace

class TestViewTranslations : public QObject
{
    Q_OBJECT
private slots:
    void textsFollowTheCatalogue_data();
    void textsFollowTheCatalogue();
};

void TestViewTranslations::textsFollowTheCatalogue_data()
{
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << int(i);
}

void TestViewTranslations::textsFollowTheCatalogue()
{
    QFETCH(int, index);
    const Case &c = cases()[size_t(index)];
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/nolu_view/nolu_view_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString german = c.text();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(german, c.german);
    QCOMPARE(c.text(), c.english);
}

NOLU_TEST_MAIN(TestViewTranslations)
#include "tst_viewtranslations.moc"
